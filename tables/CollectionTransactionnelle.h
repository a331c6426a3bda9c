// Transactional collections: arrays of cardinals or of article references whose changes can be
// undone level by level. They hold the free numbers and the article list of a table, the
// sorted lists and pending sets of its indexes, and the numbers that other components keep
// beside a table.
//
// Outside any level a collection records nothing. InitTrans opens a level (recorded at the
// level's first change, see InitTrans); from then on every change appends one undo operation to
// the collection's journal (TJournalRollback, a flat array):
//
//   genre        recorded when                        undo
//   opInsert     an item was deleted at a position     insert the value at the position
//   opDel        an item was inserted at a position    delete the item at the position
//   opMove       an item moved from A to B             move the item at B back to A
//   opRestore    the collection was cleared            put the former count and array back
//   opSet        an item was overwritten               write the former value back
//
// Clearing inside a level hands the whole item array to one opRestore operation (the level's
// full backup) instead of one operation per item; while a level has its full backup nothing
// more is recorded in it. Rollback undoes the level's operations newest first; Commit hands
// them to the level outside it (which adopts the full backup when it has none), or empty the
// journal at the outermost level: a small journal keeps its blocks for the next level.
//
// Storage (TStockageContigu, the default): one array; the first insertion allocates 20 items; a
// full array grows by half plus one. Positions outside the collection raise ERangeError.
//
// A collection may keep its free room as a gap where it was last changed (PermettreTrou): an
// insertion or a deletion then moves only the items between the gap and its position, so that
// changes close to one another (deletions in the list's order) no longer shift the whole tail
// each. Its reads go through Item and Vue; Elements closes the gap (the free room back at the
// end) before it hands the items out as one array.
//
// A collection whose changes land anywhere in a long list (an index's sorted list: the links of
// one article lie far apart in another article's order) keeps its items in blocks instead
// (TStockageBlocs): a change shifts one block, whatever its position; reads go through Item, Vue
// and the blocks, never as one array. The positions, and so the journal, are the same.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/TableauPartage.h"
#include "core/base/Types.h"
#include "tables/AllocateurObjets.h"

namespace qv {

enum TypeGenreRollback : Byte {
  opInsert = 0,
  opDel = 1,
  opMove = 2,
  opRestore = 3,
  opSet = 4,
  // A full backup discarded by a commit (its array freed): skipped by a rollback.
  opAbandonne = 5
};

template <class T>
struct TypeOpRollback {
  TypeGenreRollback Genre;
  Integer Position;  // opRestore: the former count
  union {
    T Valeur;        // opInsert, opSet: the former item
    Integer Source;  // opMove: the former position
    T* Tableau;      // opRestore: the former item array
  };
};

// The operations of a journal, oldest first, in slices of CTranche operations: the first grows
// in place or by realloc up to that size, the next ones are allocated whole as the journal
// grows, so that a large journal (a transaction creating or deleting many articles records one
// operation per article and per index) never copies what it holds.
template <class T>
class TOperationsRollback {
  static_assert(std::is_trivially_copyable_v<TypeOpRollback<T>>);
  static constexpr size_t CBitsTranche = 12;
  static constexpr size_t CTranche = size_t{1} << CBitsTranche;

 public:
  TOperationsRollback() = default;
  TOperationsRollback(const TOperationsRollback&) = delete;
  TOperationsRollback& operator=(const TOperationsRollback&) = delete;
  ~TOperationsRollback() {
    for (TypeOpRollback<T>* P : FTranches) std::free(P);
  }

  void push_back(const TypeOpRollback<T>& AOp) {
    if (FTaille == FCapacite) Agrandir();
    (*this)[FTaille] = AOp;
    ++FTaille;
  }
  void pop_back() noexcept { --FTaille; }
  TypeOpRollback<T>& back() noexcept { return (*this)[FTaille - 1]; }
  TypeOpRollback<T>& operator[](size_t AIndice) noexcept {
    return FTranches[AIndice >> CBitsTranche][AIndice & (CTranche - 1)];
  }
  size_t size() const noexcept { return FTaille; }
  size_t capacity() const noexcept { return FCapacite; }
  // Empty, the slices kept.
  void clear() noexcept { FTaille = 0; }
  // Each operation, oldest first.
  template <class F>
  void PourChacune(F&& AFaire) noexcept {
    for (size_t I = 0; I < FTaille; ++I) AFaire((*this)[I]);
  }

 private:
  // Room for one more: the first slice doubled up to CTranche operations, then one more slice.
  void Agrandir() {
    if (FCapacite < CTranche) {
      const size_t LCapacite = FCapacite == 0 ? 16 : FCapacite * 2;
      if (FTranches.empty()) FTranches.reserve(1);
      void* LNouveau = std::realloc(FTranches.empty() ? nullptr : FTranches[0], LCapacite * sizeof(TypeOpRollback<T>));
      if (!LNouveau) throw std::bad_alloc();
      if (FTranches.empty())
        FTranches.push_back(static_cast<TypeOpRollback<T>*>(LNouveau));  // room reserved
      else
        FTranches[0] = static_cast<TypeOpRollback<T>*>(LNouveau);
      FCapacite = LCapacite;
      return;
    }
    FTranches.reserve(FTranches.size() + 1);
    void* LNouveau = std::malloc(CTranche * sizeof(TypeOpRollback<T>));
    if (!LNouveau) throw std::bad_alloc();
    FTranches.push_back(static_cast<TypeOpRollback<T>*>(LNouveau));  // room reserved
    FCapacite += CTranche;
  }

  std::vector<TypeOpRollback<T>*> FTranches;
  size_t FTaille = 0;
  size_t FCapacite = 0;
};

// The undo journal of one collection: its operations in one flat array, oldest first, so that
// recording one is an append to memory already in use rather than an allocation.
template <class T>
class TJournalRollback {
 public:
  // One open level.
  struct TTransaction {
    size_t PrevOp;               // the number of operations when the level began
    std::ptrdiff_t FullBackup;   // the position of the level's full backup, or -1
  };

