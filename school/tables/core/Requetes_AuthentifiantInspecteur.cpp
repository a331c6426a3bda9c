/*
 * Instantiates the shared login queries for inspectors here, where the table's full type is
 * included, and lets the school base create and register them over its tables.
 */
#include "school/tables/core/Requetes_AuthentifiantInspecteur.h"

#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

template class TRequetesAuthentifiantDe<TXiInspecteurPedagogique>;

template <>
TRequetesAuthentifiantInspecteur* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAuthentifiantInspecteur>() {
  return EnregistrerRequetes(std::make_unique<TRequetesAuthentifiantInspecteur>(Table<TXiAuthentifiant>(), Table<TXiInspecteurPedagogique>()));
}

}  // namespace qv
