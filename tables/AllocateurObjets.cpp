/*
 * Hands out equal-sized elements from growing blocks and, one layer up, builds and destroys
 * objects in them. Allouer takes the most recently given-back element first, then the next unused
 * one of the newest block, and calls NouveauBloc when that block is used up. The owner mark is the
 * allocator's own address. LibererBlocs frees memory without running destructors, so objects that
 * need one must be destroyed before it.
 */
#include "tables/AllocateurObjets.h"

#include <algorithm>
#include <cassert>

namespace qv {

namespace {
// Rounds up by integer division, for AMultiple above zero: 20 to a multiple of 8 is 27 / 8 * 8 =
// 24.
size_t Arrondir(size_t AValeur, size_t AMultiple) { return (AValeur + AMultiple - 1) / AMultiple * AMultiple; }
}  // namespace

// ---------------------------------------------------------------------------------------------
// TAllocateurParBloc

TAllocateurParBloc::TAllocateurParBloc(size_t ATailleElement, size_t AAlignement, Integer ANbElemsPremierBloc,
                                       bool AMarqueProprietaire)
    : FAlignement(std::max(AAlignement, alignof(void*))),
      FNbElemsPremierBloc(std::max<Integer>(ANbElemsPremierBloc, 1)),
      FNbElementsProchaineAlloc(FNbElemsPremierBloc) {
  // An element given back holds the link of the given-back list in its first word.
  size_t LTaille = std::max(ATailleElement, sizeof(void*));
  if (AMarqueProprietaire) {
    // The offset is at least the size of a pointer, so 0 is free to mean no mark. With 8-byte
    // pointers, a 20-byte object has its mark at 24 and takes 32 bytes.
    FOffsetOwner = Arrondir(LTaille, alignof(void*));
    LTaille = FOffsetOwner + sizeof(void*);
  } else {
    FOffsetOwner = 0;
  }
  FTailleBloc = Arrondir(LTaille, FAlignement);
}

TAllocateurParBloc::~TAllocateurParBloc() { LibererBlocs(); }

// Needs a non-zero FOffsetOwner; otherwise it would read the object's first word as a mark.
bool TAllocateurParBloc::EstUtilise(const void* AElement) const noexcept {
  const void* LMarque;
  std::memcpy(&LMarque, static_cast<const std::byte*>(AElement) + FOffsetOwner, sizeof(void*));
  return LMarque == this;
}

void TAllocateurParBloc::NouveauBloc() {
  const Integer N = FNbElementsProchaineAlloc;
  const size_t LEntete = Arrondir(sizeof(TypeBlocMemoire), FAlignement);
  void* LMemoire = ::operator new(LEntete + static_cast<size_t>(N) * FTailleBloc, std::align_val_t(FAlignement));
  auto* LBloc = ::new (LMemoire) TypeBlocMemoire{static_cast<std::byte*>(LMemoire) + LEntete, N, FDernierBloc};
  FDernierBloc = LBloc;
  FNbElemsAvantNouvelleAlloc = N;
  FAddrElementLibre = LBloc->Adresse;
  FNbElementsProchaineAlloc = N + N / 2 + 1;
}

void TAllocateurParBloc::Rendre(void* AElement) noexcept {
  auto* E = static_cast<std::byte*>(AElement);
  if (FOffsetOwner != 0) std::memset(E + FOffsetOwner, 0, sizeof(void*));
  std::memcpy(E, &FAddrRecyclage, sizeof(void*));
  FAddrRecyclage = E;
  --FNbElemsAlloues;
}

void TAllocateurParBloc::LibererBlocs() noexcept {
  while (FDernierBloc) {
    TypeBlocMemoire* LBloc = FDernierBloc;
    // The link lies in the block itself, so it is read before the block is freed.
    FDernierBloc = LBloc->BlocPrecedent;
    ::operator delete(static_cast<void*>(LBloc), std::align_val_t(FAlignement));
  }
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
  FNbElemsAvantNouvelleAlloc = 0;
  FNbElemsAlloues = 0;
  FNbElementsProchaineAlloc = FNbElemsPremierBloc;
}

void TAllocateurParBloc::Clear() { LibererBlocs(); }

std::vector<Integer> TAllocateurParBloc::TaillesBlocs() const {
  std::vector<Integer> L;
  for (TypeBlocMemoire* B = FDernierBloc; B; B = B->BlocPrecedent) L.push_back(B->NbElems);
  return L;
}

// ---------------------------------------------------------------------------------------------
// TAllocateurRawObjects

TAllocateurRawObjects::TAllocateurRawObjects(const TDescripteurObjet& AClasse, Integer ATailleBlocInitial)
    : TAllocateurParBloc(AClasse.FTaille, AClasse.FAlignement, ATailleBlocInitial, AClasse.FDestructionNecessaire),
      FClass(AClasse),
      FCleanupNecessaire(AClasse.FDestructionNecessaire) {}

TAllocateurRawObjects::~TAllocateurRawObjects() { Clear(); }

void* TAllocateurRawObjects::AllouerObjet() {
  void* E = Allouer();
  try {
    FClass.FConstruire(E);
  } catch (...) {
    // No object exists yet, so the element goes back without FDetruire.
    Rendre(E);
    throw;
  }
  return E;
}

void TAllocateurRawObjects::DetruireObjet(void* AObjet) noexcept {
  // Destruction comes first because Rendre overwrites the object's first word.
  if (FCleanupNecessaire) FClass.FDetruire(AObjet);
  Rendre(AObjet);
}

void TAllocateurRawObjects::DetruireTousLesObjets() noexcept {
  // The walk goes by position in the blocks, so giving elements back during it does not disturb
  // it.
  PourChaqueElementUtilise([this](void* E) { DetruireObjet(E); });
}

void TAllocateurRawObjects::Clear() {
  if (NbElemsAlloues() > 0 && FCleanupNecessaire) DetruireTousLesObjets();
  TAllocateurParBloc::Clear();
}

}  // namespace qv
