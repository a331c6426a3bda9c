// Block allocators: elements of one size handed out from blocks of growing size, so that
// creating and deleting many small objects (table articles, their backups, undo operations)
// does not call the general allocator per object, and the address of an element never changes
// while it is in use.
//
// A block holds a header (TypeBlocMemoire) then its elements. The first block has the
// allocator's initial size n; each next one n + n div 2 + 1 of the previous (10, 16, 25, 38,
// 58...; 5, 8, 13, 20...; 1, 2, 4, 7, 11...). Elements given back are linked through their first
// word and handed out again first. Clear frees every block, newest first, and starts again at
// the initial size.
//
// TAllocateurRawObjects builds objects in its elements (placement construction through the
// object descriptor) and destroys them; when the objects need destruction each element carries
// an owner mark after the object, set while it is in use, so that Clear can find and destroy
// the objects still in use. TAllocateurObjets<T> is its typed form.
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "core/base/Types.h"

namespace qv {

// How to build and destroy the objects of one type in raw memory.
struct TDescripteurObjet {
  size_t FTaille = 0;
  size_t FAlignement = 1;
  void (*FConstruire)(void* AEmplacement) = nullptr;  // value-initialises (fields zeroed)
  void (*FDetruire)(void* AObjet) = nullptr;
  bool FDestructionNecessaire = false;  // the type's destructor does something
};

template <class T>
const TDescripteurObjet& DescripteurObjet() {
  static constexpr TDescripteurObjet LDescripteur{
      sizeof(T), alignof(T), [](void* P) { ::new (P) T(); }, [](void* P) { static_cast<T*>(P)->~T(); },
      !std::is_trivially_destructible_v<T>};
  return LDescripteur;
}

struct TypeBlocMemoire {
  std::byte* Adresse;  // first element
  Integer NbElems;
  TypeBlocMemoire* BlocPrecedent;
};

class TAllocateurParBloc {
 public:
  // AMarqueProprietaire reserves, after each element, a mark set while it is in use.
  TAllocateurParBloc(size_t ATailleElement, size_t AAlignement, Integer ANbElemsPremierBloc, bool AMarqueProprietaire);
  TAllocateurParBloc(const TAllocateurParBloc&) = delete;
  TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;
  // Frees the blocks; objects still in use are the subclass's to destroy first.
  virtual ~TAllocateurParBloc();

  // Raw memory of one element (uninitialised), counted (inline: a table's creation asks one).
  void* Allouer() {
    std::byte* E;
    if (FAddrRecyclage) {
      E = static_cast<std::byte*>(FAddrRecyclage);
      std::memcpy(&FAddrRecyclage, E, sizeof(void*));
    } else {
      if (FNbElemsAvantNouvelleAlloc == 0) NouveauBloc();
      E = FAddrElementLibre;
      FAddrElementLibre += FTailleBloc;
      --FNbElemsAvantNouvelleAlloc;
    }
    ++FNbElemsAlloues;
    if (FOffsetOwner != 0) {
      const void* LMoi = this;
      std::memcpy(E + FOffsetOwner, &LMoi, sizeof(void*));
    }
    return E;
  }
  // Gives an element back: owner mark cleared, pushed on the given-back list, uncounted.
  void Rendre(void* AElement) noexcept;
  // Frees every block and forgets the given-back list.
  virtual void Clear();

  Integer NbElemsAlloues() const noexcept { return FNbElemsAlloues; }
  Integer NbElementsProchaineAlloc() const noexcept { return FNbElementsProchaineAlloc; }
  // The blocks' element counts, newest first (for checks).
  std::vector<Integer> TaillesBlocs() const;

 protected:
  // The element's owner mark is set: it is in use.
  bool EstUtilise(const void* AElement) const noexcept;
  // Calls AAction on every element in use (in the newest block, only its used part).
  template <class F>
  void PourChaqueElementUtilise(F&& AAction);

 private:
  void NouveauBloc();
  void LibererBlocs() noexcept;

  TypeBlocMemoire* FDernierBloc = nullptr;
  Integer FNbElemsAlloues = 0;
  size_t FTailleBloc;     // element stride in bytes
  size_t FAlignement;
  size_t FOffsetOwner;    // offset of the owner mark in an element, 0 when none
  Integer FNbElemsPremierBloc;
  Integer FNbElementsProchaineAlloc;
  Integer FNbElemsAvantNouvelleAlloc = 0;
  void* FAddrRecyclage = nullptr;
  std::byte* FAddrElementLibre = nullptr;
};

template <class F>
void TAllocateurParBloc::PourChaqueElementUtilise(F&& AAction) {
  if (FOffsetOwner == 0) return;
  for (TypeBlocMemoire* B = FDernierBloc; B; B = B->BlocPrecedent) {
    const Integer N = B == FDernierBloc ? B->NbElems - FNbElemsAvantNouvelleAlloc : B->NbElems;
    for (Integer K = 0; K < N; ++K) {
      std::byte* E = B->Adresse + static_cast<size_t>(K) * FTailleBloc;
      if (EstUtilise(E)) AAction(static_cast<void*>(E));
    }
  }
}

// Objects described by a TDescripteurObjet, built in the allocator's elements.
class TAllocateurRawObjects : public TAllocateurParBloc {
 public:
  TAllocateurRawObjects(const TDescripteurObjet& AClasse, Integer ATailleBlocInitial);
  ~TAllocateurRawObjects() override;

  // A new value-initialised object.
  void* AllouerObjet();
  // Destroys the object (when its type needs it) and gives its element back.
  void DetruireObjet(void* AObjet) noexcept;
  // Destroys every object in use.
  void DetruireTousLesObjets() noexcept;
  // Destroys the objects in use, then frees the blocks.
  void Clear() override;

  const TDescripteurObjet& Classe() const noexcept { return FClass; }

 private:
  const TDescripteurObjet& FClass;
  bool FCleanupNecessaire;
};

template <class T>
class TAllocateurObjets : public TAllocateurRawObjects {
 public:
  explicit TAllocateurObjets(Integer ATailleBlocInitial) : TAllocateurRawObjects(DescripteurObjet<T>(), ATailleBlocInitial) {}
  T* AllouerObjet() { return static_cast<T*>(TAllocateurRawObjects::AllouerObjet()); }
  void DetruireObjet(T* AObjet) noexcept { TAllocateurRawObjects::DetruireObjet(AObjet); }
};

}  // namespace qv