  TJournalRollback() = default;
  TJournalRollback(const TJournalRollback&) = delete;
  TJournalRollback& operator=(const TJournalRollback&) = delete;
  ~TJournalRollback() { LibererBackups(); }

  TypeOpRollback<T>& Nouvelle(TypeGenreRollback AGenre, Integer APosition) {
    FOps.push_back(TypeOpRollback<T>{AGenre, APosition, {}});
    return FOps.back();
  }
  // Forgets the newest operation, freeing the array of a full backup still held.
  void Abandonner() noexcept {
    TypeOpRollback<T>& Op = FOps.back();
    if (Op.Genre == opRestore) {
      std::free(Op.Tableau);
      --FNbBackups;
    }
    FOps.pop_back();
  }

  // Empty again once no level is open: the full backups' arrays freed, the blocks kept when
  // they are small (a level that recorded many operations does not hold their room).
  bool Vider() noexcept {
    LibererBackups();
    FOps.clear();
    FTransactions.clear();
    FNbBackups = 0;
    return FOps.capacity() <= CCapaciteGardee;
  }
  static constexpr size_t CCapaciteGardee = 256;
  // The arrays of the full backups still held freed (none when no backup is held).
  void LibererBackups() noexcept {
    if (FNbBackups == 0) return;
    FOps.PourChacune([](TypeOpRollback<T>& Op) {
      if (Op.Genre == opRestore) std::free(Op.Tableau);
    });
  }

  Integer FNbBackups = 0;
  TOperationsRollback<T> FOps;
  std::vector<TTransaction> FTransactions;  // innermost last
};

// The items of a collection in one block of the C allocator, grown in place or moved by realloc:
// a large block is moved by remapping its pages, not by copying them into fresh ones. The room
// above the count is left as it is: nothing reads it before writing it.
template <class T>
class TStockageContigu {
 public:
  // The items read by position across the gap, as an array reads them.
  class TVue {
   public:
    TVue(const T* AItems, Integer ATrou, Integer ALongueur) noexcept : FItems(AItems), FTrou(ATrou), FLongueur(ALongueur) {}
    const T& operator[](Integer APos) const noexcept { return FItems[APos + (APos >= FTrou ? FLongueur : 0)]; }
    // The items from APos up to the gap or the end: the array that holds them.
    const T* Suite(Integer APos) const noexcept { return FItems + APos + (APos >= FTrou ? FLongueur : 0); }
    // Where the items stop being contiguous: the gap's position.
    Integer Trou() const noexcept { return FTrou; }

   private:
    const T* FItems;
    Integer FTrou, FLongueur;
  };

  TStockageContigu() = default;
  TStockageContigu(const TStockageContigu&) = delete;
  TStockageContigu& operator=(const TStockageContigu&) = delete;
  ~TStockageContigu() { std::free(FItems); }

  Integer Count() const noexcept { return FCount; }
  Integer Capacity() const noexcept { return FCapacity; }
  T Item(Integer APos) const noexcept { return FItems[Physique(APos)]; }
  void Ecrire(Integer APos, T AValeur) noexcept { FItems[Physique(APos)] = AValeur; }
  TVue Vue() const noexcept { return TVue(FItems, FTrou, FCapacity - FCount); }
  // The items from ADebut up to AFin, copied to ADest.
  void Copier(Integer ADebut, Integer AFin, T* ADest) const noexcept {
    for (Integer I = ADebut; I < AFin; ++I) *ADest++ = Item(I);
  }

  // The items as one array: the gap, if any, closed first.
  T* Elements() const noexcept {
    FermerTrou();
    return FItems;
  }
  void PermettreTrou() noexcept { FAvecTrou = true; }

  // The items made one array (Lacher hands it out).
  void Aplatir() noexcept { FermerTrou(); }
  // The array handed out, the storage empty.
  T* Lacher() noexcept {
    FermerTrou();
    T* R = FItems;
    FItems = nullptr;
    FCount = FCapacity = FTrou = 0;
    return R;
  }
  void Liberer() noexcept { std::free(Lacher()); }
  // An array of ACount items (from Lacher) taken back.
  void Adopter(T* AItems, Integer ACount) noexcept {
    std::free(FItems);
    FItems = AItems;
    FCount = FCapacity = FTrou = ACount;
  }

  // Room for one more item (before a change is recorded: a failed allocation leaves nothing to
  // undo), and for a move (nothing to allocate); before a removal, the item that goes.
  void PreparerInsertion(Integer) { AgrandirSiPlein(); }
  T PreparerSuppression(Integer APos) const noexcept { return Item(APos); }
  void PreparerDeplacement(Integer, Integer) noexcept {}
  void Reserver(Integer ANombre) {
    if (FCapacity < ANombre) Redimensionner(ANombre + 20);
  }
  // After Reserver: no growth.
  void AjouterApresClear(T AValeur) noexcept {
    FItems[FCount++] = AValeur;
    FTrou = FCount;
  }
  // ANombre items at the end, at once.
  void AjouterTous(const T* AItems, Integer ANombre) {
    Reserver(FCount + ANombre);
    FermerTrou();
    if (ANombre > 0) std::memcpy(static_cast<void*>(FItems + FCount), AItems, static_cast<size_t>(ANombre) * sizeof(T));
    FTrou = FCount += ANombre;
  }
  // ANombre items at the end, the I-th of them (from 0) AValeur(I), written in their place.
  template <class F>
  void AjouterCalcules(Integer ANombre, F&& AValeur) {
    Reserver(FCount + ANombre);
    FermerTrou();
    T* const P = FItems + FCount;
    for (Integer I = 0; I < ANombre; ++I) P[I] = AValeur(I);
    FTrou = FCount += std::max<Integer>(ANombre, 0);
  }
  // At the end, after PreparerInsertion: nothing to shift when no gap lies before it.
  void AjouterEnFin(T AValeur) {
    if (FTrou != FCount) {
      InsererBrut(FCount, AValeur);
      return;
    }
    FItems[FCount] = AValeur;
    FTrou = ++FCount;
  }
  // The same when the room is there and no gap lies before the end; false, nothing done,
  // otherwise.
  bool AjouterEnFinSiPlace(T AValeur) noexcept {
    if (FCount == FCapacity || FTrou != FCount) return false;
    FItems[FCount] = AValeur;
    FTrou = ++FCount;
    return true;
  }

