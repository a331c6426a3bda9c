// Shared storage of the value containers (the lists of ListesValeurs.h and the sorted set of
// EnsembleCardinal.h).
//
// A container is a small value: a count plus a reference to a reference-counted array whose
// length is the container's capacity. Copying the container copies the count and shares the
// array; the first copy that writes replaces a shared array by a private one (copy on write),
// so returning a container from a query or assigning it never copies an element.
//
// The array is one heap block: a header (reference count, length) followed by the slots. Every
// slot of the length is a constructed element; slots beyond the container's count are spare.
// The reference count is atomic so that two copies of one container may live in two threads
// (each copy itself being used by one thread at a time).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Types.h"
#include "core/base/Verification.h"

namespace qv {

// The argument array of the "...Tableau" operations: a view over a brace list, a dynamic array
// or a span, valid for the duration of the call.
//   Liste.AjouterTableau({1, 2, 3});
//   Liste.AjouterTableau(Numeros);   // a TCardinalDynArray
template <class T>
class TTableauOuvert {
 public:
  constexpr TTableauOuvert() noexcept = default;
  // The brace list lives until the end of the full expression of the call, as the view does.
  constexpr TTableauOuvert(std::initializer_list<T> AValeurs) noexcept : FValeurs(Vue(AValeurs)) {}
  TTableauOuvert(const std::vector<T>& AValeurs) noexcept : FValeurs(AValeurs) {}
  constexpr TTableauOuvert(std::span<const T> AValeurs) noexcept : FValeurs(AValeurs) {}

  const T* begin() const noexcept { return FValeurs.data(); }
  const T* end() const noexcept { return FValeurs.data() + FValeurs.size(); }
  size_t size() const noexcept { return FValeurs.size(); }
  bool empty() const noexcept { return FValeurs.empty(); }
  const T& operator[](size_t AIndex) const noexcept {
    QV_DCHECK(AIndex < FValeurs.size());
    return FValeurs[AIndex];
  }

 private:
  static constexpr std::span<const T> Vue(std::initializer_list<T> AValeurs) noexcept {
    return std::span<const T>(AValeurs.begin(), AValeurs.size());
  }
  std::span<const T> FValeurs;
};

namespace detail {

// The capacity a full storage grows to: 8 while the count is below 8, else count + count div 2
// (capacities from empty: 8, 12, 18, 27, 40, 60, 90, ...).
inline Int64 CapaciteSuivante(Int64 ACount) noexcept { return ACount < 8 ? 8 : ACount + ACount / 2; }

// The capacity a storage of ALongueur slots reaches when elements are appended one by one until
// ANombre are held (growth happens only when the storage is full). Raises ERangeError when the
// count does not fit a 32-bit signed integer.
inline Integer CapaciteApresAjouts(Integer ALongueur, Int64 ANombre) {
  constexpr Int64 KMaximum = std::numeric_limits<Integer>::max();
  if (ANombre > KMaximum) LeverErreurEtendue();
  Int64 Longueur = ALongueur;
  while (Longueur < ANombre) Longueur = CapaciteSuivante(Longueur);
  return static_cast<Integer>(std::min(Longueur, KMaximum));
}

// An argument's element count as a container count; raises ERangeError beyond 32 bits.
inline Integer NombreElements(size_t ANombre) {
  if (ANombre > static_cast<size_t>(std::numeric_limits<Integer>::max())) LeverErreurEtendue();
  return static_cast<Integer>(ANombre);
}

// Moves ANombre elements from ASource to ADestination, the two ranges possibly overlapping: one
// block move for plain values, element moves (pointer swaps) for strings.
template <class T>
void DeplacerBloc(T* ADestination, T* ASource, Integer ANombre) noexcept {
  if (ANombre <= 0 || ADestination == ASource) return;
  if constexpr (std::is_trivially_copyable_v<T>) {
    std::memmove(static_cast<void*>(ADestination), ASource, sizeof(T) * static_cast<size_t>(ANombre));
  } else if (ADestination < ASource) {
    std::move(ASource, ASource + ANombre, ADestination);
  } else {
    std::move_backward(ASource, ASource + ANombre, ADestination + ANombre);
  }
}

}  // namespace detail

// The reference-counted array. A null reference is an array of length 0.
template <class T>
class TTableauPartage {
  static_assert(std::is_nothrow_default_constructible_v<T> && std::is_nothrow_move_constructible_v<T> &&
                    std::is_nothrow_move_assignable_v<T> && std::is_nothrow_destructible_v<T>,
                "the slots of a shared array are filled and emptied without failure");
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

  struct TEntete {
    explicit TEntete(Integer ALongueur) noexcept : FReferences(1), FLongueur(ALongueur) {}
    std::atomic<Integer> FReferences;
    Integer FLongueur;
  };
  static constexpr size_t KDecalage = (sizeof(TEntete) + alignof(T) - 1) / alignof(T) * alignof(T);

 public:
  TTableauPartage() noexcept = default;
  TTableauPartage(const TTableauPartage& AAutre) noexcept : FEntete(AAutre.FEntete) {
    if (FEntete) FEntete->FReferences.fetch_add(1, std::memory_order_relaxed);
  }
  TTableauPartage(TTableauPartage&& AAutre) noexcept : FEntete(std::exchange(AAutre.FEntete, nullptr)) {}
  TTableauPartage& operator=(TTableauPartage AAutre) noexcept {
    std::swap(FEntete, AAutre.FEntete);
    return *this;
  }
  ~TTableauPartage() { Vider(); }

