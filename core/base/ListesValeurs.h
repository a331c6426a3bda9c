// Lists that behave as plain values: TypeListeCardinal (record numbers, identifiers, week
// numbers), TypeListeInt64 (signed 64-bit sort keys), TypeListeString and TypeListeObjet (object
// references).
//
// A list is a count plus shared storage (TableauPartage.h): it is copied by assignment, passed
// and returned by value without copying an element, and duplicates its storage when one copy
// writes. Appending grows a full storage to 8, then by half. Every list is prepared with
// Initialiser before use (a default-constructed list is already empty and valid).
//
// Positions: where an operation takes a position or a start position, a negative value counts
// from the end (-1 is the last element). A search that finds nothing returns -(Count() + 1).
//
// The lists are one template, TListeValeurs; each list publishes exactly the operations
// that belong to it. Count() and Capacite() read the count and the storage length.
#pragma once

#include <functional>
#include <vector>

#include "core/base/TableauPartage.h"
#include "core/base/Types.h"

namespace qv {

class TObjetInterfacable;

namespace detail {

template <class T>
class TListeValeurs {
 public:
  using TIterateurFwd = TIterateurTableau<T>;

  Integer Count() const noexcept { return FCount; }
  Integer Capacite() const noexcept { return FItems.Longueur(); }

 protected:
  // FCount 0, the storage (and its former elements) kept.
  void Initialiser() noexcept { FCount = 0; }
  // FCount 0, the storage released.
  void Vider() noexcept {
    FCount = 0;
    FItems.Vider();
  }

  // Appends; returns the new element's position.
  Integer Ajouter(T AValeur) {
    if (FItems.Longueur() == FCount)
      FItems.Redimensionner(FCount, detail::CapaciteApresAjouts(FCount, Int64(FCount) + 1));
    else
      FItems.RendreUnique(FCount);
    FItems[FCount] = std::move(AValeur);
    return FCount++;
  }

  // Appends every value, first to last. The storage grows once, to the capacity successive
  // appends would have given.
  void AjouterTableau(TTableauOuvert<T> AValeurs) {
    if (AValeurs.empty()) return;
    const Integer N = detail::NombreElements(AValeurs.size());
    Reserver(N);
    std::copy(AValeurs.begin(), AValeurs.end(), FItems.Elements() + FCount);
    FCount += N;
  }

  // Appends the other list's elements in order (a list appended to itself doubles).
  void AjouterListe(const TListeValeurs& AAutre) {
    // Our own reference keeps the other's elements unchanged while this storage is rewritten.
    const TTableauPartage<T> Source = AAutre.FItems;
    const Integer N = AAutre.FCount;
    if (N == 0) return;
    Reserver(N);
    std::copy_n(Source.Elements(), N, FItems.Elements() + FCount);
    FCount += N;
  }

  // Inserts at APosition (0 .. Count(); Count() appends).
  void Inserer(Integer APosition, T AValeur) {
    APosition = Position(APosition);
    if (APosition < 0 || APosition > FCount) LeverErreurEtendue();
    Reserver(1);
    T* E = FItems.Elements();
    detail::DeplacerBloc(E + APosition + 1, E + APosition, FCount - APosition);
    E[APosition] = std::move(AValeur);
    ++FCount;
  }

  // Removes and returns the element at APosition; the slot freed at the end is cleared.
  T ExtraireA(Integer APosition) {
    APosition = Position(APosition);
    VerifierPosition(APosition);
    FItems.RendreUnique(FCount);
    T* E = FItems.Elements();
    T Resultat = std::move(E[APosition]);
    detail::DeplacerBloc(E + APosition, E + APosition + 1, FCount - APosition - 1);
    E[FCount - 1] = T{};
    --FCount;
    return Resultat;
  }

  // Removes the first occurrence (the last with ADepuisLaFin); returns the search's result.
  Integer Supprimer(const T& AValeur, Boolean ADepuisLaFin = false) {
    const Integer I = ADepuisLaFin ? IndexDeDernier(AValeur, 0) : IndexDe(AValeur, 0);
    if (I >= 0) ExtraireA(I);
    return I;
  }

  // Removes every occurrence; the list takes a new storage holding the other elements, sized as
  // if they had been appended one by one. Returns the number removed.
  Integer SupprimerValeur(const T& AValeur) {
    const T* E = FItems.Elements();
    const Integer Gardes = static_cast<Integer>(std::count_if(E, E + FCount, [&](const T& X) { return !(X == AValeur); }));
    TTableauPartage<T> Nouveau = TTableauPartage<T>::Creer(detail::CapaciteApresAjouts(0, Gardes));
    T* D = Nouveau.Elements();
    for (Integer I = 0; I < FCount; ++I)
      if (!(E[I] == AValeur)) *D++ = E[I];
    const Integer Retires = FCount - Gardes;
    FItems = std::move(Nouveau);
    FCount = Gardes;
    return Retires;
  }