  void Redimensionner(Integer ACapacite) {
    FermerTrou();
    if (ACapacite <= 0) {
      std::free(FItems);
      FItems = nullptr;
    } else {
      void* LNouveau = std::realloc(FItems, static_cast<size_t>(ACapacite) * sizeof(T));
      if (!LNouveau) throw std::bad_alloc();
      FItems = static_cast<T*>(LNouveau);
    }
    FCapacity = std::max<Integer>(ACapacite, 0);
    FCount = std::min(FCount, FCapacity);
    FTrou = FCount;
  }

  void InsererBrut(Integer APos, T AValeur) {
    AgrandirSiPlein();
    if (FAvecTrou) {
      DeplacerTrou(APos);
      FItems[APos] = AValeur;
      ++FCount;
      FTrou = APos + 1;
      return;
    }
    std::memmove(static_cast<void*>(FItems + APos + 1), FItems + APos, static_cast<size_t>(FCount - APos) * sizeof(T));
    FItems[APos] = AValeur;
    FTrou = ++FCount;
  }
  T SupprimerBrut(Integer APos) noexcept {
    if (FAvecTrou) {
      DeplacerTrou(APos);
      const Integer P = APos + (FCapacity - FCount);
      const T LValeur = FItems[P];
      FItems[P] = T{};
      --FCount;
      return LValeur;
    }
    T LValeur = FItems[APos];
    std::memmove(static_cast<void*>(FItems + APos), FItems + APos + 1, static_cast<size_t>(FCount - APos - 1) * sizeof(T));
    FTrou = --FCount;
    FItems[FCount] = T{};
    return LValeur;
  }
  void DeplacerBrut(Integer ADe, Integer AVers) {
    // Items between the two places that lie on both sides of the gap: out of its place, then
    // into the new one, the gap going by both. Otherwise they are shifted where they lie.
    if (const Integer LMin = std::min(ADe, AVers); FAvecTrou && LMin < FTrou && FTrou <= std::max(ADe, AVers)) {
      InsererBrut(AVers, SupprimerBrut(ADe));
      return;
    }
    T* const E = FItems + Physique(std::min(ADe, AVers)) - std::min(ADe, AVers);
    const T LValeur = E[ADe];
    if (ADe < AVers)
      std::memmove(static_cast<void*>(E + ADe), E + ADe + 1, static_cast<size_t>(AVers - ADe) * sizeof(T));
    else
      std::memmove(static_cast<void*>(E + AVers + 1), E + AVers, static_cast<size_t>(ADe - AVers) * sizeof(T));
    E[AVers] = LValeur;
  }

 private:
  void AgrandirSiPlein() {
    if (FCount == FCapacity) Redimensionner(FCapacity == 0 ? 20 : FCapacity + FCapacity / 2 + 1);
  }
  // The place of the item at APos: past the gap for those after it.
  Integer Physique(Integer APos) const noexcept { return APos >= FTrou ? APos + (FCapacity - FCount) : APos; }
  // The gap moved to APos, the items between shifted across it.
  void DeplacerTrou(Integer APos) const noexcept {
    const Integer L = FCapacity - FCount;
    if (L > 0) {
      if (APos < FTrou)
        std::memmove(static_cast<void*>(FItems + APos + L), FItems + APos, static_cast<size_t>(FTrou - APos) * sizeof(T));
      else if (APos > FTrou)
        std::memmove(static_cast<void*>(FItems + FTrou), FItems + FTrou + L, static_cast<size_t>(APos - FTrou) * sizeof(T));
    }
    FTrou = APos;
  }
  void FermerTrou() const noexcept {
    if (FTrou != FCount) DeplacerTrou(FCount);
  }

  Integer FCount = 0;
  Integer FCapacity = 0;
  T* FItems = nullptr;
  // The gap's position: the items from there on lie past the free room (FCount: no gap). Moved
  // by reads that want one array, which change no item.
  mutable Integer FTrou = 0;
  bool FAvecTrou = false;
};

// The items of a collection in blocks of at most CTailleBloc items each (one block, grown as an
// array, while the collection is small), with each block's first position: an insertion or a
// removal shifts the items of one block and the positions of those after it, wherever it lands.
// A full block splits in two (a new last block for an item added at the very end); a removal
// merges two neighbours that fit in half a block together, and frees an emptied block. A removal
// moves the shorter side of its block: the items before it one place on (the block then begins
// one place later in its memory, the room left before it taken back when the block needs room at
// its end), or those after it one place back. A read by
// position finds its block from the block of the previous read or its next one, else by a binary
// search over the blocks' first positions. A collection flattened into one array (a full backup)
// comes back as one block of any size, cut into blocks at its first change. Every change counts
// in Version(), so that what a reader derived from the items (a summary of them) knows when it
// no longer holds. The blocks' first positions lie in an array of their own, beside the blocks:
// the shift that follows each change, over every later block, is then a loop over one array of
// integers, which the compiler does several at a time.
template <class T>
class TStockageBlocs {
 public:
  static constexpr Integer CTailleBloc = 512;
  struct TBloc {
    T* FItems;       // its first item
    Integer FCount;
    Integer FCapacite;    // the room from FItems
    Integer FAvant = 0;   // the room before FItems: the memory begins at FItems - FAvant
  };

  // The items read by position, across the blocks.
  class TVue {
   public:
    explicit TVue(const TStockageBlocs* AStockage) noexcept : FStockage(AStockage) {}
    const T& operator[](Integer APos) const noexcept { return FStockage->Ref(APos); }

   private:
    const TStockageBlocs* FStockage;
  };

  TStockageBlocs() = default;
  TStockageBlocs(const TStockageBlocs&) = delete;
  TStockageBlocs& operator=(const TStockageBlocs&) = delete;
  ~TStockageBlocs() { Liberer(); }

