#include "core/base/Type_IntervalDatetime.h"

#include <algorithm>

namespace qv {

namespace {

Integer ComparerDebuts(const TypeIntervalDatetime& A, const TypeIntervalDatetime& B) {
  return A.DateDebut < B.DateDebut ? -1 : (A.DateDebut > B.DateDebut ? 1 : 0);
}

}  // namespace

void TypeListeIntervalDatetime::Trier(const TComparateurIntervalDatetime& AComparateur) {
  if (FCount < 2) return;
  FItems.RendreUnique(FCount);
  if (AComparateur)
    detail::TriRapide(FItems.Elements(), 0, FCount - 1, AComparateur);
  else
    detail::TriRapide(FItems.Elements(), 0, FCount - 1, ComparerDebuts);
}

void TypeListeIntervalDatetime::Fusionner(TypeListeIntervalDatetime& AResultat) const {
  // The copy shares the storage until it is sorted, and keeps this list's elements alive while
  // AResultat, which may be this list, is emptied and refilled.
  TypeListeIntervalDatetime Tries = *this;
  if (Tries.FCount <= 1) {
    AResultat = Tries;
    return;
  }
  Tries.Trier();
  AResultat.Initialiser();
  const TypeIntervalDatetime* E = Tries.FItems.Elements();
  Integer I = 0;
  while (I < Tries.FCount) {
    TypeIntervalDatetime Courant = E[I++];
    while (I < Tries.FCount && E[I].DateDebut - 1.0 <= Courant.DateFin) {
      Courant.DateFin = std::max(Courant.DateFin, E[I].DateFin);
      ++I;
    }
    AResultat.Ajouter(Courant);
  }
}

}  // namespace qv