  // Moves the element at AFrom to ATo, shifting those between (both 0 .. Count() - 1).
  void Deplacer(Integer AFrom, Integer ATo) {
    if (AFrom == ATo) return;
    VerifierPosition(AFrom);
    VerifierPosition(ATo);
    FItems.RendreUnique(FCount);
    T* E = FItems.Elements();
    T Element = std::move(E[AFrom]);
    if (AFrom < ATo)
      detail::DeplacerBloc(E + AFrom, E + AFrom + 1, ATo - AFrom);
    else
      detail::DeplacerBloc(E + ATo + 1, E + ATo, AFrom - ATo);
    E[ATo] = std::move(Element);
  }

  // Count 0, storage released, then AjouterTableau.
  void Affecter(TTableauOuvert<T> AValeurs) {
    Vider();
    AjouterTableau(AValeurs);
  }

  // The storage becomes a private copy of the array (its length is the capacity).
  void AffecterTableauDynamique(const std::vector<T>& ATableau) {
    const Integer N = detail::NombreElements(ATableau.size());
    FItems = TTableauPartage<T>::Copier(ATableau.data(), N, N);
    FCount = N;
  }

  // The other's count, and a private copy of its whole storage (same capacity).
  void Assigner(const TListeValeurs& AAutre) {
    TTableauPartage<T> Copie = TTableauPartage<T>::Copier(AAutre.FItems.Elements(), AAutre.FCount, AAutre.FItems.Longueur());
    FCount = AAutre.FCount;
    FItems = std::move(Copie);
  }

  Boolean Contient(const T& AValeur) const { return IndexDe(AValeur, 0) >= 0; }

  // The first position >= AStart holding the value, else -(Count() + 1).
  Integer IndexDe(const T& AValeur, Integer ADebut = 0) const {
    ADebut = std::max(Position(ADebut), 0);
    const T* E = FItems.Elements();
    for (Integer I = ADebut; I < FCount; ++I)
      if (E[I] == AValeur) return I;
    return -(FCount + 1);
  }

  // The last position < AStart holding the value, else -(Count() + 1); a start of 0 means the
  // end of the list.
  Integer IndexDeDernier(const T& AValeur, Integer ADebut = 0) const {
    if (ADebut <= 0) ADebut += FCount;
    ADebut = std::min(ADebut, FCount);
    const T* E = FItems.Elements();
    for (Integer I = ADebut - 1; I >= 0; --I)
      if (E[I] == AValeur) return I;
    return -(FCount + 1);
  }

  // Raises ERangeError outside the list.
  T GetElement(Integer APosition) const {
    APosition = Position(APosition);
    VerifierPosition(APosition);
    return FItems[APosition];
  }

  void SetElement(Integer APosition, T AValeur) {
    APosition = Position(APosition);
    VerifierPosition(APosition);
    FItems.RendreUnique(FCount);
    FItems[APosition] = std::move(AValeur);
  }

  // A new array of exactly Count() elements.
  std::vector<T> GetTableau() const {
    const T* E = FItems.Elements();
    return std::vector<T>(E, E + FCount);
  }

  // Resizes the storage to ACapacite slots; the count is cut down when above.
  void SetCapacite(Integer ACapacite) {
    if (ACapacite < 0) LeverErreurEtendue();
    FItems.Redimensionner(FCount, ACapacite);
    FCount = std::min(FCount, ACapacite);
  }

  TIterateurFwd GetIterateur() const { return TIterateurFwd{FItems, FCount, 0}; }

  bool Egal(const TListeValeurs& AAutre) const {
    return FCount == AAutre.FCount && std::equal(FItems.Elements(), FItems.Elements() + FCount, AAutre.FItems.Elements());
  }

  Integer Position(Integer APosition) const noexcept { return APosition < 0 ? FCount + APosition : APosition; }
  void VerifierPosition(Integer APosition) const {
    if (APosition < 0 || APosition >= FCount) LeverErreurEtendue();
  }

  // Makes room for AAjout more elements: a full storage grows as successive appends would make
  // it grow; otherwise the storage is made unique.
  void Reserver(Int64 AAjout) {
    const Integer Longueur = detail::CapaciteApresAjouts(FItems.Longueur(), FCount + AAjout);
    if (Longueur != FItems.Longueur())
      FItems.Redimensionner(FCount, Longueur);
    else
      FItems.RendreUnique(FCount);
  }

  Integer FCount = 0;
  TTableauPartage<T> FItems;
};

// In-place quicksort of E[L..R]. The pivot is the element at the middle position, followed
// through the swaps; the order it gives to elements the comparer finds equal belongs to the
// list's behaviour, so the partition is kept as it is. The smaller side is sorted by recursion
// and the larger by the loop, which bounds the stack depth; the sides being independent, the
// result is the same whichever is sorted first. The scans stop at the range's bounds so that an
// inconsistent comparer cannot walk out of the storage.
template <class T, class TComparer>
void TriRapide(T* E, Integer L, Integer R, const TComparer& Comparer) {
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

}  // namespace detail

// The comparer of TypeListeCardinal::Trier: negative when A sorts before B, 0 when equal,
// positive after.
using TComparateurCardinal = std::function<Integer(Cardinal A, Cardinal B)>;

class TypeListeCardinal : public detail::TListeValeurs<Cardinal> {
  using TBase = detail::TListeValeurs<Cardinal>;

