/*
 * Resets a new hour to a blank record, then turns on both display flags.
 */
#include "school/tables/assessment/TableDor_HoraireSession.h"

#include "school/tables/assessment/TableDor_SessionConseil.h"

namespace qv {

void TXiHoraireSession::InitialiserContenu(TypeHoraireSession& H) {
  H = TypeHoraireSession{};
  H.AffichageHeure = {true, true};
}

}  // namespace qv
