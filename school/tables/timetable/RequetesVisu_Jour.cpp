/*
 * Builds the days' query around the base's grid parameters and hands it to the base, returning a
 * plain pointer.
 */
#include "school/tables/timetable/RequetesVisu_Jour.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

template <>
TRequetesVisuJour* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuJour>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuJour>(Parametres<TParametresGrille>()));
}

}  // namespace qv
