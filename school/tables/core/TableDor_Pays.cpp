#include "school/tables/core/TableDor_Pays.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiPays, TXiClientServeur<TypePays>)

TXiPays::TXiPays() {
  FIndexNom = CreerIndex(true, {u"Nom"});
  FIndexCode = CreerIndex(false, {u"Code"});
  FIndexNationalite = CreerIndex(true, {u"Nationalite"});
}

QV_FABRIQUE_TABLE_VLT(TXiPays)

}  // namespace qv
