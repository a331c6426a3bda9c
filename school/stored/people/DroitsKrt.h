// The timetabling client's rights of a teacher profile (AutKrt), kept by number only.
//
// Bytes (72 when present; an empty array means none):
//   0..31    rights set A, right n in byte n div 8, bit n mod 8
//   32..63   rights set B, the same
//   64..67   a 32-bit value, little-endian
//   68..71   a second 32-bit value
//
// Normalisation, applied to every value the server builds or upgrades:
//   A := {152..255} + (A * {1..106, 110..142})
//   B := {180..255} + (B * {1..118, 120..125, 127, 133, 134, 136, 137, 139, 140, 142..144,
//                           146..159, 162..169, 176..179})
// A value read from outside may be shorter or longer: the bytes it lacks read as zero, the bytes
// beyond 72 are dropped.
#pragma once

#include "core/base/Types.h"

namespace qv {

inline constexpr Integer CTailleAutKrt = 72;

// Right n of set A (AEnsembleB false) or B; false outside 0..255 and beyond the array.
bool DroitKrt(const TBytes& AAutKrt, bool AEnsembleB, Integer ADroit);
// Sets or clears right n (the array made 72 bytes first); ERangeError outside 0..255.
void SetDroitKrt(TBytes& AAutKrt, bool AEnsembleB, Integer ADroit, bool AValeur);

// The value normalised, always 72 bytes.
TBytes NormaliserAutKrt(const TBytes& AAutKrt);
// The rights the built-in profiles and the conversions start from, normalised.
TBytes AutKrtParDefaut();
// The upgrade of a value of a base before 20.0.0: normalised, B179 removed, normalised.
TBytes MonterAutKrtVersion20(const TBytes& AAutKrt);
// The upgrade of a value of a 16.x base: normalised; B80 clear removes B81 and B167, else B89
// set adds B177; then B81 set is removed and, with B177, adds B167; B168 and B169 removed;
// normalised; then the 20.0.0 upgrade.
TBytes MonterAutKrtVersion16(const TBytes& AAutKrt);

// A value a client may send: empty or exactly 72 bytes.
inline bool AutKrtAcceptable(const TBytes& AAutKrt) { return AAutKrt.empty() || AAutKrt.size() == CTailleAutKrt; }

}  // namespace qv