  Integer Count() const noexcept { return FCount; }
  Integer Capacity() const noexcept {
    Integer R = 0;
    for (const TBloc& B : FBlocs) R += B.FCapacite;
    return R;
  }
  const T& Ref(Integer APos) const noexcept {
    const auto I = static_cast<size_t>(BlocDe(APos));
    return FBlocs[I].FItems[APos - FDebuts[I]];
  }
  T Item(Integer APos) const noexcept { return Ref(APos); }
  void Ecrire(Integer APos, T AValeur) noexcept {
    ++FVersion;
    const_cast<T&>(Ref(APos)) = AValeur;
  }
  TVue Vue() const noexcept { return TVue(this); }
  void Copier(Integer ADebut, Integer AFin, T* ADest) const noexcept {
    while (ADebut < AFin) {
      const auto I = static_cast<size_t>(BlocDe(ADebut));
      const TBloc& B = FBlocs[I];
      const Integer N = std::min(AFin, FDebuts[I] + B.FCount) - ADebut;
      std::memcpy(static_cast<void*>(ADest), B.FItems + (ADebut - FDebuts[I]), static_cast<size_t>(N) * sizeof(T));
      ADest += N;
      ADebut += N;
    }
  }
  // Every item, changed in place.
  template <class F>
  void Modifier(F&& AChangement) {
    ++FVersion;
    for (TBloc& B : FBlocs)
      for (Integer I = 0; I < B.FCount; ++I) AChangement(B.FItems[I]);
  }

  // The blocks, for searches that go block by block.
  Integer NbBlocs() const noexcept { return static_cast<Integer>(FBlocs.size()); }
  const TBloc& Bloc(Integer AIndice) const noexcept { return FBlocs[static_cast<size_t>(AIndice)]; }
  // The position of the block's first item.
  Integer Debut(Integer AIndice) const noexcept { return FDebuts[static_cast<size_t>(AIndice)]; }
  // A search that went block by block tells which block it reached, so that the reads by
  // position that follow start from it.
  void NoterBloc(Integer AIndice) const noexcept { FDernier = AIndice; }
  // Counts every change of the items or of their blocks.
  uint64_t Version() const noexcept { return FVersion; }
  // The block that holds the item at APos (0 <= APos < Count()).
  Integer BlocDe(Integer APos) const noexcept {
    const auto N = static_cast<Integer>(FBlocs.size());
    const Integer D = FDernier;
    if (D < N && APos >= FDebuts[static_cast<size_t>(D)]) {
      if (APos < FDebuts[static_cast<size_t>(D)] + FBlocs[static_cast<size_t>(D)].FCount) return D;
      if (D + 1 < N && APos < FDebuts[static_cast<size_t>(D) + 1] + FBlocs[static_cast<size_t>(D) + 1].FCount)
        return FDernier = D + 1;
    }
    const auto It = std::upper_bound(FDebuts.begin(), FDebuts.end(), APos);
    return FDernier = static_cast<Integer>(It - FDebuts.begin()) - 1;
  }

  void Aplatir() {
    if (FCount == 0) Liberer();
    if (FBlocs.size() <= 1) return;
    T* L = static_cast<T*>(std::malloc(static_cast<size_t>(FCount) * sizeof(T)));
    if (!L) throw std::bad_alloc();
    Copier(0, FCount, L);
    const Integer N = FCount;
    Liberer();
    Adopter(L, N);
  }
  T* Lacher() noexcept {
    T* R = nullptr;
    if (FBlocs.size() == 1) {
      if (FBlocs[0].FAvant > 0) Reprendre(FBlocs[0]);
      R = FBlocs[0].FItems;
      FBlocs.clear();
      FDebuts.clear();
    }
    Liberer();
    return R;
  }
  void Liberer() noexcept {
    ++FVersion;
    for (TBloc& B : FBlocs) std::free(Memoire(B));
    FBlocs.clear();
    FDebuts.clear();
    FCount = 0;
    FDernier = 0;
  }
  void Adopter(T* AItems, Integer ACount) noexcept {
    Liberer();  // (counts the change)
    if (ACount > 0) {
      // The vectors held this array's block or more when it was handed out: their room is there.
      FBlocs.push_back({AItems, ACount, ACount});
      FDebuts.push_back(0);
      FCount = ACount;
    } else {
      std::free(AItems);
    }
  }

  void PreparerInsertion(Integer APos) { Place(APos); }
  // The item that goes, its block found once (a whole array taken back cut first), so that the
  // removal that follows finds it at once.
  T PreparerSuppression(Integer APos) {
    auto I = static_cast<size_t>(BlocDe(APos));
    if (FBlocs[I].FCapacite > CTailleBloc) [[unlikely]] {
      Couper(static_cast<Integer>(I));
      I = static_cast<size_t>(BlocDe(APos));
    }
    return FBlocs[I].FItems[APos - FDebuts[I]];
  }
  void PreparerDeplacement(Integer ADe, Integer AVers) { Place(AVers <= ADe ? AVers : AVers + 1); }
  void Reserver(Integer ANombre) {
    FBlocs.reserve(static_cast<size_t>(ANombre / CTailleBloc + 1));
    FDebuts.reserve(FBlocs.capacity());
  }
  void AjouterApresClear(T AValeur) { AjouterEnFin(AValeur); }
  // ANombre items at the end, at once: the last block filled, then full new ones.
  void AjouterTous(const T* AItems, Integer ANombre) {
    while (ANombre > 0) {
      const Integer I = Place(FCount);
      TBloc& B = FBlocs[static_cast<size_t>(I)];
      if (B.FCount == 0 && B.FCapacite < CTailleBloc && ANombre > B.FCapacite) {
        // An empty first block: grown to a whole block at once.
        if (B.FAvant > 0) Reprendre(B);
        void* L = std::realloc(B.FItems, static_cast<size_t>(CTailleBloc) * sizeof(T));
        if (!L) throw std::bad_alloc();
        B.FItems = static_cast<T*>(L);
        B.FCapacite = CTailleBloc;
      }
      const Integer N = std::min(ANombre, B.FCapacite - B.FCount);
      std::memcpy(static_cast<void*>(B.FItems + B.FCount), AItems, static_cast<size_t>(N) * sizeof(T));
      B.FCount += N;
      FCount += N;
      AItems += N;
      ANombre -= N;
    }
  }
  void AjouterEnFin(T AValeur) {
    ++FVersion;
    // Room in the last block (a whole array taken back is cut first).
    if (!FBlocs.empty()) {
      TBloc& B = FBlocs.back();
      if (B.FCount < B.FCapacite && B.FCapacite <= CTailleBloc) {
        B.FItems[B.FCount++] = AValeur;
        ++FCount;
        return;
      }
    }
    InsererBrut(FCount, AValeur);
  }

