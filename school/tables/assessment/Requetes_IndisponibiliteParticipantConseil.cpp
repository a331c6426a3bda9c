/*
 * Turns a participant's stored ranges of unavailable places into bits set in an array the caller
 * supplies.
 */
#include "school/tables/assessment/Requetes_IndisponibiliteParticipantConseil.h"

#include <algorithm>

#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

void TRequetesIndisponibiliteParticipantConseil::MarquerPlacesIndisponibles(Cardinal ASession,
                                                                            TypeParticipantConseil AGenre,
                                                                            Cardinal AParticipant,
                                                                            std::span<Cardinal> ABits) const {
  if (ABits.empty()) return;
  // The last place that may be marked is the lower of the array's end and the session's: 2 words
  // stop at place 63, while 16384 words would reach 524287 and are cut to 65535.
  const Int64 LDernierePlace = std::min<Int64>(static_cast<Int64>(ABits.size()) * 32 - 1, cDernierePlaceSession);
  for (const Cardinal N :
       FIndisponibilites->GetListeIndisponibilitesDeParticipantDansSession(AParticipant, AGenre, ASession)) {
    const TypeIndisponibiliteParticipantConseil& I = FIndisponibilites->GetArticle(N, gaException)->FContenu;
    const Int64 LFin = std::min<Int64>(I.PlaceFin, LDernierePlace);
    // Place 37 falls in word 1, bit 5. Combining with "or" keeps the bits already set, so ranges
    // may overlap and calls may add up.
    for (Int64 P = I.PlaceDebut; P <= LFin; ++P)
      ABits[static_cast<std::size_t>(P / 32)] |= Cardinal{1} << static_cast<unsigned>(P % 32);
  }
}

template <>
TRequetesIndisponibiliteParticipantConseil*
TBaseXiDor::CreerRequetesReellesVlt<TRequetesIndisponibiliteParticipantConseil>() {
  return EnregistrerRequetes(std::make_unique<TRequetesIndisponibiliteParticipantConseil>(
      Table<TXiIndisponibiliteParticipantConseil>()));
}

}  // namespace qv
