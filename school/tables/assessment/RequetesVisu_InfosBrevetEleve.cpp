/*
 * Builds the query object for the students' exam texts from two tables and the services' display
 * texts of the base, then hands its ownership to EnregistrerRequetes and returns the pointer that
 * call gives back.
 */
#include "school/tables/assessment/RequetesVisu_InfosBrevetEleve.h"

#include "school/tables/assessment/RequetesVisu_ServiceNotation.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

template <>
TRequetesVisuInfosBrevetEleve* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuInfosBrevetEleve>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuInfosBrevetEleve>(
      Table<TXiInfosBrevetEleve>(), Table<TXiAvisChefDEtablissement>(), Requetes<TRequetesVisuServiceNotation>()));
}

}  // namespace qv