  void InsererBrut(Integer APos, T AValeur) {
    const Integer I = Place(APos);
    TBloc& B = FBlocs[static_cast<size_t>(I)];
    const Integer LDebut = FDebuts[static_cast<size_t>(I)];
    T* const P = B.FItems + (APos - LDebut);
    std::memmove(static_cast<void*>(P + 1), P, static_cast<size_t>(LDebut + B.FCount - APos) * sizeof(T));
    *P = AValeur;
    ++B.FCount;
    Decaler(I + 1, 1);
  }
  T SupprimerBrut(Integer APos) noexcept {
    ++FVersion;
    const Integer I = BlocDe(APos);
    TBloc& B = FBlocs[static_cast<size_t>(I)];
    const Integer LAvant = APos - FDebuts[static_cast<size_t>(I)], LApres = B.FCount - LAvant - 1;
    T* const P = B.FItems + LAvant;
    const T LValeur = *P;
    if (LAvant < LApres) {
      std::memmove(static_cast<void*>(B.FItems + 1), B.FItems, static_cast<size_t>(LAvant) * sizeof(T));
      ++B.FItems;
      ++B.FAvant;
      --B.FCapacite;
    } else {
      std::memmove(static_cast<void*>(P), P + 1, static_cast<size_t>(LApres) * sizeof(T));
    }
    --B.FCount;
    Decaler(I + 1, -1);
    if (B.FCount == 0 && FBlocs.size() > 1) {
      std::free(Memoire(B));
      FBlocs.erase(FBlocs.begin() + I);
      FDebuts.erase(FDebuts.begin() + I);
      FDernier = 0;
    } else if (B.FCount == 0) {
      Reprendre(B);
    } else if (I + 1 < static_cast<Integer>(FBlocs.size())) {
      Fondre(I);
    } else if (I > 0) {
      Fondre(I - 1);
    }
    return LValeur;
  }
  void DeplacerBrut(Integer ADe, Integer AVers) {
    if (ADe == AVers) return;
    ++FVersion;
    // In one block: shifted there. Otherwise inserted first (where it goes once it has left its
    // place), then taken from its place.
    const Integer I = BlocDe(ADe);
    const TBloc& B = FBlocs[static_cast<size_t>(I)];
    const Integer LDebut = FDebuts[static_cast<size_t>(I)];
    if (AVers >= LDebut && AVers < LDebut + B.FCount) {
      T* const E = B.FItems - LDebut;
      const T LValeur = E[ADe];
      if (ADe < AVers)
        std::memmove(static_cast<void*>(E + ADe), E + ADe + 1, static_cast<size_t>(AVers - ADe) * sizeof(T));
      else
        std::memmove(static_cast<void*>(E + AVers + 1), E + AVers, static_cast<size_t>(ADe - AVers) * sizeof(T));
      E[AVers] = LValeur;
      return;
    }
    const T LValeur = Item(ADe);
    if (AVers < ADe) {
      InsererBrut(AVers, LValeur);
      SupprimerBrut(ADe + 1);
    } else {
      InsererBrut(AVers + 1, LValeur);
      SupprimerBrut(ADe);
    }
  }

