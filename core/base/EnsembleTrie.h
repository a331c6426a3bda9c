// TEnsembleTrie<T>: a set of values (32-bit numbers, texts) kept in ascending order of T without
// duplicates, as a plain value. TypeEnsembleCardinal (EnsembleCardinal.h) is this set over
// Cardinal, TypeEnsembleInteger (EnsembleInteger.h) shows a part of it over Integer and
// TypeEnsembleString (EnsembleString.h) over String: the sorted-set logic is written once, here.
//
// It shares the lists' storage discipline (TableauPartage.h): a count plus shared storage whose
// length is the capacity, copy on write, growth to 8 then by half, a forward iterator over a
// snapshot. Membership is a binary search; union, difference and intersection are linear
// merges. Every set is prepared with Initialiser before use (a default-constructed set is
// already empty and valid).
//
// Positions: a negative position counts from the end (-1 is the greatest value).
//
// The member definitions follow the class; each value type is instantiated once, in the source
// of the set that uses it (EnsembleCardinal.cpp, EnsembleInteger.cpp, EnsembleString.cpp).
#pragma once

#include <algorithm>
#include <vector>

#include "core/base/TableauPartage.h"
#include "core/base/Types.h"

namespace qv {

template <class T>
class TEnsembleTrie {
 public:
  using TIterateurFwd = TIterateurTableau<T>;

  Integer Count() const noexcept { return FCount; }
  Integer Capacite() const noexcept { return FItems.Longueur(); }

  // Building and emptying.
  void Initialiser() noexcept { FCount = 0; }  // storage kept
  void Vider() noexcept;                      // storage released
  // Inserts the value at its place; false (and nothing changed) when already present.
  Boolean Ajouter(T AValeur);
  void AjouterTableau(TTableauOuvert<T> AValeurs);
  // The array's distinct values, sorted, in a storage of exactly the array's length.
  void Affecter(TTableauOuvert<T> AValeurs);
  void FusionnerTableau(TTableauOuvert<T> AValeurs);
  // Union; returns the number of values added.
  Integer AjouterEnsemble(const TEnsembleTrie& AAutre);

  // Removing.
  Boolean Retirer(T AValeur);
  // Removes and returns the value at APosition; ERangeError outside the set.
  T Extraire(Integer APosition);
  // Keeps the values the other does not hold; returns the number removed.
  Integer RetirerEnsemble(const TEnsembleTrie& AAutre);
  Integer RetirerTableau(TTableauOuvert<T> AValeurs);
  void Intersecter(const TEnsembleTrie& AAutre);
  void IntersecterTableau(TTableauOuvert<T> AValeurs);

  // Reading.
  Boolean Contient(T AValeur) const;
  // True with the value's position, or false with the position where it would be inserted.
  Boolean Chercher(T AValeur, Integer& APosition) const;
  // ERangeError outside the set.
  T GetElement(Integer APosition) const;
  std::vector<T> GetTableau() const;
  TIterateurFwd GetIterateur() const { return TIterateurFwd{FItems, FCount, 0}; }

  // Comparisons.
  Boolean Egal(const TEnsembleTrie& AAutre) const;
  Boolean Different(const TEnsembleTrie& AAutre) const { return !Egal(AAutre); }
  // The array holds exactly the set's values in ascending order.
  Boolean EgalTableau(TTableauOuvert<T> AValeurs) const;
  Boolean EstInclusDans(const TEnsembleTrie& AAutre) const;
  Boolean ContientUnDe(const TEnsembleTrie& AAutre) const;
  // A.Count() - B.Count() when the counts differ; else -1, 0 or 1 from the first differing value.
  static Integer Comparer(const TEnsembleTrie& A, const TEnsembleTrie& B);

  // Merges into C, whose former content is discarded; C may be A or B.
  static void CalculerUnion(const TEnsembleTrie& A, const TEnsembleTrie& B, TEnsembleTrie& C);
  static void CalculerDifference(const TEnsembleTrie& A, const TEnsembleTrie& B, TEnsembleTrie& C);
  static void CalculerIntersection(const TEnsembleTrie& A, const TEnsembleTrie& B,
                                   TEnsembleTrie& C);

 private:
  static TEnsembleTrie DepuisTableau(TTableauOuvert<T> AValeurs);
  // Writes the union of A and B into ADestination (room for it); returns its count.
  static Integer FusionnerUnion(const TEnsembleTrie& A, const TEnsembleTrie& B, T* ADestination);
  // Binary search from position ADebut.
  Boolean ChercherDepuis(T AValeur, Integer ADebut, Integer& APosition) const;

