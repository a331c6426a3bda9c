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
// Storage: the first insertion allocates 20 items; a full array grows by half plus one.
// Positions outside the collection raise ERangeError.
//
// A collection may keep its free room as a gap where it was last changed (PermettreTrou): an
// insertion or a deletion then moves only the items between the gap and its position, so that
// changes close to one another (deletions in the list's order) no longer shift the whole tail
// each. Its reads go through Item and Vue; Elements closes the gap (the free room back at the
// end) before it hands the items out as one array.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <memory>
#include <type_traits>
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

// The operations of a journal, oldest first, in one block of the C allocator that doubles by
// realloc: a large journal is moved by remapping its pages, not by copying them into fresh ones
// (a transaction creating many articles records one operation per article and per index).
template <class T>
class TOperationsRollback {
  static_assert(std::is_trivially_copyable_v<TypeOpRollback<T>>);

 public:
  TOperationsRollback() = default;
  TOperationsRollback(const TOperationsRollback&) = delete;
  TOperationsRollback& operator=(const TOperationsRollback&) = delete;
  ~TOperationsRollback() { std::free(FOps); }

  void push_back(const TypeOpRollback<T>& AOp) {
    if (FTaille == FCapacite) {
      const size_t LCapacite = FCapacite == 0 ? 16 : FCapacite * 2;
      void* LNouveau = std::realloc(FOps, LCapacite * sizeof(TypeOpRollback<T>));
      if (!LNouveau) throw std::bad_alloc();
      FOps = static_cast<TypeOpRollback<T>*>(LNouveau);
      FCapacite = LCapacite;
    }
    FOps[FTaille++] = AOp;
  }
  void pop_back() noexcept { --FTaille; }
  TypeOpRollback<T>& back() noexcept { return FOps[FTaille - 1]; }
  TypeOpRollback<T>& operator[](size_t AIndice) noexcept { return FOps[AIndice]; }
  size_t size() const noexcept { return FTaille; }
  size_t capacity() const noexcept { return FCapacite; }
  // Empty, the block kept.
  void clear() noexcept { FTaille = 0; }
  TypeOpRollback<T>* begin() noexcept { return FOps; }
  TypeOpRollback<T>* end() noexcept { return FOps + FTaille; }

 private:
  TypeOpRollback<T>* FOps = nullptr;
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
  ~TJournalRollback() {
    for (TypeOpRollback<T>& Op : FOps)
      if (Op.Genre == opRestore) std::free(Op.Tableau);
  }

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
    for (TypeOpRollback<T>& Op : FOps)
      if (Op.Genre == opRestore) std::free(Op.Tableau);
    FOps.clear();
    FTransactions.clear();
    FNbBackups = 0;
    return FOps.capacity() <= CCapaciteGardee;
  }
  static constexpr size_t CCapaciteGardee = 256;

  Integer FNbBackups = 0;
  TOperationsRollback<T> FOps;
  std::vector<TTransaction> FTransactions;  // innermost last
};

template <class T>
class TCollection_Transactionnelle {
  static_assert(std::is_trivially_copyable_v<T>, "items are cardinals or references");

 public:
  // Reads the live collection by position, as a for-in loop does.
  class TIterateur {
   public:
    TIterateur(const TCollection_Transactionnelle* AColl, Integer APos) : FColl(AColl), FPos(APos) {}
    T operator*() const { return FColl->Item(FPos); }
    TIterateur& operator++() {
      ++FPos;
      return *this;
    }
    bool operator!=(const TIterateur& A) const { return FPos < FColl->FCount && FPos != A.FPos; }

   private:
    const TCollection_Transactionnelle* FColl;
    Integer FPos;
  };

  TCollection_Transactionnelle() = default;
  TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
  TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;
  virtual ~TCollection_Transactionnelle() { std::free(FItems); }

  Integer Count() const noexcept { return FCount; }
  Integer Capacity() const noexcept { return FCapacity; }
  T operator[](Integer APos) const {
    VerifierPosition(APos);
    return Item(APos);
  }
  // The item at APos, unchecked.
  T Item(Integer APos) const noexcept { return FItems[Physique(APos)]; }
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
  TVue Vue() const noexcept { return TVue(FItems, FTrou, FCapacity - FCount); }
  TIterateur begin() const { return TIterateur(this, 0); }
  TIterateur end() const { return TIterateur(this, FCount); }

  // The items, copied.
  std::vector<T> Items() const {
    const T* E = Elements();
    return std::vector<T>(E, E + FCount);
  }
  bool IsEqual(TTableauOuvert<T> ATableau) const {
    return ATableau.size() == static_cast<size_t>(FCount) && std::equal(ATableau.begin(), ATableau.end(), Elements());
  }

