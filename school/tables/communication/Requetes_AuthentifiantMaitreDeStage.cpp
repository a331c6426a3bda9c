/*
 * Instantiates the login template for the tutors and builds its query object over the logins' and
 * tutors' tables.
 */
#include "school/tables/communication/Requetes_AuthentifiantMaitreDeStage.h"

#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

// Matches the header's extern declaration, so that other units need not instantiate the template
// again.
template class TRequetesAuthentifiantDe<TXiMaitreDeStage>;

template <>
TRequetesAuthentifiantMaitreDeStage* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAuthentifiantMaitreDeStage>() {
  return EnregistrerRequetes(std::make_unique<TRequetesAuthentifiantMaitreDeStage>(Table<TXiAuthentifiant>(), Table<TXiMaitreDeStage>()));
}

}  // namespace qv