  Integer FCount = 0;
  TTableauPartage<T> FItems;
};

template <class T>
void TEnsembleTrie<T>::Vider() noexcept {
  FCount = 0;
  FItems.Vider();
}

template <class T>
Boolean TEnsembleTrie<T>::Ajouter(T AValeur) {
  Integer Position = FCount;
  // Values gathered in ascending order are appended without a search.
  if (FCount > 0 && FItems[FCount - 1] >= AValeur && ChercherDepuis(AValeur, 0, Position)) return false;
  if (FItems.Longueur() == FCount)
    FItems.Redimensionner(FCount, detail::CapaciteApresAjouts(FCount, Int64(FCount) + 1));
  else
    FItems.RendreUnique(FCount);
  T* E = FItems.Elements();
  detail::DeplacerBloc(E + Position + 1, E + Position, FCount - Position);
  E[Position] = AValeur;
  ++FCount;
  return true;
}

// Adding the values one by one gives the storage the capacity successive insertions reach for
// the values actually added; a large array is sorted and merged instead, to the same result.
template <class T>
void TEnsembleTrie<T>::AjouterTableau(TTableauOuvert<T> AValeurs) {
  constexpr size_t KSeuilFusion = 16;
  if (AValeurs.size() <= KSeuilFusion) {
    for (T V : AValeurs) Ajouter(V);
    return;
  }
  const TEnsembleTrie Nouveaux = DepuisTableau(AValeurs);
  Integer Absents = 0;
  for (Integer I = 0, Position = 0; I < Nouveaux.FCount; ++I)
    if (!ChercherDepuis(Nouveaux.FItems[I], Position, Position)) ++Absents;
  if (Absents == 0) return;
  auto Union = TTableauPartage<T>::Creer(detail::CapaciteApresAjouts(FItems.Longueur(), Int64(FCount) + Absents));
  FCount = FusionnerUnion(*this, Nouveaux, Union.Elements());
  FItems = std::move(Union);
}

// The array's distinct values, sorted, in a storage of exactly the array's length.
template <class T>
void TEnsembleTrie<T>::Affecter(TTableauOuvert<T> AValeurs) {
  const Integer N = detail::NombreElements(AValeurs.size());
  auto Valeurs = TTableauPartage<T>::Copier(AValeurs.begin(), N, N);
  T* E = Valeurs.Elements();
  std::sort(E, E + N);
  FCount = static_cast<Integer>(std::unique(E, E + N) - E);
  FItems = std::move(Valeurs);
}

// The temporary set of the "...Tableau" operations: the array's distinct values, sorted (its
// capacity never shows: only its values enter the merge).
template <class T>
TEnsembleTrie<T> TEnsembleTrie<T>::DepuisTableau(TTableauOuvert<T> AValeurs) {
  std::vector<T> Valeurs(AValeurs.begin(), AValeurs.end());
  std::sort(Valeurs.begin(), Valeurs.end());
  Valeurs.erase(std::unique(Valeurs.begin(), Valeurs.end()), Valeurs.end());
  TEnsembleTrie Resultat;
  const Integer N = detail::NombreElements(Valeurs.size());
  Resultat.FItems = TTableauPartage<T>::Copier(Valeurs.data(), N, N);
  Resultat.FCount = N;
  return Resultat;
}

template <class T>
void TEnsembleTrie<T>::FusionnerTableau(TTableauOuvert<T> AValeurs) {
  CalculerUnion(*this, DepuisTableau(AValeurs), *this);
}

template <class T>
Integer TEnsembleTrie<T>::AjouterEnsemble(const TEnsembleTrie& AAutre) {
  const Integer Avant = FCount;
  CalculerUnion(*this, AAutre, *this);
  return FCount - Avant;
}

template <class T>
Boolean TEnsembleTrie<T>::Retirer(T AValeur) {
  Integer Position;
  if (!Chercher(AValeur, Position)) return false;
  Extraire(Position);
  return true;
}

template <class T>
T TEnsembleTrie<T>::Extraire(Integer APosition) {
  if (APosition < 0) APosition += FCount;
  if (APosition < 0 || APosition >= FCount) LeverErreurEtendue();
  FItems.RendreUnique(FCount);
  T* E = FItems.Elements();
  const T Valeur = E[APosition];
  detail::DeplacerBloc(E + APosition, E + APosition + 1, FCount - APosition - 1);
  E[FCount - 1] = T{};
  --FCount;
  return Valeur;
}

template <class T>
Integer TEnsembleTrie<T>::RetirerEnsemble(const TEnsembleTrie& AAutre) {
  const Integer Avant = FCount;
  CalculerDifference(*this, AAutre, *this);
  return Avant - FCount;
}

template <class T>
Integer TEnsembleTrie<T>::RetirerTableau(TTableauOuvert<T> AValeurs) {
  return RetirerEnsemble(DepuisTableau(AValeurs));
}

template <class T>
void TEnsembleTrie<T>::Intersecter(const TEnsembleTrie& AAutre) { CalculerIntersection(*this, AAutre, *this); }

template <class T>
void TEnsembleTrie<T>::IntersecterTableau(TTableauOuvert<T> AValeurs) {
  CalculerIntersection(*this, DepuisTableau(AValeurs), *this);
}

template <class T>
Boolean TEnsembleTrie<T>::Contient(T AValeur) const {
  Integer Position;
  return FCount > 0 && ChercherDepuis(AValeur, 0, Position);
}

template <class T>
Boolean TEnsembleTrie<T>::Chercher(T AValeur, Integer& APosition) const {
  return ChercherDepuis(AValeur, 0, APosition);
}

template <class T>
Boolean TEnsembleTrie<T>::ChercherDepuis(T AValeur, Integer ADebut, Integer& APosition) const {
  const T* E = FItems.Elements();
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

template <class T>
T TEnsembleTrie<T>::GetElement(Integer APosition) const {
  if (APosition < 0) APosition += FCount;
  if (APosition < 0 || APosition >= FCount) LeverErreurEtendue();
  return FItems[APosition];
}

template <class T>
std::vector<T> TEnsembleTrie<T>::GetTableau() const {
  const T* E = FItems.Elements();
  return std::vector<T>(E, E + FCount);
}

template <class T>
Boolean TEnsembleTrie<T>::Egal(const TEnsembleTrie& AAutre) const {
  return FCount == AAutre.FCount && std::equal(FItems.Elements(), FItems.Elements() + FCount, AAutre.FItems.Elements());
}

template <class T>
Boolean TEnsembleTrie<T>::EgalTableau(TTableauOuvert<T> AValeurs) const {
  return AValeurs.size() == static_cast<size_t>(FCount) && std::equal(AValeurs.begin(), AValeurs.end(), FItems.Elements());
}

template <class T>
Boolean TEnsembleTrie<T>::EstInclusDans(const TEnsembleTrie& AAutre) const {
  if (FCount > AAutre.FCount) return false;
  Integer Position = 0;
  for (Integer I = 0; I < FCount; ++I)
    if (!AAutre.ChercherDepuis(FItems[I], Position, Position)) return false;
  return true;
}

template <class T>
Boolean TEnsembleTrie<T>::ContientUnDe(const TEnsembleTrie& AAutre) const {
  for (auto It = AAutre.GetIterateur(); It.Valide();)
    if (Contient(It.Suivant())) return true;
  return false;
}

template <class T>
Integer TEnsembleTrie<T>::Comparer(const TEnsembleTrie& A, const TEnsembleTrie& B) {
  if (A.FCount != B.FCount) return A.FCount - B.FCount;
  for (Integer I = 0; I < A.FCount; ++I)
    if (A.FItems[I] != B.FItems[I]) return A.FItems[I] < B.FItems[I] ? -1 : 1;
  return 0;
}

// The merges build their result in a new storage before it replaces C's, so C may be A or B.

template <class T>
Integer TEnsembleTrie<T>::FusionnerUnion(const TEnsembleTrie& A, const TEnsembleTrie& B,
                                             T* ADestination) {
  const T* EA = A.FItems.Elements();
  const T* EB = B.FItems.Elements();
  T* D = ADestination;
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

template <class T>
void TEnsembleTrie<T>::CalculerUnion(const TEnsembleTrie& A, const TEnsembleTrie& B,
                                         TEnsembleTrie& C) {
  auto R = TTableauPartage<T>::Creer(
      detail::NombreElements(static_cast<size_t>(A.FCount) + static_cast<size_t>(B.FCount)));
  const Integer N = FusionnerUnion(A, B, R.Elements());
  C.FItems = std::move(R);
  C.FCount = N;
}

template <class T>
void TEnsembleTrie<T>::CalculerDifference(const TEnsembleTrie& A, const TEnsembleTrie& B,
                                              TEnsembleTrie& C) {
  auto R = TTableauPartage<T>::Creer(A.FCount);
  T* D = R.Elements();
  Integer N = 0, Position = 0;
  for (Integer I = 0; I < A.FCount; ++I) {
    const T V = A.FItems[I];
    if (!B.ChercherDepuis(V, Position, Position)) D[N++] = V;
  }
  C.FItems = std::move(R);
  C.FCount = N;
}

template <class T>
void TEnsembleTrie<T>::CalculerIntersection(const TEnsembleTrie& A, const TEnsembleTrie& B,
                                                TEnsembleTrie& C) {
  auto R = TTableauPartage<T>::Creer(std::max(A.FCount, B.FCount));
  const T* EA = A.FItems.Elements();
  const T* EB = B.FItems.Elements();
  T* D = R.Elements();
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
