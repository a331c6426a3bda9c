/*
 * Reads, writes and upgrades a block of rights made of two sets of 256 bits, 32 bytes each,
 * followed by other values from byte 64. The upgrades chain: MonterAutKrtVersion16 ends by calling
 * MonterAutKrtVersion20, and both normalise before and after their changes.
 */
#include "school/stored/people/DroitsKrt.h"

#include <initializer_list>
#include <utility>

#include "core/base/Exception.h"

namespace qv {

namespace {

using TPlage = std::pair<Integer, Integer>;

// Right 81 of the second set is in byte 32 + 81 / 8 = 42, at bit 81 % 8 = 1.
size_t Octet(bool AEnsembleB, Integer ADroit) { return (AEnsembleB ? 32u : 0u) + static_cast<size_t>(ADroit / 8); }

void Inclure(TBytes& A, bool AEnsembleB, std::initializer_list<TPlage> APlages) {
  for (const auto& [De, A_] : APlages)
    for (Integer N = De; N <= A_; ++N) SetDroitKrt(A, AEnsembleB, N, true);
}

// The set keeps only the rights of the ranges.
void Restreindre(const TBytes& ASource, TBytes& A, bool AEnsembleB, std::initializer_list<TPlage> APlages) {
  for (const auto& [De, A_] : APlages)
    for (Integer N = De; N <= A_; ++N)
      if (DroitKrt(ASource, AEnsembleB, N)) SetDroitKrt(A, AEnsembleB, N, true);
}

}  // namespace

bool DroitKrt(const TBytes& AAutKrt, bool AEnsembleB, Integer ADroit) {
  // Reading is lenient where SetDroitKrt throws: a right outside 0 to 255, or beyond a short
  // block, counts as not granted.
  if (ADroit < 0 || ADroit > 255) return false;
  const size_t I = Octet(AEnsembleB, ADroit);
  return I < AAutKrt.size() && (AAutKrt[I] >> (ADroit % 8) & 1) != 0;
}

void SetDroitKrt(TBytes& AAutKrt, bool AEnsembleB, Integer ADroit, bool AValeur) {
  if (ADroit < 0 || ADroit > 255) throw ERangeError(u"SetDroitKrt");
  if (AAutKrt.size() < CTailleAutKrt) AAutKrt.resize(CTailleAutKrt, 0);
  const Byte Masque = static_cast<Byte>(1u << (ADroit % 8));
  Byte& B = AAutKrt[Octet(AEnsembleB, ADroit)];
  B = static_cast<Byte>(AValeur ? B | Masque : B & ~Masque);
}

TBytes NormaliserAutKrt(const TBytes& AAutKrt) {
  TBytes R(CTailleAutKrt, 0);
  // R starts at zero, so a short block is completed with zeros and a longer one is cut.
  for (size_t I = 64; I < CTailleAutKrt && I < AAutKrt.size(); ++I) R[I] = AAutKrt[I];
  Inclure(R, false, {{152, 255}});
  // Rights outside the listed ranges are dropped, such as 0 and 107 to 109 here, while 152 to 255
  // were granted above whatever the source holds.
  Restreindre(AAutKrt, R, false, {{1, 106}, {110, 142}});
  Inclure(R, true, {{180, 255}});
  Restreindre(AAutKrt, R, true,
              {{1, 118}, {120, 125}, {127, 127}, {133, 134}, {136, 137}, {139, 140}, {142, 144}, {146, 159},
               {162, 169}, {176, 179}});
  return R;
}

TBytes AutKrtParDefaut() {
  TBytes R(CTailleAutKrt, 0);
  for (Integer N : {1, 2, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20, 24, 25, 27, 28, 97, 116, 118, 124, 128, 129, 134, 135, 139})
    SetDroitKrt(R, false, N, true);
  Inclure(R, false, {{47, 52}, {59, 61}, {68, 71}, {78, 81}, {152, 255}});
  for (Integer N : {31, 80, 89, 91, 93, 97, 99, 110, 116, 133, 134, 136, 137, 139, 146, 166})
    SetDroitKrt(R, true, N, true);
  Inclure(R, true, {{1, 7}, {65, 67}, {142, 144}, {162, 164}, {177, 178}, {180, 255}});
  // Normalising keeps this value because bytes from 64 on are copied unchanged.
  R[68] = 1;  // the second 32-bit value, 1; the first stays 0
  return NormaliserAutKrt(R);
}

TBytes MonterAutKrtVersion20(const TBytes& AAutKrt) {
  TBytes R = NormaliserAutKrt(AAutKrt);
  // Right 179 lies in a range that normalising keeps, so it has to be cleared explicitly.
  SetDroitKrt(R, true, 179, false);
  return NormaliserAutKrt(R);
}

TBytes MonterAutKrtVersion16(const TBytes& AAutKrt) {
  TBytes R = NormaliserAutKrt(AAutKrt);
  // The order matters. Without 80, right 81 is cleared and the next block is skipped. With 80, 81
  // and 89 all set, 177 is granted first, then 81 is cleared and 167 granted because 177 now
  // holds.
  if (!DroitKrt(R, true, 80)) {
    SetDroitKrt(R, true, 81, false);
    SetDroitKrt(R, true, 167, false);
  } else if (DroitKrt(R, true, 89)) {
    SetDroitKrt(R, true, 177, true);
  }
  if (DroitKrt(R, true, 81)) {
    SetDroitKrt(R, true, 81, false);
    if (DroitKrt(R, true, 177)) SetDroitKrt(R, true, 167, true);
  }
  SetDroitKrt(R, true, 168, false);
  SetDroitKrt(R, true, 169, false);
  return MonterAutKrtVersion20(NormaliserAutKrt(R));
}

}  // namespace qv
