#include "school/tables/assessment/TableDor_HoraireSession.h"

#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiHoraireSession, TXiHoraireSession_Base)

void TXiHoraireSession::InitialiserContenu(TypeHoraireSession& H) {
  H = TypeHoraireSession{};
  H.AffichageHeure = {true, true};
}

QV_FABRIQUE_TABLE_VLT(TXiHoraireSession)

}  // namespace qv
