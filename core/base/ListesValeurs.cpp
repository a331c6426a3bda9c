/*
 * Sorts and merges through private vectors or storage made unique first, so lists sharing the same
 * storage keep their order; the two array helpers simply copy their argument.
 */
#include "core/base/ListesValeurs.h"

#include <algorithm>

namespace qv {

void TypeListeCardinal::AjouterSansDoublons(TTableauOuvert<Cardinal> AValeurs) {
  if (AValeurs.empty()) return;
  const Cardinal* E = FItems.Elements();
  // The list itself need not be sorted, so the merge below walks sorted copies: [5, 2] given {7,
  // 2, 7} becomes [5, 2, 7, 7].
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
  // Each value removes at most one occurrence: [3, 3, 4] given {3} leaves [3, 4].
  for (Cardinal V : AValeurs) Supprimer(V, ADepuisLaFin);
}

void TypeListeCardinal::Trier(const TComparateurCardinal& AComparateur) {
  if (FCount < 2) return;
  FItems.RendreUnique(FCount);
  if (AComparateur) {
    detail::TriRapide(FItems.Elements(), 0, FCount - 1, AComparateur);
  } else {
    // Compares rather than subtracts, since an unsigned difference wraps and could give the wrong
    // sign.
    detail::TriRapide(FItems.Elements(), 0, FCount - 1,
                      [](Cardinal A, Cardinal B) -> Integer { return A < B ? -1 : (A > B ? 1 : 0); });
  }
}

std::vector<Integer> TypeListeInt64::TrierIndices(const TComparateurIndicesInt64& AComparateur) const {
  std::vector<Integer> Indices(static_cast<size_t>(FCount));
  // Only these positions get sorted, the values staying put: [30, 10, 20] yields [1, 2, 0].
  for (Integer I = 0; I < FCount; ++I) Indices[static_cast<size_t>(I)] = I;
  if (FCount < 2) return Indices;
  const Int64* E = FItems.Elements();
  if (AComparateur) {
    detail::TriRapide(Indices.data(), 0, FCount - 1, AComparateur);
  } else {
    detail::TriRapide(Indices.data(), 0, FCount - 1, [E](Integer A, Integer B) -> Integer {
      return E[A] < E[B] ? -1 : (E[A] > E[B] ? 1 : 0);
    });
  }
  return Indices;
}

TCardinalDynArray TableauVersCardinalDynArray(TTableauOuvert<Cardinal> AValeurs) {
  return TCardinalDynArray(AValeurs.begin(), AValeurs.end());
}

TStringDynArray TableauVersStringDynArray(TTableauOuvert<String> AValeurs) {
  return TStringDynArray(AValeurs.begin(), AValeurs.end());
}

}  // namespace qv
