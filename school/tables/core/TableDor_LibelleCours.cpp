#include "school/tables/core/TableDor_LibelleCours.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiLibelleCours, TXiClientServeur<TypeLibelleCours>)

TXiLibelleCours::TXiLibelleCours() {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  CreerIndexOrigine();
}

QV_FABRIQUE_TABLE_VLT(TXiLibelleCours)

}  // namespace qv