  // Empties the collection; inside a level, the first clear keeps the items for a rollback.
  void Clear() {
    FermerTrou();
    if (Enregistre()) {
      FJournal->Nouvelle(opRestore, FCount).Tableau = FItems;
      FJournal->FTransactions.back().FullBackup = static_cast<std::ptrdiff_t>(FJournal->FOps.size()) - 1;
      ++FJournal->FNbBackups;
    } else {
      std::free(FItems);
    }
    FItems = nullptr;
    FCount = 0;
    FCapacity = 0;
    FTrou = 0;
  }

  // Storage of exactly ALongueur items; the items above it are deleted.
  void Grow(Integer ALongueur) {
    if (ALongueur < 0) LeverErreurEtendue();
    while (FCount > ALongueur) Delete(FCount - 1);
    Redimensionner(ALongueur);
  }

  // Deletes and returns the item at APos.
  T Delete(Integer APos) {
    VerifierPosition(APos);
    if (Enregistre()) Enregistrer(opInsert, APos).Valeur = Item(APos);
    return SupprimerBrut(APos);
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
          std::free(FItems);
          FItems = Op.Tableau;
          FCount = FCapacity = FTrou = Op.Position;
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
        InsererBrut(AOp.Position, AOp.Valeur);
        break;
      case opDel:
        SupprimerBrut(AOp.Position);
        break;
      case opMove:
        DeplacerBrut(AOp.Position, AOp.Source);
        break;
      case opSet:
        FItems[Physique(AOp.Position)] = AOp.Valeur;
        break;
      default:
        break;
    }
  }

  // Journaled changes.
  void Inserer(Integer APos, T AValeur) {
    if (APos < 0 || APos > FCount) LeverErreurEtendue();
    AgrandirSiPlein();  // before the record: a failed allocation leaves nothing to undo
    if (Enregistre()) Enregistrer(opDel, APos);
    InsererBrut(APos, AValeur);
  }
  // Inserer at the end: no position to check, and nothing to shift when no gap lies before it.
  void AjouterEnFin(T AValeur) {
    AgrandirSiPlein();
    if (Enregistre()) Enregistrer(opDel, FCount);
    if (FTrou != FCount) {
      InsererBrut(FCount, AValeur);
      return;
    }
    FItems[FCount] = AValeur;
    FTrou = ++FCount;
  }
  void Deplacer(Integer ADe, Integer AVers) {
    VerifierPosition(ADe);
    VerifierPosition(AVers);
    if (ADe == AVers) return;
    if (Enregistre()) Enregistrer(opMove, AVers).Source = ADe;
    DeplacerBrut(ADe, AVers);
  }
  void Ecraser(Integer APos, T AValeur) {
    VerifierPosition(APos);
    if (Enregistre()) Enregistrer(opSet, APos).Valeur = Item(APos);
    FItems[Physique(APos)] = AValeur;
  }
  // Room for ANombre items at least (Assign).
  void Reserver(Integer ANombre) {
    if (FCapacity < ANombre) Redimensionner(ANombre + 20);
  }
  // Appends without recording: only after a Clear, which covers it (Assign).
  void AjouterApresClear(T AValeur) {
    FItems[FCount++] = AValeur;
    FTrou = FCount;
  }

  // The items as one array: the gap, if any, closed first.
  const T* Elements() const noexcept {
    FermerTrou();
    return FItems;
  }
  // The items, changed in place without recording (for a subclass, while no level is open).
  T* ElementsModifiables() noexcept {
    FermerTrou();
    return FItems;
  }
  // Changes keep the free room where they happen (see above); for a collection read through
  // Item and Vue.
  void PermettreTrou() noexcept { FAvecTrou = true; }

  void VerifierPosition(Integer APos) const {
    if (APos < 0 || APos >= FCount) LeverErreurEtendue();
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

  // The items live in a block of the C allocator, grown in place or moved by realloc: a large
  // block is moved by remapping its pages, not by copying them into fresh ones. The room above
  // the count is left as it is: nothing reads it before writing it.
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
  T SupprimerBrut(Integer APos) {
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

  Integer FCount = 0;
  Integer FCapacity = 0;
  T* FItems = nullptr;
  // The gap's position: the items from there on lie past the free room (FCount: no gap). Moved
  // by reads that want one array, which change no item.
  mutable Integer FTrou = 0;
  bool FAvecTrou = false;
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
  bool Remove(Cardinal AValeur) override;
  // Clears, then takes the ascending values (equal neighbours kept once); ERangeError on a
  // descending pair, before anything changes.
  void AssignSorted(TTableauOuvert<Cardinal> AValeurs);
};

}  // namespace qv
