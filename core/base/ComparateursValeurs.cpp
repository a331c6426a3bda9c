/*
 * Compares two values of one kind, writes the sign of the result to R and answers whether they
 * differ. Integers, booleans and bytes go through Comparer; blocks and texts go through Resultat,
 * which reduces the result of memcmp or the collation to -1, 0 or 1. Reals and date-times set R
 * themselves.
 */
#include "core/base/ComparateursValeurs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/base/Collation.h"

namespace qv {

namespace {
template <class T>
bool Comparer(T A, T B, Integer& R) {
  // Two orderings rather than a subtraction, which could overflow: the lowest Integer against 1
  // still gives -1.
  R = A < B ? -1 : (B < A ? 1 : 0);
  return R != 0;
}
bool Resultat(Integer AComparaison, Integer& R) {
  R = AComparaison < 0 ? -1 : (AComparaison > 0 ? 1 : 0);
  return R != 0;
}
}  // namespace

bool ComparerEntiers(Integer A, Integer B, Integer& R) { return Comparer(A, B, R); }
bool ComparerEntiersBis(Integer A, Integer B, Integer& R) { return Comparer(A, B, R); }
bool ComparerBooleens(Boolean A, Boolean B, Integer& R) {
  return Comparer(static_cast<Byte>(A), static_cast<Byte>(B), R);
}
bool ComparerCardinaux(Cardinal A, Cardinal B, Integer& R) { return Comparer(A, B, R); }
bool ComparerOctets(Byte A, Byte B, Integer& R) { return Comparer(A, B, R); }

bool ComparerBlocs(const void* A, const void* B, size_t ALongueur, Integer& R) {
  // At length 0 memcmp is not called, so either pointer may then be null.
  return Resultat(ALongueur == 0 ? 0 : std::memcmp(A, B, ALongueur), R);
}

bool ComparerTextesSansCasse(StringView A, StringView B, Integer& R) {
  return Resultat(qv::ComparerTextes(A, B, STX_SansCasse), R);
}
bool ComparerTextesSansCasseBis(StringView A, StringView B, Integer& R) { return ComparerTextesSansCasse(A, B, R); }
bool ComparerTextes(StringView A, StringView B, Integer& R) {
  return Resultat(qv::ComparerTextes(A, B, STX_Complete), R);
}

bool ComparerReels(Double A, Double B, Integer& R) {
  if (!(A >= B))
    R = -1;
  else
    R = A > B ? 1 : 0;
  return R != 0;
}

bool ComparerDatesHeures(TDateTime A, TDateTime B, Integer& R) {
  // Also settles two equal infinities, whose difference below would be NaN and fail the tolerance
  // test.
  if (std::memcmp(&A, &B, sizeof(TDateTime)) == 0) {
    R = 0;
    return false;
  }
  const double Tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(A), std::fabs(B)));
  if (std::fabs(A - B) <= Tolerance) {
    R = 0;
    return false;
  }
  R = A < B ? -1 : 1;
  return true;
}

}  // namespace qv
