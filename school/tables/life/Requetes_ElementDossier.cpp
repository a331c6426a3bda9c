/*
 * Builds the dossier elements' queries for the school base from its tables and its places queries.
 */
#include "school/tables/life/Requetes_ElementDossier.h"

#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_Places.h"

namespace qv {

template <>
TRequetesElementDossier* TBaseXiDor::CreerRequetesReellesVlt<TRequetesElementDossier>() {
  // The third argument, the communications' table, is null here, so FCommunications must be tested
  // before any use in a derived class; the other arguments follow the constructor's order.
  return EnregistrerRequetes(std::make_unique<TRequetesElementDossier>(
      Table<TXiElementDossier>(), Table<TXiAbsenceEleve>(), nullptr,
      Table<TXiDispense>(), Table<TXiPunition>(), Table<TXiRetard>(), Table<TXiSanction>(),
      Requetes<TRequetesPlaces>()));
}

}  // namespace qv
