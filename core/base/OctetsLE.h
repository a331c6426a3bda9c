// Little-endian integers in byte buffers: the wire and file records write their fields one by
// one through these, never by copying a C++ struct.
#pragma once

#include "core/base/Types.h"

namespace qv {

inline void EcrireWordLE(Byte* ADestination, Word AValeur) {
  ADestination[0] = static_cast<Byte>(AValeur);
  ADestination[1] = static_cast<Byte>(AValeur >> 8);
}
inline Word LireWordLE(const Byte* ASource) { return static_cast<Word>(ASource[0] | (ASource[1] << 8)); }

inline void EcrireCardinalLE(Byte* ADestination, Cardinal AValeur) {
  for (int I = 0; I < 4; ++I) ADestination[I] = static_cast<Byte>(AValeur >> (8 * I));
}
inline Cardinal LireCardinalLE(const Byte* ASource) {
  return static_cast<Cardinal>(ASource[0]) | (static_cast<Cardinal>(ASource[1]) << 8) |
         (static_cast<Cardinal>(ASource[2]) << 16) | (static_cast<Cardinal>(ASource[3]) << 24);
}
inline void EcrireIntegerLE(Byte* ADestination, Integer AValeur) { EcrireCardinalLE(ADestination, static_cast<Cardinal>(AValeur)); }
inline Integer LireIntegerLE(const Byte* ASource) { return static_cast<Integer>(LireCardinalLE(ASource)); }

}  // namespace qv
