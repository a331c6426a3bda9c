#include "core/ListesValeurs.h"

#include <algorithm>

namespace qv {

namespace {

// In-place quicksort of E[L..R]. The pivot is the element at the middle position, followed
// through the swaps; the order it gives to elements the comparer finds equal belongs to the
// list's behaviour, so the partition is kept as it is. The smaller side is sorted by recursion
// and the larger by the loop, which bounds the stack depth; the sides being independent, the
// result is the same whichever is sorted first. The scans stop at the range's bounds so that an
// inconsistent comparer cannot walk out of the storage.
template <class TComparer>
void TriRapide(Cardinal* E, Integer L, Integer R, const TComparer& Comparer) {
  for (;;) {
    Integer I = L;
    Integer J = R;
    Integer P = static_cast<Integer>((static_cast<Cardinal>(L) + static_cast<Cardinal>(R)) >> 1);
    do {
      while (I < R && Comparer(E[I], E[P]) < 0) ++I;
      while (J > L && Comparer(E[J], E[P]) > 0) --J;
      if (I <= J) {
        std::swap(E[I], E[J]);
        if (P == I)
          P = J;
        else if (P == J)
          P = I;
        ++I;
        --J;
      }
    } while (I <= J);
    if (J - L < R - I) {
      if (L < J) TriRapide(E, L, J, Comparer);
      if (I >= R) return;
      L = I;
    } else {
      if (I < R) TriRapide(E, I, R, Comparer);
      if (L >= J) return;
      R = J;
    }
  }
}

}  // namespace

void TypeListeCardinal::AjouterSansDoublons(TTableauOuvert<Cardinal> AValeurs) {
  if (AValeurs.empty()) return;
  const Cardinal* E = FItems.Elements();
  std::vector<Cardinal> Presents(E, E + FCount);
  std::sort(Presents.begin(), Presents.end());
  std::vector<Cardinal> Nouveaux(AValeurs.begin(), AValeurs.end());
  std::sort(Nouveaux.begin(), Nouveaux.end());
  size_t I = 0;
  for (Cardinal V : Nouveaux) {
    while (I < Presents.size() && Presents[I] < V) ++I;
    if (I == Presents.size() || Presents[I] != V) Ajouter(V);
  }
}

void TypeListeCardinal::SupprimerTableau(TTableauOuvert<Cardinal> AValeurs, Boolean ADepuisLaFin) {
  for (Cardinal V : AValeurs) Supprimer(V, ADepuisLaFin);
}

void TypeListeCardinal::Trier(const TComparateurCardinal& AComparateur) {
  if (FCount < 2) return;
  FItems.RendreUnique(FCount);
  if (AComparateur) {
    TriRapide(FItems.Elements(), 0, FCount - 1, AComparateur);
  } else {
    TriRapide(FItems.Elements(), 0, FCount - 1,
              [](Cardinal A, Cardinal B) -> Integer { return A < B ? -1 : (A > B ? 1 : 0); });
  }
}

TCardinalDynArray TableauVersCardinalDynArray(TTableauOuvert<Cardinal> AValeurs) {
  return TCardinalDynArray(AValeurs.begin(), AValeurs.end());
}

TStringDynArray TableauVersStringDynArray(TTableauOuvert<String> AValeurs) {
  return TStringDynArray(AValeurs.begin(), AValeurs.end());
}

}  // namespace qv
