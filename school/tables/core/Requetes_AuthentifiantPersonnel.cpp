/*
 * Instantiates the shared login queries for staff, with the table's full type included, and lets
 * the school base create and register them over its tables.
 */
#include "school/tables/core/Requetes_AuthentifiantPersonnel.h"

#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

template class TRequetesAuthentifiantDe<TXiPersonnel>;

template <>
TRequetesAuthentifiantPersonnel* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAuthentifiantPersonnel>() {
  return EnregistrerRequetes(std::make_unique<TRequetesAuthentifiantPersonnel>(Table<TXiAuthentifiant>(), Table<TXiPersonnel>()));
}

}  // namespace qv
