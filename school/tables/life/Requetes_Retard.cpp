/*
 * Builds the lateness queries on the base's request, fetching the table, the places queries and
 * both parameter sets from the base and handing the new object to it for registration.
 */
#include "school/tables/life/Requetes_Retard.h"

#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"

namespace qv {

template <>
TRequetesRetard* TBaseXiDor::CreerRequetesReellesVlt<TRequetesRetard>() {
  return EnregistrerRequetes(std::make_unique<TRequetesRetard>(
      Table<TXiRetard>(), Requetes<TRequetesPlaces>(), Parametres<TParametresGrille>(), Parametres<TParametresAnnee>()));
}

}  // namespace qv
