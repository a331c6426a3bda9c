// The types the meetings' interfaces share: the 45 words of an availability as a client sends
// them (a set of 0 .. 31 per word, 1,440 minutes in all).
#pragma once

#include "core/base/Types.h"

namespace qv {

using TypeDynArrayIndisponibiliteRencontre = TCardinalDynArray;

// The count of words an availability holds.
inline constexpr std::size_t cNombreMotsIndisponibiliteRencontre = 45;

}  // namespace qv
