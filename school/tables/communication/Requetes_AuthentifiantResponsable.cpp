/*
 * Instantiates the login template for the guardians and builds its query object over the logins'
 * and guardians' tables.
 */
#include "school/tables/communication/Requetes_AuthentifiantResponsable.h"

#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

// Matches the header's extern declaration, so that other units need not instantiate the template
// again.
template class TRequetesAuthentifiantDe<TXiResponsable>;

template <>
TRequetesAuthentifiantResponsable* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAuthentifiantResponsable>() {
  return EnregistrerRequetes(std::make_unique<TRequetesAuthentifiantResponsable>(Table<TXiAuthentifiant>(), Table<TXiResponsable>()));
}

}  // namespace qv
