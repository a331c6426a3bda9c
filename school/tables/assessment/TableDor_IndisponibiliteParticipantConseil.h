// The place ranges of a session at which a participant cannot attend. The record and the
// session's and participant's ranges come from TableDor_IndisponibiliteParticipantConseil.schema;
// here: the lookups by participant.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.schema.h"

namespace qv {

class TXiIndisponibiliteParticipantConseil : public TXiIndisponibiliteParticipantConseil_Base {
  QV_CLASSE(TXiIndisponibiliteParticipantConseil)
 public:
  using TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base;

  // By genre, participant, then end.
  TCardinalDynArray GetListeIndisponibilitesDeSession(Cardinal ASession) const {
    return ListeNumerosDeChamp(FIndexSession, &TypeIndisponibiliteParticipantConseil::NumeroSession, ASession);
  }
  // Whatever the session.
  TCardinalDynArray GetListeIndisponibilitesDeParticipant(Cardinal AParticipant, TypeParticipantConseil AGenre) const {
    return GetListeIndisponibilitesDeParticipantDansSession(AParticipant, AGenre, 0);
  }
  // Session 0 keeps them all.
  TCardinalDynArray GetListeIndisponibilitesDeParticipantDansSession(Cardinal AParticipant,
                                                                     TypeParticipantConseil AGenre,
                                                                     Cardinal ASession) const;
};

}  // namespace qv