 private:
  // The block where an item goes in at APos (0 <= APos <= Count()), with room for it: a block
  // larger than CTailleBloc cut first, a full one grown or split. Nothing read changes.
  Integer Place(Integer APos) {
    ++FVersion;
    if (FBlocs.empty()) {
      FDebuts.reserve(1);
      FBlocs.push_back({nullptr, 0, 0});
      FDebuts.push_back(0);
    }
    Integer I = APos == FCount ? static_cast<Integer>(FBlocs.size()) - 1 : BlocDe(APos);
    if (FBlocs[static_cast<size_t>(I)].FCapacite > CTailleBloc) {
      Couper(I);
      I = APos == FCount ? static_cast<Integer>(FBlocs.size()) - 1 : BlocDe(APos);
    }
    TBloc& B = FBlocs[static_cast<size_t>(I)];
    if (B.FCount < B.FCapacite) return I;
    if (B.FAvant > 0) {
      Reprendre(B);
      return I;
    }
    if (B.FCapacite < CTailleBloc) {
      const Integer C = std::min(CTailleBloc, B.FCapacite == 0 ? 20 : B.FCapacite + B.FCapacite / 2 + 1);
      void* L = std::realloc(B.FItems, static_cast<size_t>(C) * sizeof(T));
      if (!L) throw std::bad_alloc();
      B.FItems = static_cast<T*>(L);
      B.FCapacite = C;
      return I;
    }
    // Full: a new block after the last for an item at the very end, else the block's upper half
    // in a new one.
    const Integer LGarde = APos == FCount ? B.FCount : B.FCount / 2;
    NouveauBloc(I + 1, FDebuts[static_cast<size_t>(I)] + LGarde);
    TBloc& LBas = FBlocs[static_cast<size_t>(I)];
    TBloc& LHaut = FBlocs[static_cast<size_t>(I) + 1];
    LHaut.FCount = LBas.FCount - LGarde;
    std::memcpy(static_cast<void*>(LHaut.FItems), LBas.FItems + LGarde, static_cast<size_t>(LHaut.FCount) * sizeof(T));
    LBas.FCount = LGarde;
    FDernier = 0;
    return APos < FDebuts[static_cast<size_t>(I) + 1] ? I : I + 1;
  }
  // An empty block of CTailleBloc items at AIndice, beginning at ADebut.
  void NouveauBloc(Integer AIndice, Integer ADebut) {
    FBlocs.reserve(FBlocs.size() + 1);
    FDebuts.reserve(FBlocs.size() + 1);
    T* L = static_cast<T*>(std::malloc(static_cast<size_t>(CTailleBloc) * sizeof(T)));
    if (!L) throw std::bad_alloc();
    FBlocs.insert(FBlocs.begin() + AIndice, TBloc{L, 0, CTailleBloc});  // room reserved
    FDebuts.insert(FDebuts.begin() + AIndice, ADebut);
  }
  // A block larger than CTailleBloc laid out in blocks three quarters full.
  [[gnu::noinline]] void Couper(Integer AIndice) {
    ++FVersion;
    const TBloc LGrand = FBlocs[static_cast<size_t>(AIndice)];
    const Integer LDebut = FDebuts[static_cast<size_t>(AIndice)];
    constexpr Integer CPlein = CTailleBloc * 3 / 4;
    const Integer N = (LGrand.FCount + CPlein - 1) / CPlein;
    std::vector<TBloc> LNouveaux;
    LNouveaux.reserve(static_cast<size_t>(N));
    FBlocs.reserve(FBlocs.size() + static_cast<size_t>(N));
    FDebuts.reserve(FBlocs.size() + static_cast<size_t>(N));
    try {
      for (Integer K = 0; K < N; ++K) {
        T* L = static_cast<T*>(std::malloc(static_cast<size_t>(CTailleBloc) * sizeof(T)));
        if (!L) throw std::bad_alloc();
        const Integer D = K * CPlein, C = std::min(CPlein, LGrand.FCount - D);
        std::memcpy(static_cast<void*>(L), LGrand.FItems + D, static_cast<size_t>(C) * sizeof(T));
        LNouveaux.push_back({L, C, CTailleBloc});
      }
    } catch (...) {
      for (TBloc& B : LNouveaux) std::free(B.FItems);
      throw;
    }
    std::free(Memoire(LGrand));
    FBlocs.erase(FBlocs.begin() + AIndice);
    FBlocs.insert(FBlocs.begin() + AIndice, LNouveaux.begin(), LNouveaux.end());  // room reserved
    FDebuts.erase(FDebuts.begin() + AIndice);
    FDebuts.insert(FDebuts.begin() + AIndice, static_cast<size_t>(N), 0);
    for (Integer K = 0; K < N; ++K) FDebuts[static_cast<size_t>(AIndice + K)] = LDebut + K * CPlein;
    FDernier = 0;
  }
  // Blocks AIndice and AIndice + 1 made one when they fit in half a block (without allocating).
  void Fondre(Integer AIndice) noexcept {
    TBloc& A = FBlocs[static_cast<size_t>(AIndice)];
    const TBloc& B = FBlocs[static_cast<size_t>(AIndice) + 1];
    const Integer N = A.FCount + B.FCount;
    if (N > CTailleBloc / 2 || N > A.FCapacite) return;
    std::memcpy(static_cast<void*>(A.FItems + A.FCount), B.FItems, static_cast<size_t>(B.FCount) * sizeof(T));
    A.FCount = N;
    std::free(Memoire(B));
    FBlocs.erase(FBlocs.begin() + AIndice + 1);
    FDebuts.erase(FDebuts.begin() + AIndice + 1);
    FDernier = 0;
  }
  // The block's memory, as allocated.
  static T* Memoire(const TBloc& B) noexcept { return B.FItems - B.FAvant; }
  // The room before the block's first item taken back at its end: its items moved to the
  // beginning of its memory.
  static void Reprendre(TBloc& B) noexcept {
    T* const L = Memoire(B);
    if (B.FCount > 0) std::memmove(static_cast<void*>(L), B.FItems, static_cast<size_t>(B.FCount) * sizeof(T));
    B.FItems = L;
    B.FCapacite += B.FAvant;
    B.FAvant = 0;
  }
  void Decaler(Integer ADe, Integer ADelta) noexcept {
    FCount += ADelta;
    Integer* const D = FDebuts.data();
    for (size_t I = static_cast<size_t>(ADe), N = FDebuts.size(); I < N; ++I) D[I] += ADelta;
  }

  std::vector<TBloc> FBlocs;
  std::vector<Integer> FDebuts;  // each block's first position
  Integer FCount = 0;
  mutable Integer FDernier = 0;  // the block of the last read
  uint64_t FVersion = 0;
};

template <class T, class TStockage = TStockageContigu<T>>
class TCollection_Transactionnelle {
  static_assert(std::is_trivially_copyable_v<T>, "items are cardinals or references");

 public:
  using TVue = typename TStockage::TVue;
  // Reads the live collection by position, as a for-in loop does.
  class TIterateur {
   public:
    TIterateur(const TCollection_Transactionnelle* AColl, Integer APos) : FColl(AColl), FPos(APos) {}
    T operator*() const { return FColl->Item(FPos); }
    TIterateur& operator++() {
      ++FPos;
      return *this;
    }
    bool operator!=(const TIterateur& A) const { return FPos < FColl->Count() && FPos != A.FPos; }

   private:
    const TCollection_Transactionnelle* FColl;
    Integer FPos;
  };

  TCollection_Transactionnelle() = default;
  TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
  TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;
  virtual ~TCollection_Transactionnelle() = default;

  Integer Count() const noexcept { return FStockage.Count(); }
  Integer Capacity() const noexcept { return FStockage.Capacity(); }
  T operator[](Integer APos) const {
    VerifierPosition(APos);
    return Item(APos);
  }
  // The item at APos, unchecked.
  T Item(Integer APos) const noexcept { return FStockage.Item(APos); }
  TVue Vue() const noexcept { return FStockage.Vue(); }
  TIterateur begin() const { return TIterateur(this, 0); }
  TIterateur end() const { return TIterateur(this, Count()); }

