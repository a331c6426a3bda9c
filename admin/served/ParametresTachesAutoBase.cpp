/*
 * Searches the base's parameter objects in order and returns the first whose dynamic type is the
 * automatic-tasks one, or null.
 */
#include "admin/served/ParametresTachesAutoBase.h"

#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "tables/BaseXi.h"

namespace qv {

TParametresTachesAuto* ParametresTachesAutoDe(TBaseXi* ABaseXi) {
  for (Integer I = 0; ABaseXi && I < ABaseXi->NombreParametres(); ++I)
    if (auto* Taches = dynamic_cast<TParametresTachesAuto*>(ABaseXi->GetParametres(I))) return Taches;
  return nullptr;
}

}  // namespace qv
