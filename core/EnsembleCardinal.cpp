#include "core/EnsembleCardinal.h"

#include <algorithm>

namespace qv {

void TypeEnsembleCardinal::Vider() noexcept {
  FCount = 0;
  FItems.Vider();
}

Boolean TypeEnsembleCardinal::Ajouter(Cardinal AValeur) {
  Integer Position = FCount;
  // Values gathered in ascending order are appended without a search.
  if (FCount > 0 && FItems[FCount - 1] >= AValeur && ChercherDepuis(AValeur, 0, Position)) return false;
  if (FItems.Longueur() == FCount)
    FItems.Redimensionner(FCount, detail::CapaciteApresAjouts(FCount, Int64(FCount) + 1));
  else
    FItems.RendreUnique(FCount);
  Cardinal* E = FItems.Elements();
  detail::DeplacerBloc(E + Position + 1, E + Position, FCount - Position);
  E[Position] = AValeur;
  ++FCount;
  return true;
}

// Adding the values one by one gives the storage the capacity successive insertions reach for
// the values actually added; a large array is sorted and merged instead, to the same result.
void TypeEnsembleCardinal::AjouterTableau(TTableauOuvert<Cardinal> AValeurs) {
  constexpr size_t KSeuilFusion = 16;
  if (AValeurs.size() <= KSeuilFusion) {
    for (Cardinal V : AValeurs) Ajouter(V);
    return;
  }
  const TypeEnsembleCardinal Nouveaux = DepuisTableau(AValeurs);
  Integer Absents = 0;
  for (Integer I = 0, Position = 0; I < Nouveaux.FCount; ++I)
    if (!ChercherDepuis(Nouveaux.FItems[I], Position, Position)) ++Absents;
  if (Absents == 0) return;
  auto Union = TTableauPartage<Cardinal>::Creer(detail::CapaciteApresAjouts(FItems.Longueur(), Int64(FCount) + Absents));
  FCount = FusionnerUnion(*this, Nouveaux, Union.Elements());
  FItems = std::move(Union);
}

// The array's distinct values, sorted, in a storage of exactly the array's length.
void TypeEnsembleCardinal::Affecter(TTableauOuvert<Cardinal> AValeurs) {
  const Integer N = detail::NombreElements(AValeurs.size());
  auto Valeurs = TTableauPartage<Cardinal>::Copier(AValeurs.begin(), N, N);
  Cardinal* E = Valeurs.Elements();
  std::sort(E, E + N);
  FCount = static_cast<Integer>(std::unique(E, E + N) - E);
  FItems = std::move(Valeurs);
}

// The temporary set of the "...Tableau" operations: the array's distinct values, sorted (its
// capacity never shows: only its values enter the merge).
TypeEnsembleCardinal TypeEnsembleCardinal::DepuisTableau(TTableauOuvert<Cardinal> AValeurs) {
  TCardinalDynArray Valeurs(AValeurs.begin(), AValeurs.end());
  std::sort(Valeurs.begin(), Valeurs.end());
  Valeurs.erase(std::unique(Valeurs.begin(), Valeurs.end()), Valeurs.end());
  TypeEnsembleCardinal Resultat;
  const Integer N = detail::NombreElements(Valeurs.size());
  Resultat.FItems = TTableauPartage<Cardinal>::Copier(Valeurs.data(), N, N);
  Resultat.FCount = N;
  return Resultat;
}

void TypeEnsembleCardinal::FusionnerTableau(TTableauOuvert<Cardinal> AValeurs) {
  CalculerUnion(*this, DepuisTableau(AValeurs), *this);
}

Integer TypeEnsembleCardinal::AjouterEnsemble(const TypeEnsembleCardinal& AAutre) {
  const Integer Avant = FCount;
  CalculerUnion(*this, AAutre, *this);
  return FCount - Avant;
}

Boolean TypeEnsembleCardinal::Retirer(Cardinal AValeur) {
  Integer Position;
  if (!Chercher(AValeur, Position)) return false;
  Extraire(Position);
  return true;
}

Cardinal TypeEnsembleCardinal::Extraire(Integer APosition) {
  if (APosition < 0) APosition += FCount;
  if (APosition < 0 || APosition >= FCount) LeverErreurEtendue();
  FItems.RendreUnique(FCount);
  Cardinal* E = FItems.Elements();
  const Cardinal Valeur = E[APosition];
  detail::DeplacerBloc(E + APosition, E + APosition + 1, FCount - APosition - 1);
  E[FCount - 1] = 0;
  --FCount;
  return Valeur;
}

Integer TypeEnsembleCardinal::RetirerEnsemble(const TypeEnsembleCardinal& AAutre) {
  const Integer Avant = FCount;
  CalculerDifference(*this, AAutre, *this);
  return Avant - FCount;
}

Integer TypeEnsembleCardinal::RetirerTableau(TTableauOuvert<Cardinal> AValeurs) {
  return RetirerEnsemble(DepuisTableau(AValeurs));
}

void TypeEnsembleCardinal::Intersecter(const TypeEnsembleCardinal& AAutre) { CalculerIntersection(*this, AAutre, *this); }

void TypeEnsembleCardinal::IntersecterTableau(TTableauOuvert<Cardinal> AValeurs) {
  CalculerIntersection(*this, DepuisTableau(AValeurs), *this);
}

Boolean TypeEnsembleCardinal::Contient(Cardinal AValeur) const {
  Integer Position;
  return FCount > 0 && ChercherDepuis(AValeur, 0, Position);
}

Boolean TypeEnsembleCardinal::Chercher(Cardinal AValeur, Integer& APosition) const {
  return ChercherDepuis(AValeur, 0, APosition);
}

Boolean TypeEnsembleCardinal::ChercherDepuis(Cardinal AValeur, Integer ADebut, Integer& APosition) const {
  const Cardinal* E = FItems.Elements();
  Integer Bas = ADebut;
  Integer Haut = FCount - 1;
  while (Bas <= Haut) {
    const Integer Milieu = static_cast<Integer>((static_cast<Cardinal>(Bas) + static_cast<Cardinal>(Haut)) >> 1);
    if (E[Milieu] < AValeur) {
      Bas = Milieu + 1;
    } else if (E[Milieu] == AValeur) {
      APosition = Milieu;
      return true;
    } else {
      Haut = Milieu - 1;
    }
  }
  APosition = Bas;
  return false;
}

Cardinal TypeEnsembleCardinal::GetElement(Integer APosition) const {
  if (APosition < 0) APosition += FCount;
  if (APosition < 0 || APosition >= FCount) LeverErreurEtendue();
  return FItems[APosition];
}

TCardinalDynArray TypeEnsembleCardinal::GetTableau() const {
  const Cardinal* E = FItems.Elements();
  return TCardinalDynArray(E, E + FCount);
}

Boolean TypeEnsembleCardinal::Egal(const TypeEnsembleCardinal& AAutre) const {
  return FCount == AAutre.FCount && std::equal(FItems.Elements(), FItems.Elements() + FCount, AAutre.FItems.Elements());
}

Boolean TypeEnsembleCardinal::EgalTableau(TTableauOuvert<Cardinal> AValeurs) const {
  return AValeurs.size() == static_cast<size_t>(FCount) && std::equal(AValeurs.begin(), AValeurs.end(), FItems.Elements());
}

Boolean TypeEnsembleCardinal::EstInclusDans(const TypeEnsembleCardinal& AAutre) const {
  if (FCount > AAutre.FCount) return false;
  Integer Position = 0;
  for (Integer I = 0; I < FCount; ++I)
    if (!AAutre.ChercherDepuis(FItems[I], Position, Position)) return false;
  return true;
}

Boolean TypeEnsembleCardinal::ContientUnDe(const TypeEnsembleCardinal& AAutre) const {
  for (auto It = AAutre.GetIterateur(); It.Valide();)
    if (Contient(It.Suivant())) return true;
  return false;
}

Integer TypeEnsembleCardinal::Comparer(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B) {
  if (A.FCount != B.FCount) return A.FCount - B.FCount;
  for (Integer I = 0; I < A.FCount; ++I)
    if (A.FItems[I] != B.FItems[I]) return A.FItems[I] < B.FItems[I] ? -1 : 1;
  return 0;
}

// The merges build their result in a new storage before it replaces C's, so C may be A or B.

Integer TypeEnsembleCardinal::FusionnerUnion(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B,
                                             Cardinal* ADestination) {
  const Cardinal* EA = A.FItems.Elements();
  const Cardinal* EB = B.FItems.Elements();
  Cardinal* D = ADestination;
  Integer I = 0, J = 0, N = 0;
  while (I < A.FCount && J < B.FCount) {
    if (EA[I] < EB[J]) {
      D[N++] = EA[I++];
    } else if (EB[J] < EA[I]) {
      D[N++] = EB[J++];
    } else {
      D[N++] = EA[I++];
      ++J;
    }
  }
  while (I < A.FCount) D[N++] = EA[I++];
  while (J < B.FCount) D[N++] = EB[J++];
  return N;
}

void TypeEnsembleCardinal::CalculerUnion(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B,
                                         TypeEnsembleCardinal& C) {
  auto R = TTableauPartage<Cardinal>::Creer(
      detail::NombreElements(static_cast<size_t>(A.FCount) + static_cast<size_t>(B.FCount)));
  const Integer N = FusionnerUnion(A, B, R.Elements());
  C.FItems = std::move(R);
  C.FCount = N;
}

void TypeEnsembleCardinal::CalculerDifference(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B,
                                              TypeEnsembleCardinal& C) {
  auto R = TTableauPartage<Cardinal>::Creer(A.FCount);
  Cardinal* D = R.Elements();
  Integer N = 0, Position = 0;
  for (Integer I = 0; I < A.FCount; ++I) {
    const Cardinal V = A.FItems[I];
    if (!B.ChercherDepuis(V, Position, Position)) D[N++] = V;
  }
  C.FItems = std::move(R);
  C.FCount = N;
}

void TypeEnsembleCardinal::CalculerIntersection(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B,
                                                TypeEnsembleCardinal& C) {
  auto R = TTableauPartage<Cardinal>::Creer(std::max(A.FCount, B.FCount));
  const Cardinal* EA = A.FItems.Elements();
  const Cardinal* EB = B.FItems.Elements();
  Cardinal* D = R.Elements();
  Integer I = 0, J = 0, N = 0;
  while (I < A.FCount && J < B.FCount) {
    if (EA[I] == EB[J]) {
      D[N++] = EA[I++];
      ++J;
    } else if (EB[J] < EA[I]) {
      ++J;
    } else {
      ++I;
    }
  }
  C.FItems = std::move(R);
  C.FCount = N;
}

}  // namespace qv
