// The places of a session at which a participant cannot attend, as a bit array.
#pragma once

#include <array>
#include <span>

#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiIndisponibiliteParticipantConseil;

// Bit n stands for session place n (word n div 32, bit n mod 32): places 0 to 65535.
inline constexpr Cardinal cNombreMotsPlacesSession = 16384;
inline constexpr Cardinal cDernierePlaceSession = 65535;
using TypeBitsPlacesSession = std::array<Cardinal, cNombreMotsPlacesSession>;

class TRequetesIndisponibiliteParticipantConseil : public TRequetesXi {
 public:
  explicit TRequetesIndisponibiliteParticipantConseil(TXiIndisponibiliteParticipantConseil* AIndisponibilites)
      : FIndisponibilites(AIndisponibilites) {}

  // Sets the bits of every place of the participant's ranges in the session (both ends
  // included); clears none. A range ending before it begins marks nothing; places beyond the
  // array (above 65535 for a full one) are never marked, nor folded onto lower places.
  void MarquerPlacesIndisponibles(Cardinal ASession, TypeParticipantConseil AGenre, Cardinal AParticipant,
                                  std::span<Cardinal> ABits) const;

 private:
  TXiIndisponibiliteParticipantConseil* FIndisponibilites;
};

}  // namespace qv
