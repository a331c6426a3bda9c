#include "school/tables/core/TableDor_Site.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiSite_Base, TXiClientServeur<TypeSite>)
QV_DEFINIR_CLASSE(TXiSite, TXiSite_Base)

TXiSite_Base::TXiSite_Base() {
  FIndexNom = CreerIndex(true, {u"Nom"});
  CreerIndexOrigine();
}

QV_FABRIQUE_TABLE_VLT(TXiSite)

}  // namespace qv
