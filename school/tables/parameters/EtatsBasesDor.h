// The 48-byte state record kept for each base number of the process. The older parameter
// layouts set its byte 9 and copy raw file bytes into bytes 12 to 31 and 32 to 47; nothing in
// this program gives those bytes a meaning, they are kept as read.
#pragma once

#include <array>

#include "core/base/Types.h"

namespace qv {

inline constexpr size_t CTailleEtatBaseDor = 48;
using TypeEtatBaseDor = std::array<Byte, CTailleEtatBaseDor>;

// A copy of the record of that base number (zero for a number never set).
TypeEtatBaseDor LireEtatBaseDor(Integer ANumeroBase);
// Copies ANombre bytes from ASource into the record from ADecalage (refused, nothing copied,
// past its 48 bytes).
void EcrireEtatBaseDor(Integer ANumeroBase, size_t ADecalage, const Byte* ASource, size_t ANombre);

}  // namespace qv