 public:
  using TBase::Initialiser;
  using TBase::Vider;
  using TBase::Ajouter;
  using TBase::AjouterTableau;
  using TBase::AjouterListe;
  using TBase::Inserer;
  using TBase::Supprimer;
  using TBase::SupprimerValeur;
  using TBase::Affecter;
  using TBase::AffecterTableauDynamique;
  using TBase::Assigner;
  using TBase::Contient;
  using TBase::IndexDe;
  using TBase::IndexDeDernier;
  using TBase::GetElement;
  using TBase::GetTableau;
  using TBase::SetCapacite;
  using TBase::GetIterateur;

  // Appends, in ascending order, the values the list did not hold before the call (a value
  // absent from the list and given several times is appended each time).
  void AjouterSansDoublons(TTableauOuvert<Cardinal> AValeurs);
  // Removes and returns the element at APosition.
  Cardinal SupprimerA(Integer APosition) { return ExtraireA(APosition); }
  // Supprimer of each value, in order.
  void SupprimerTableau(TTableauOuvert<Cardinal> AValeurs, Boolean ADepuisLaFin = false);
  // Sorts in place (natural unsigned order without a comparer); not stable.
  void Trier(const TComparateurCardinal& AComparateur = nullptr);

  // Equal counts and equal elements position by position; capacity is ignored.
  friend bool operator==(const TypeListeCardinal& A, const TypeListeCardinal& B) { return A.Egal(B); }
};

// The comparer of TypeListeInt64::TrierIndices: negative when the value at index A sorts before
// the one at index B, 0 when equal, positive after.
using TComparateurIndicesInt64 = std::function<Integer(Integer AIndexA, Integer AIndexB)>;

class TypeListeInt64 : public detail::TListeValeurs<Int64> {
  using TBase = detail::TListeValeurs<Int64>;

 public:
  using TBase::Ajouter;
  using TBase::GetElement;
  using TBase::GetTableau;
  using TBase::IndexDe;

  // The count set to 0; the storage kept for the next appends.
  void Vider() noexcept { TBase::Initialiser(); }
  // The indices 0 .. Count() - 1 ordered by ascending value (or by the comparer), by the lists'
  // quicksort: equal values come in no set order. An empty list gives an empty array.
  std::vector<Integer> TrierIndices(const TComparateurIndicesInt64& AComparateur = nullptr) const;
};

class TypeListeString : public detail::TListeValeurs<String> {
  using TBase = detail::TListeValeurs<String>;

 public:
  using TBase::Initialiser;
  using TBase::Vider;
  using TBase::AjouterTableau;
  using TBase::AjouterListe;
  using TBase::Inserer;
  using TBase::Supprimer;
  using TBase::Deplacer;
  using TBase::Affecter;
  using TBase::Assigner;
  using TBase::Contient;
  using TBase::IndexDe;
  using TBase::IndexDeDernier;
  using TBase::GetElement;
  using TBase::SetElement;
  using TBase::GetTableau;
  using TBase::GetIterateur;

  // Appends (strings compare exactly, case-sensitive).
  void Ajouter(String AValeur) { TBase::Ajouter(std::move(AValeur)); }
  // Removes the element at APosition into AChaine.
  void SupprimerA(Integer APosition, String& AChaine) { AChaine = ExtraireA(APosition); }
};

// A list of object references that it never frees. The element type is a typed pointer rather
// than an untyped one: each list holds objects of one known kind (interfaced objects by default,
// table articles or commands elsewhere), so readers need no casts and the compiler checks what
// is put in. The list takes no reference on the objects: it neither keeps them alive nor frees
// them, exactly like a list of plain pointers.
template <class TObjet>
class TypeListeObjetDe : public detail::TListeValeurs<TObjet*> {
  using TBase = detail::TListeValeurs<TObjet*>;

 public:
  using typename TBase::TIterateurFwd;
  using TBase::Initialiser;
  using TBase::Vider;
  using TBase::Ajouter;
  using TBase::AjouterTableau;
  using TBase::SupprimerValeur;
  using TBase::GetTableau;
  using TBase::GetIterateur;
};

using TypeListeObjet = TypeListeObjetDe<TObjetInterfacable>;
using TObjectDynArray = std::vector<TObjetInterfacable*>;

// New dynamic arrays of exactly the argument's values (a single value or a short literal list
// where an array is expected).
TCardinalDynArray TableauVersCardinalDynArray(TTableauOuvert<Cardinal> AValeurs);
TStringDynArray TableauVersStringDynArray(TTableauOuvert<String> AValeurs);

}  // namespace qv
