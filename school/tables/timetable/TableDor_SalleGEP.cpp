/*
 * Looks up an imported room's number by exact name through the index.
 */
#include "school/tables/timetable/TableDor_SalleGEP.h"

namespace qv {

Cardinal TXiSalleGEP::ChercherParNom(StringView ANom) const {
  return NumeroDeChamp(FIndexNom, &TypeSalleGEP::Nom, String(ANom));
}

}  // namespace qv