  // The items, copied.
  std::vector<T> Items() const {
    std::vector<T> R(static_cast<size_t>(Count()));
    FStockage.Copier(0, Count(), R.data());
    return R;
  }
  bool IsEqual(TTableauOuvert<T> ATableau) const {
    if (ATableau.size() != static_cast<size_t>(Count())) return false;
    for (Integer I = 0; I < Count(); ++I)
      if (!(ATableau.begin()[I] == Item(I))) return false;
    return true;
  }

  // Empties the collection; inside a level, the first clear keeps the items for a rollback.
  void Clear() {
    if (Enregistre()) {
      FStockage.Aplatir();
      TypeOpRollback<T>& LBackup = FJournal->Nouvelle(opRestore, Count());
      LBackup.Tableau = FStockage.Lacher();
      FJournal->FTransactions.back().FullBackup = static_cast<std::ptrdiff_t>(FJournal->FOps.size()) - 1;
      ++FJournal->FNbBackups;
    } else {
      FStockage.Liberer();
    }
  }

  // Storage of exactly ALongueur items; the items above it are deleted.
  void Grow(Integer ALongueur) {
    if (ALongueur < 0) LeverErreurEtendue();
    while (Count() > ALongueur) Delete(Count() - 1);
    FStockage.Redimensionner(ALongueur);
  }

  // Deletes and returns the item at APos.
  T Delete(Integer APos) {
    VerifierPosition(APos);
    const T LValeur = FStockage.PreparerSuppression(APos);
    if (Enregistre()) Enregistrer(opInsert, APos).Valeur = LValeur;
    FStockage.SupprimerBrut(APos);
    return LValeur;
  }

  // Levels. A level opened costs nothing until the collection changes in it: the levels opened
  // since the last change wait as a count and join the journal together at the next change
  // (their start is the same), or are closed without ever having been recorded.
  void InitTrans() noexcept { ++FNiveauxDifferes; }
  void Commit() {
    if (FNiveauxDifferes > 0) {
      --FNiveauxDifferes;
      return;
    }
    if (!FJournal || FJournal->FTransactions.empty()) return;
    if (FJournal->FTransactions.size() == 1) {
      if (!FJournal->Vider()) FJournal.reset();  // nothing can be undone any more
      return;
    }
    auto& LNiveau = FJournal->FTransactions.back();
    if (LNiveau.FullBackup >= 0) {
      auto& LExterieur = FJournal->FTransactions[FJournal->FTransactions.size() - 2];
      if (LExterieur.FullBackup < 0) {
        LExterieur.FullBackup = LNiveau.FullBackup;
      } else {
        TypeOpRollback<T>& LBackup = FJournal->FOps[static_cast<size_t>(LNiveau.FullBackup)];
        std::free(LBackup.Tableau);
        LBackup.Genre = opAbandonne;
        --FJournal->FNbBackups;
      }
    }
    FJournal->FTransactions.pop_back();
  }
  void Rollback() {
    if (FNiveauxDifferes > 0) {
      --FNiveauxDifferes;
      return;
    }
    if (!FJournal || FJournal->FTransactions.empty()) return;
    // Undo steps are not recorded.
    std::unique_ptr<TJournalRollback<T>> J = std::move(FJournal);
    auto& LNiveau = J->FTransactions.back();
    if (LNiveau.FullBackup >= 0) {
      // What followed the clear is covered by the full backup.
      while (J->FOps.size() > static_cast<size_t>(LNiveau.FullBackup) + 1) J->Abandonner();
    }
    while (J->FOps.size() > LNiveau.PrevOp) {
      TypeOpRollback<T>& Op = J->FOps.back();
      switch (Op.Genre) {
        case opRestore:
          FStockage.Adopter(Op.Tableau, Op.Position);
          Op.Genre = opAbandonne;
          LNiveau.FullBackup = -1;
          --J->FNbBackups;
          break;
        case opAbandonne:
          break;
        default:
          AnnulerOperation(Op);
      }
      J->FOps.pop_back();
    }
    J->FTransactions.pop_back();
    if (!J->FTransactions.empty() || J->Vider()) FJournal = std::move(J);
  }
  // Open levels.
  Integer NiveauTransaction() const noexcept {
    return (FJournal ? static_cast<Integer>(FJournal->FTransactions.size()) : 0) + FNiveauxDifferes;
  }
  // Undo operations held (for checks).
  Integer NbOperations() const noexcept { return FJournal ? static_cast<Integer>(FJournal->FOps.size()) : 0; }

 protected:
  // Undoes one operation (opInsert, opDel, opMove, opSet).
  virtual void AnnulerOperation(const TypeOpRollback<T>& AOp) {
    switch (AOp.Genre) {
      case opInsert:
        FStockage.InsererBrut(AOp.Position, AOp.Valeur);
        break;
      case opDel:
        FStockage.SupprimerBrut(AOp.Position);
        break;
      case opMove:
        FStockage.DeplacerBrut(AOp.Position, AOp.Source);
        break;
      case opSet:
        FStockage.Ecrire(AOp.Position, AOp.Valeur);
        break;
      default:
        break;
    }
  }

