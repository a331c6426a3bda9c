/*
 * Builds the places' query from objects obtained from the same base: two queries and two parameter
 * sets. The base receives the unique_ptr, and the caller gets only a plain pointer to use.
 */
#include "school/tables/timetable/RequetesVisu_Places.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/timetable/RequetesVisu_Jour.h"

namespace qv {

template <>
TRequetesVisuPlaces* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuPlaces>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuPlaces>(
      Requetes<TRequetesPlaces>(), Requetes<TRequetesVisuJour>(), Parametres<TParametresLibelle>(),
      Parametres<TParametresGrille>()));
}

}  // namespace qv
