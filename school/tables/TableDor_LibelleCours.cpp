/*
 * Defines the course label table, which indexes its records by unique label and by origin.
 */
#include "school/tables/TableDor_LibelleCours.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiLibelleCours, TXiClientServeur<TypeLibelleCours>)

TXiLibelleCours::TXiLibelleCours() {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  CreerIndexOrigine();
}

}  // namespace qv
