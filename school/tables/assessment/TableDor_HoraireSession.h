// The clock times of the places of a session day. The record and the unique (session, place,
// position) key come from TableDor_HoraireSession.schema; here: a new hour shown everywhere.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_HoraireSession.schema.h"

namespace qv {

class TXiHoraireSession : public TXiHoraireSession_Base {
  QV_CLASSE(TXiHoraireSession)
 public:
  using TXiHoraireSession_Base::TXiHoraireSession_Base;

  // Shown on screen and in print.
  void InitialiserContenu(TypeHoraireSession& AHoraire) override;
  // By place in the day, start before end.
  TCardinalDynArray GetListeHorairesDeSession(Cardinal ASession) const {
    return ListeNumerosDeChamp(FIndexSession, &TypeHoraireSession::NumeroSession, ASession);
  }
};

}  // namespace qv