  // A new private array of ALongueur slots, each value-initialised (0, empty string, null);
  // null for a length of 0.
  static TTableauPartage Creer(Integer ALongueur) { return TTableauPartage(Allouer(ALongueur, nullptr, 0, false)); }
  // A new private array of ALongueur slots whose first ANombre hold copies of ASource's.
  static TTableauPartage Copier(const T* ASource, Integer ANombre, Integer ALongueur) {
    return TTableauPartage(Allouer(ALongueur, ASource, ANombre, false));
  }

  Integer Longueur() const noexcept { return FEntete ? FEntete->FLongueur : 0; }
  // True when another holder (a copy of the container, an iterator) refers to the same array.
  bool EstPartage() const noexcept {
    return FEntete && FEntete->FReferences.load(std::memory_order_acquire) > 1;
  }

  T* Elements() noexcept { return FEntete ? ElementsDe(FEntete) : nullptr; }
  const T* Elements() const noexcept { return FEntete ? ElementsDe(FEntete) : nullptr; }
  T& operator[](Integer AIndex) noexcept {
    QV_DCHECK(AIndex >= 0 && AIndex < Longueur());
    return ElementsDe(FEntete)[AIndex];
  }
  const T& operator[](Integer AIndex) const noexcept {
    QV_DCHECK(AIndex >= 0 && AIndex < Longueur());
    return ElementsDe(FEntete)[AIndex];
  }

  // Drops this reference; the array is freed with its last reference.
  void Vider() noexcept {
    TEntete* E = std::exchange(FEntete, nullptr);
    if (!E) return;
    const Integer Avant = E->FReferences.fetch_sub(1, std::memory_order_acq_rel);
    QV_DCHECK(Avant > 0);  // every holder counts once
    if (Avant == 1) Detruire(E);
  }

  // Before a write in place: a shared array is replaced by a private copy of the same length,
  // holding the first ANombre elements (the others are spare and carry no meaning).
  void RendreUnique(Integer ANombre) {
    if (EstPartage()) *this = Copier(Elements(), ANombre, Longueur());
  }

  // Resizes to ALongueur slots, keeping the first ANombre elements (moved when this is the only
  // reference, copied otherwise). The result is always private; a length of 0 gives null.
  void Redimensionner(Integer ANombre, Integer ALongueur) {
    if (ALongueur == Longueur() && !EstPartage()) return;
    const Integer Gardes = std::min(ANombre, ALongueur);
    *this = TTableauPartage(Allouer(ALongueur, Elements(), Gardes, !EstPartage()));
  }

 private:
  explicit TTableauPartage(TEntete* AEntete) noexcept : FEntete(AEntete) {}

  static T* ElementsDe(TEntete* AEntete) noexcept {
    return std::launder(reinterpret_cast<T*>(reinterpret_cast<std::byte*>(AEntete) + KDecalage));
  }

  // A new block of ALongueur slots (null for 0): the first ANombre are built from ASource's
  // (moved when AMouvoir, ASource then being a private array), the others value-initialised.
  static TEntete* Allouer(Integer ALongueur, const T* ASource, Integer ANombre, bool AMouvoir) {
    if (ALongueur <= 0) return nullptr;
    void* Bloc = ::operator new(KDecalage + sizeof(T) * static_cast<size_t>(ALongueur));
    auto* E = new (Bloc) TEntete(ALongueur);
    T* D = ElementsDe(E);
    const size_t Gardes = ASource ? static_cast<size_t>(std::clamp(ANombre, 0, ALongueur)) : 0;
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (Gardes) std::memcpy(static_cast<void*>(D), ASource, sizeof(T) * Gardes);
    } else if (AMouvoir) {
      std::uninitialized_move_n(const_cast<T*>(ASource), Gardes, D);  // noexcept moves
    } else {
      try {
        std::uninitialized_copy_n(ASource, Gardes, D);
      } catch (...) {
        E->~TEntete();
        ::operator delete(Bloc);
        throw;
      }
    }
    std::uninitialized_value_construct_n(D + Gardes, static_cast<size_t>(ALongueur) - Gardes);
    return E;
  }

  static void Detruire(TEntete* AEntete) noexcept {
    std::destroy_n(ElementsDe(AEntete), static_cast<size_t>(AEntete->FLongueur));
    AEntete->~TEntete();
    ::operator delete(static_cast<void*>(AEntete));
  }

  TEntete* FEntete = nullptr;
};

// The forward iterator of the value containers. It holds its own reference to the storage as it
// was when it was made, and the container duplicates shared storage before writing, so the
// iterator walks a snapshot: later changes of the container are not seen.
template <class T>
struct TIterateurTableau {
  // Plain values are returned by value, strings by a reference into the snapshot (valid while
  // the iterator lives).
  using TRetour = std::conditional_t<std::is_trivially_copyable_v<T>, T, const T&>;

  TTableauPartage<T> FItems;
  Integer FLimIndex = 0;
  Integer FIndexCourant = 0;

  bool Valide() const noexcept { return FIndexCourant != FLimIndex; }
  // The next element. Past the end (the caller did not test Valide) raises ERangeError.
  TRetour Suivant() {
    if (FIndexCourant < 0 || FIndexCourant >= FLimIndex) LeverErreurEtendue();
    return static_cast<const TTableauPartage<T>&>(FItems)[FIndexCourant++];
  }
};

}  // namespace qv
