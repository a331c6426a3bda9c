/*
 * Instantiates the shared login queries for students and lets the school base create and register
 * them over its login and student tables.
 */
#include "school/tables/core/Requetes_AuthentifiantEleve.h"

#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

template class TRequetesAuthentifiantDe<TXiEleve>;

template <>
TRequetesAuthentifiantEleve* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAuthentifiantEleve>() {
  return EnregistrerRequetes(std::make_unique<TRequetesAuthentifiantEleve>(Table<TXiAuthentifiant>(), Table<TXiEleve>()));
}

}  // namespace qv