  // Journaled changes. The room is made before the record: a failed allocation leaves nothing
  // to undo.
  void Inserer(Integer APos, T AValeur) {
    if (APos < 0 || APos > Count()) LeverErreurEtendue();
    FStockage.PreparerInsertion(APos);
    if (Enregistre()) Enregistrer(opDel, APos);
    FStockage.InsererBrut(APos, AValeur);
  }
  void AjouterEnFin(T AValeur) {
    FStockage.PreparerInsertion(Count());
    if (Enregistre()) Enregistrer(opDel, Count());
    FStockage.AjouterEnFin(AValeur);
  }
  // AjouterEnFin where it is called for each item of a loop: the usual case (room at the end,
  // no level to record) inline, the others by AjouterEnFin (a storage in one array).
  void AjouterEnFinCourant(T AValeur) {
    if (FNiveauxDifferes == 0 && (!FJournal || FJournal->FTransactions.empty()) && FStockage.AjouterEnFinSiPlace(AValeur))
      return;
    AjouterEnFin(AValeur);
  }
  void Deplacer(Integer ADe, Integer AVers) {
    VerifierPosition(ADe);
    VerifierPosition(AVers);
    if (ADe == AVers) return;
    FStockage.PreparerDeplacement(ADe, AVers);
    if (Enregistre()) Enregistrer(opMove, AVers).Source = ADe;
    FStockage.DeplacerBrut(ADe, AVers);
  }
  void Ecraser(Integer APos, T AValeur) {
    VerifierPosition(APos);
    if (Enregistre()) Enregistrer(opSet, APos).Valeur = Item(APos);
    FStockage.Ecrire(APos, AValeur);
  }
  // Room for ANombre items at least (Assign).
  void Reserver(Integer ANombre) { FStockage.Reserver(ANombre); }
  // Appends without recording: only after a Clear, which covers it (Assign), and Reserver.
  void AjouterApresClear(T AValeur) { FStockage.AjouterApresClear(AValeur); }
  // The same, ANombre items at once (no Reserver needed).
  void AjouterTousApresClear(const T* AItems, Integer ANombre) { FStockage.AjouterTous(AItems, ANombre); }
  // The same, the I-th item (from 0) AValeur(I), written in its place (a storage in one array).
  template <class F>
  void AjouterCalculesApresClear(Integer ANombre, F&& AValeur) {
    FStockage.AjouterCalcules(ANombre, std::forward<F>(AValeur));
  }

  // The items as one array: the gap, if any, closed first (a storage in one array).
  const T* Elements() const noexcept { return FStockage.Elements(); }
  // The items, changed in place without recording (for a subclass, while no level is open).
  T* ElementsModifiables() noexcept { return FStockage.Elements(); }
  // Changes keep the free room where they happen (see above); for a collection read through
  // Item and Vue.
  void PermettreTrou() noexcept { FStockage.PermettreTrou(); }
  TStockage& Stockage() noexcept { return FStockage; }
  const TStockage& Stockage() const noexcept { return FStockage; }

  void VerifierPosition(Integer APos) const {
    if (APos < 0 || APos >= Count()) LeverErreurEtendue();
  }

 private:
  // Asked before each change: the levels waiting join the journal first.
  bool Enregistre() {
    if (FNiveauxDifferes > 0) [[unlikely]]
      OuvrirNiveauxDifferes();
    return FJournal && !FJournal->FTransactions.empty() && FJournal->FTransactions.back().FullBackup < 0;
  }
  // The waiting levels all begin where the collection stands: a failure part way leaves those
  // recorded and the others waiting, as before. Kept out of line, so that the check before each
  // change stays small enough to be inlined.
  [[gnu::noinline]] void OuvrirNiveauxDifferes() {
    if (!FJournal) FJournal = std::make_unique<TJournalRollback<T>>();
    for (; FNiveauxDifferes > 0; --FNiveauxDifferes) FJournal->FTransactions.push_back({FJournal->FOps.size(), -1});
  }
  TypeOpRollback<T>& Enregistrer(TypeGenreRollback AGenre, Integer APos) { return FJournal->Nouvelle(AGenre, APos); }

  TStockage FStockage;
  std::unique_ptr<TJournalRollback<T>> FJournal;  // none outside recorded levels
  // The innermost levels, opened since the last change and not recorded yet.
  Integer FNiveauxDifferes = 0;
};

// The collections of cardinals.
class TCollection_Transactionnelle_Cardinal : public TCollection_Transactionnelle<Cardinal> {
 public:
  // Removes the value; true when something was removed.
  virtual bool Remove(Cardinal AValeur) = 0;
};

// A list of cardinals.
class TListe_Transactionnelle : public TCollection_Transactionnelle_Cardinal {
 public:
  // Appends; returns the new item's position.
  Integer Append(Cardinal AValeur) {
    AjouterEnFin(AValeur);
    return Count() - 1;
  }
  void Insert(Integer APos, Cardinal AValeur) { Inserer(APos, AValeur); }
  void MovePos(Integer APos1, Integer APos2) { Deplacer(APos1, APos2); }
  void Put(Integer APos, Cardinal AValeur) { Ecraser(APos, AValeur); }
  bool Contains(Cardinal AValeur) const;  // linear
  // Removes every occurrence; returns how many.
  Integer RemoveAll(Cardinal AValeur);
  bool Remove(Cardinal AValeur) override { return RemoveAll(AValeur) > 0; }
  void Assign(TTableauOuvert<Cardinal> AValeurs);
};

// A set of cardinals, ascending by unsigned value, without duplicates.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal {
 public:
  // Removals and additions in ascending order (a table's articles deleted one after another, a
  // pending set that no search has merged yet) shift only the values between them.
  TEnsemble_Transactionnel() noexcept { PermettreTrou(); }
  // True when added (false when already there).
  bool Add(Cardinal AValeur);
  bool Contains(Cardinal AValeur) const { return Find(AValeur) >= 0; }
  // The value's position, or -(insertion position + 1) when absent.
  Integer Find(Cardinal AValeur) const;
  // The same, the value looked for from position ADepuis onwards, among the values that lie
  // next to it in memory (up to the gap or the end), in runs that double; a value a few places
  // after ADepuis costs a few reads. A value before ADepuis or past those, or ADepuis outside the
  // set, by Find.
  Integer FindDepuis(Cardinal AValeur, Integer ADepuis) const;
  bool Remove(Cardinal AValeur) override;
  // Clears, then takes the ascending values (equal neighbours kept once); ERangeError on a
  // descending pair, before anything changes.
  void AssignSorted(TTableauOuvert<Cardinal> AValeurs);
  // Clears, then takes every value from APremier to ADernier (none when ADernier < APremier).
  void AssignIntervalle(Cardinal APremier, Cardinal ADernier);
};

}  // namespace qv
