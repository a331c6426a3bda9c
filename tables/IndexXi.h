// Indexes: orders of the articles of one table, searched by key, by rank and by number.
//
// Every table has its creation-order index (TIndexCreation_): its articles by number, computed
// from the table's free numbers, with no storage of its own. Tables declare comparison indexes
// (TIndexComparaison_, typed TIndexComparaison<T>) in their constructors, from field names
// (tables/ChampsRTTI.h), unique or not, optionally restricted by a Boolean field or by a filter
// operation of the table that gives each record its mode:
//
//   FIndexNom = CreerIndex(false, {u"Nom", u"!DateNaissance"});
//   FIndexActifs = CreerIndexFiltre(true, {u"Code"}, u"Actif");
//   FIndexInitiaux = CreerIndexFiltre({u"Libelle"}, &TXiLieux_Base::FiltreInitiaux);
//
// A comparison index is a hook of its table, registered last: it learns of the articles created
// after it, is asked before each change (a unique index refuses a duplicate key, all key fields
// compared) and told after it, and follows the table's transaction levels.
//
// Order: by key (descending fields reversed), then by indexing mode (unique before non-unique),
// then by article number; two entries are never equal. Ranks count from 1.
//
// Storage: the sorted list holds at position r-1 the entry of the article of rank r: its number
// and its key in byte form (below), so that searching and sorting compare bytes held by the
// index instead of reading the articles. Non-unique articles created or moved wait in a pending
// set and are merged in one sorted pass before the next read (any rank, number, count, list,
// search or traversal step), so that filling a table is not quadratic. While the table loads
// (a base read, outside any level), the entries of articles created unique wait unsorted beside
// the list, each key checked against the list and against those waiting (a duplicate is refused
// at its creation, as always): while the keys come in ascending order, against the last one
// only; from the first key out of order, by a hash of its bytes. They are sorted (unless they
// came in order) and laid into the list at once when the loading ends or before anything else
// reads or changes the index. An
// index whose indexed articles are all non-unique, on a table that loads from nothing, is not
// told of the creations at all while it loads outside any level: every article the table holds
// waits, and the index takes their numbers (those its filter indexes) in one pass when the
// loading ends, before it is read, a level opens on it or an article changes its key or goes.
// A unique index on one field of 4 bytes, on a table that loads from nothing, is not told of the
// creations either while their keys come in strictly ascending order (THookXi::CleCroissante):
// the table checks each key against the last one itself, and the index takes the articles, in
// number order, at the same moments or at the first key out of order.
// Searches by key and number-to-rank lookups are binary searches; a rank cache makes
// consecutive number-to-rank lookups constant time.
//
// Byte form of a key: the leading key fields whose comparer has one, each in turn: integers
// big-endian (the sign bit flipped for signed ones), texts as their collation key
// (core/base/Collation.h: ICU's key for the comparer's French collation and sensitivity, so the order
// is exactly the comparer's), a ciphered login as the collation key of its deciphered text
// (computed once per entry and per key searched, kept in memory with the entry only), a
// descending field's bytes inverted. The bytes' unsigned order is
// the comparer's order on those fields, and equal bytes mean equal fields; each field's bytes
// end where its own rules say, so the form of a record's first n fields begins the form of all
// of them. An entry holds the first 8 bytes inline and the whole form in the index's key store
// when it is longer. Fields after the first one without byte form (a tolerant real, a comparer
// of the table's own), and indexes ordered by a comparison function, are compared on the
// articles' contents as before, once the bytes are equal.
//
// With the library option xi.verifindexes, the sorted list checks its order after each merge,
// insertion and move, and raises at the first fault.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"
#include "tables/ChampsRTTI.h"
#include "tables/XiObj.h"

namespace qv {

enum TypeModeIndexation : Byte {
  modeNonIndexe = 0,  // the article is not in this index
  modeUnique = 1,
  modeNonUnique = 2
};

// The indexing mode of a record, with its data.
using TFonctionModeIndexation = TypeModeIndexation (*)(void* ADonnees, const void* AEnregistrement);
// The order of two records on their first ALevel key fields (0: all), negative, 0 or positive.
using TFonctionComparaison = std::function<Integer(const void* A, const void* B, Integer ALevel)>;

// The indexing modes of an unfiltered index.
class TAuxDeclIndex : public TClasseNonInstanciable {
 public:
  static TypeModeIndexation DeclIndexUnique(void*, const void*) noexcept { return modeUnique; }
  static TypeModeIndexation DeclIndexNonUnique(void*, const void*) noexcept { return modeNonUnique; }
};

// The filter of a filtered index, owned by the index; the index's mode function reads it as its
// data.
class TFiltreIndex {
 public:
  TFiltreIndex() = default;
  TFiltreIndex(const TFiltreIndex&) = delete;
  TFiltreIndex& operator=(const TFiltreIndex&) = delete;
  virtual ~TFiltreIndex() = default;
  // Some article can be indexed as unique.
  virtual bool EstUnique() const noexcept = 0;
  // The one mode of every indexed article when the filter gives only one; else modeNonIndexe.
  virtual TypeModeIndexation ModeConstant() const noexcept = 0;
};

// The filter of an index restricted by a Boolean field.
class TFiltreChampBool : public TFiltreIndex {
 public:
  TFiltreChampBool(size_t AOffset, TypeModeIndexation APourFaux, TypeModeIndexation APourVrai)
      : FOffset(AOffset), FVals{APourFaux, APourVrai} {}

  bool EstUnique() const noexcept override { return FVals[0] == modeUnique || FVals[1] == modeUnique; }
  TypeModeIndexation ModeConstant() const noexcept override {
    const TypeModeIndexation F = FVals[0], V = FVals[1];
    if (F == modeNonIndexe || F == V) return V;
    return V == modeNonIndexe ? F : modeNonIndexe;
  }

  // The mode chosen by the low seven bits of the field's byte (any of them set is true).
  TypeModeIndexation Filtrer(const void* AEnregistrement) const noexcept {
    const Byte B = *(static_cast<const Byte*>(AEnregistrement) + FOffset);
    return FVals[(B & 0x7F) != 0 ? 1 : 0];
  }
  static TypeModeIndexation Mode(void* ADonnees, const void* AEnregistrement) noexcept {
    return static_cast<const TFiltreChampBool*>(ADonnees)->Filtrer(AEnregistrement);
  }

  size_t FOffset;
  TypeModeIndexation FVals[2];
};

// The filter of an index whose mode an operation of the table answers for each record of type T
// (any callable (const T&) -> TypeModeIndexation). Such a filter answers modeUnique to index a
// record and modeNonIndexe to leave it out; the index reads the mode of each article it compares
// on equal keys, so a filter that also answers modeNonUnique stays correct.
template <class T, class TFonction>
class TFiltreOperation : public TFiltreIndex {
 public:
  explicit TFiltreOperation(TFonction AFonction) : FFonction(std::move(AFonction)) {}

  bool EstUnique() const noexcept override { return true; }
  TypeModeIndexation ModeConstant() const noexcept override { return modeNonIndexe; }
  static TypeModeIndexation Mode(void* ADonnees, const void* AEnregistrement) {
    return static_cast<TFiltreOperation*>(ADonnees)->FFonction(*static_cast<const T*>(AEnregistrement));
  }

 private:
  TFonction FFonction;
};

namespace detail {
// The filter on the Boolean field named: the mode for the indexed value, modeNonIndexe for the
// other. An unknown field, or a field that is not one byte, raises EExceptionErreurCreationIndex.
std::unique_ptr<TFiltreChampBool> CreerFiltreChampBool(const TInfosChamps& AInfos, StringView AChamp,
                                                       TypeModeIndexation AMode, bool ASurFaux);
}  // namespace detail

class TIndexXi : public THookXi {
  QV_CLASSE(TIndexXi)
 public:
  explicit TIndexXi(TXi_* AXi) : THookXi(AXi) {}
  // Frees the comparison data.
  ~TIndexXi() override;

  // The index's order of two records on their first ALevel key fields (0: all); 0 for an index
  // without comparison.
  Integer Comparer(const void* A, const void* B, Integer ALevel) const {
    if (FComparateur) return FComparateur->ComparerArticles(A, B, ALevel);
    return FComparaison ? FComparaison(A, B, ALevel) : 0;
  }
  bool AvecComparaison() const noexcept { return FComparateur || FComparaison; }
  const TComparateurChamps* Comparateur() const noexcept { return FComparateur.get(); }

  // One step of a traversal: the number becomes 0 at the end.
  virtual void Suivant(Integer& ARang, Cardinal& ANumero) = 0;
  // The article at that rank (from 1); 0 outside 1..count.
  virtual Cardinal NumeroDeRang(Integer ARang) = 0;
  // The article's rank; 0 when it is not in the index.
  virtual Integer RangDeNumero(Cardinal ANumero) = 0;
  // The numbers in index order.
  virtual TCardinalDynArray ListeNumeros() = 0;
  virtual Integer NombreArticles() = 0;

  std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }

  // The class name, and a blank and the comparator's text form when it has one.
  virtual String ToString() const;

 protected:
  std::unique_ptr<TComparateurChamps> FComparateur;
  TFonctionComparaison FComparaison;
};

// The number order of a table. It is not a hook of its table.
class TIndexCreation_ : public TIndexXi {
  QV_CLASSE(TIndexCreation_)
 public:
  explicit TIndexCreation_(TXi_* AXi) : TIndexXi(AXi) {}

  void Suivant(Integer& ARang, Cardinal& ANumero) override;
  Cardinal NumeroDeRang(Integer ARang) override;
  Integer RangDeNumero(Cardinal ANumero) override;
  TCardinalDynArray ListeNumeros() override { return FXi->ListeNumeros(); }
  Integer NombreArticles() override { return static_cast<Integer>(FXi->NombreArticles()); }

  void AnnulerTransaction(TObjIntf*) override {}
  void ValiderTransaction(TObjIntf*) override {}
};

// The articles found by a key, as objects.
using TArrayArticles_ = std::vector<const TArticleXi_*>;

class TIndexComparaison_ : public TIndexXi {
  QV_CLASSE(TIndexComparaison_)
 public:
  // An entry of the sorted list.
  struct TEntreeIndex {
    uint64_t FPrefixe;  // the first 8 bytes of the key's byte form, big-endian, zero-padded
    Cardinal FNumero;
    Cardinal FSuite;    // 1 + the whole form's place in the key store; 0 when 8 bytes hold it
  };

  // The sorted list: position r-1 holds the entry of the article of rank r.
  // Kept in blocks: an article's entries lie anywhere in the list (the links of one article
  // spread across another's order), and a change shifts one block only.
  class TListeTrieeParNumeros : public TCollection_Transactionnelle<TEntreeIndex, TStockageBlocs<TEntreeIndex>> {
   public:
    Cardinal Numero(Integer APos) const noexcept { return Item(APos).FNumero; }
    // The entries from ADebut up to AFin, appended to ADest.
    void AjouterA(Integer ADebut, Integer AFin, std::vector<TEntreeIndex>& ADest) const;
    // The numbers, in order.
    std::vector<Cardinal> Items() const;
    void Insert(Integer APos, const TEntreeIndex& AEntree) { Inserer(APos, AEntree); }
    void MovePos(Integer APos1, Integer APos2) { Deplacer(APos1, APos2); }
    void Put(Integer APos, const TEntreeIndex& AEntree) { Ecraser(APos, AEntree); }
    void Assign(const std::vector<TEntreeIndex>& AEntrees);
    // The first position from ADebut whose prefix, on the bytes of AMasque, is not below
    // APrefixe (Count() when none).
    Integer PremierPrefixe(Integer ADebut, uint64_t APrefixe, uint64_t AMasque);
    // The first position from ADebut whose (prefix on the bytes of AMasque, number) is not below
    // (APrefixe, ANumero) (Count() when none): the lower bound of an article whose key its prefix
    // says whole, when every entry has the same mode (equal prefixes then go by number).
    Integer PremierPrefixeNumero(Integer ADebut, uint64_t APrefixe, uint64_t AMasque, Cardinal ANumero) const;
    // The entries from APos on, in order, each given to AVisiter until it answers false: the
    // position of the first one refused (Count() when none). Read block by block, the block
    // looked up once.
    template <class F>
    Integer ParcourirDepuis(Integer APos, F&& AVisiter) const {
      const auto& S = Stockage();
      if (APos >= Count()) return Count();
      Integer P = APos;
      for (Integer I = S.BlocDe(APos); I < S.NbBlocs(); ++I) {
        const auto& B = S.Bloc(I);
        for (Integer K = P - S.Debut(I); K < B.FCount; ++K, ++P)
          if (!AVisiter(B.FItems[K])) return P;
      }
      return P;
    }
    // The position of ANumero's entry within ADistance of APos (0 <= APos < Count()), read in
    // APos's block only; -1 when it is not there.
    Integer PositionProche(Integer APos, Cardinal ANumero, Integer ADistance) const noexcept;
    // The key store's places rewritten, APlace(old place) giving the new one; only while no
    // level is open, since undo operations keep the places they saw.
    template <class F>
    void DeplacerSuites(F&& APlace) {
      Stockage().Modifier([&](TEntreeIndex& E) {
        if (E.FSuite != 0) E.FSuite = APlace(E.FSuite);
      });
    }

   private:
    // A group: CPasSommaire entries of one block (fewer at its end), by its last entry's prefix,
    // its block and its first entry's place in it.
    struct TGroupe {
      uint64_t FPrefixe;
      uint32_t FBloc;
      uint32_t FDebut;
    };
    // The summary, built once enough searches have run on an unchanged long list: the groups in
    // order, and above them levels of the last prefix of each run of CPasSommaire items of the
    // level below, up to one of at most CPasSommaire * 4 (FNiveaux.back()), small enough to stay
    // in the processor's first cache. A search counts the top level's prefixes below the key,
    // then those of the one run of each level below that the count points to (a few cache lines
    // asked for at once), down to the one group, then its entries.
    // It holds while the storage's version is FVersionSommaire.
    std::vector<TGroupe> FGroupes;
    std::vector<std::vector<uint64_t>> FNiveaux;
    uint64_t FVersionSommaire = ~uint64_t{0};
    Integer FRecherchesSansSommaire = 0;
    // The summary, valid (true) or else dropped and the searches counted towards its building.
    bool SommaireValide();
  };

  // Where the entry of the article being changed was found.
  enum TypeEtatAncien : Byte { eaAucun, eaEnAttente, eaNonIndexe, eaListeTriee };

  // An index ordered by field comparator; registered as the table's last hook.
  TIndexComparaison_(TXi_* AXi, std::unique_ptr<TFiltreIndex> AFiltre, TFonctionModeIndexation AModeIndexation,
                     void* ADonneesMode, std::unique_ptr<TComparateurChamps> AComparateur);
  // An index ordered by a comparison function, with the key fields it compares (possibly none).
  TIndexComparaison_(TXi_* AXi, std::unique_ptr<TFiltreIndex> AFiltre, TFonctionModeIndexation AModeIndexation,
                     void* ADonneesMode, TFonctionComparaison AComparaison, std::vector<const TInfoChamp*> AChampsCle);

  // Searches, with a key given as a record of the table's type whose key fields are filled, on
  // its AN leading key fields (0: all).
  // The rank of the first article whose key is not less than the key (count + 1 when none),
  // and whether an equal key exists.
  Integer RangDeCle(const void* ACle, Integer AN, bool& AExiste);
  // The first article with an equal key; 0 when none.
  Cardinal NumeroDeCle(const void* ACle, Integer AN);
  // How many consecutive articles from that rank have an equal key.
  Integer NombreArticlesDeCle(const void* ACle, Integer AN);
  TCardinalDynArray ListeNumerosDeCle(const void* ACle, Integer AN);
  // Some article other than AExclu (0: none left out) has an equal key: the articles of the key
  // are read up to the first such one.
  bool ExisteCleHors(const void* ACle, Integer AN, Cardinal AExclu);
  // The articles of ListeNumerosDeCle, in its order, each given to AVisiter until it answers
  // false, without a list made; the visit must leave the index as it is (nothing written in
  // the table).
  template <class TVisite>
  void ParcourirCle(const void* ACle, Integer AN, TVisite&& AVisiter) {
    TCleCodee K;
    const Integer LPremier = PremierDeCle(ACle, AN, K);  // the pending entries merged
    if (LPremier < 0) return;
    FListeTriee.ParcourirDepuis(LPremier,
                                [&](const TEntreeIndex& E) { return ComparerCle(E, K) == 0 && AVisiter(E.FNumero); });
  }
  TArrayArticles_ ListeArticlesDeCle(const void* ACle, Integer AN);
  // The given numbers that designate live articles indexed here, in index order; with
  // ASansDoublons, consecutive equal numbers kept once.
  TCardinalDynArray TrierNumerosSelonIndex(TTableauOuvert<Cardinal> ANumeros, bool ASansDoublons);

  void Suivant(Integer& ARang, Cardinal& ANumero) override;
  Cardinal NumeroDeRang(Integer ARang) override;
  Integer RangDeNumero(Cardinal ANumero) override;
  TCardinalDynArray ListeNumeros() override;
  Integer NombreArticles() override;

  bool AvantCreation(Cardinal ANumero, const void* AEnregistrement) override;
  void ApresCreation(Cardinal ANumero) override;
  void ReprendreCleCroissante() override;
  void PrendreCreationCroissante(Cardinal ANumero) override;
  bool AvantModification(Cardinal ANumero, const void* AContenuActuel, const void* ANouveau) override;
  void ApresModification(Cardinal ANumero) override;
  bool AvantSuppression(Cardinal ANumero, const void* AContenu) override;
  void ApresSuppression(Cardinal ANumero) override;
  void Vider() override;
  // The gathered entries laid into the list, their memory given back.
  void FinChargement() override;
  std::unique_ptr<TObjIntf> InitTransaction() override;
  void AnnulerTransaction(TObjIntf* ABackup) override;
  void ValiderTransaction(TObjIntf* ABackup) override;

  const std::vector<const TInfoChamp*>& ChampsCle() const noexcept { return FChampsCle; }
  const TFiltreIndex* Filtre() const noexcept { return FFiltre.get(); }
  // Some article can be indexed as unique (an unfiltered unique index, or a filter that gives
  // the unique mode).
  bool EstUnique() const noexcept;
  TypeModeIndexation ModeIndexation(const void* AEnregistrement) const { return FModeIndexation(FDonneesMode, AEnregistrement); }
  // The one mode of every indexed article when the mode function gives only one; else modeNonIndexe.
  TypeModeIndexation ModeConstant() const noexcept { return FModeConstant; }

  // The state, for checks.
  const TListeTrieeParNumeros& ListeTriee() const noexcept { return FListeTriee; }
  const TEnsemble_Transactionnel& EnAttente() const noexcept { return FEnAttente; }

 private:
  // A key searched: the byte form of its compared fields that have one (the leading ones), its
  // first 8 bytes as an entry holds them, and the record it comes from.
  struct TCleCodee {
    uint64_t FPrefixe = 0;
    uint64_t FMasque = ~uint64_t{0};  // the prefix's bytes that belong to the key
    const Byte* FOctets = nullptr;    // FLongueur bytes (none when FLongueur <= 8)
    size_t FLongueur = 0;
    Integer FN = 0;         // as the searches take it (0: all)
    bool FComplet = false;  // every compared field has its bytes: equal bytes, equal keys
    // The record, or the number of the article, it comes from.
    const void* FContenu = nullptr;
    Cardinal FNumero = 0;
  };

  const void* Contenu(Cardinal ANumero) const noexcept {
    return FXi->ContenuArticle(FXi->ListeArticles().Get(static_cast<Integer>(ANumero) - 1));
  }
  // The byte form of the record's first AN key fields (0: all) that have one, in AOctets; the
  // key searched, which points into AOctets.
  TCleCodee Coder(const void* AContenu, Integer AN, std::vector<Byte>& AOctets) const;
  // A key on all key fields (AN 0) of an index whose key is short (FCleCourte), or on AN leading
  // fields that fit within 8 bytes (a reference's search on the first field of a longer key): its
  // prefix alone, computed from the fields' plan, without bytes written (a key of at most 8 bytes
  // is its prefix).
  bool CleCourtePossible(Integer AN) const noexcept {
    return AN <= 0 ? FCleCourte : AN <= static_cast<Integer>(FChampsCourts.size());
  }
  TCleCodee CoderCourte(const void* AContenu, Integer AN) const noexcept;
  // The prefix of the first ANombre key fields of a record, from FChampsCourts (which holds them).
  uint64_t PrefixeCourt(const void* AContenu, size_t ANombre) const noexcept;
  // The key of an entry, on all key fields.
  TCleCodee CleEntree(const TEntreeIndex& AEntree) const;
  // The entry of an article whose byte form (on all key fields) is AOctets; the form joins the
  // key store when it is longer than 8 bytes.
  TEntreeIndex NouvelleEntree(Cardinal ANumero, const std::vector<Byte>& AOctets);
  const Byte* Suite(Cardinal ASuite, size_t& ALongueur) const noexcept;
  // Appends the collation key of the text field AChamp (of that coding), computed once per text.
  void AjouterCleTexte(size_t AChamp, Byte ACodage, const std::byte* AValeur, std::vector<Byte>& AOctets) const;
  // The order of the entry's key and the key searched, on the key's FN fields.
  Integer ComparerCle(const TEntreeIndex& AEntree, const TCleCodee& ACle) const;
  // The entry's indexing mode.
  TypeModeIndexation ModeEntree(const TEntreeIndex& AEntree) const {
    return FModeConstant != modeNonIndexe ? FModeConstant : ModeIndexation(Contenu(AEntree.FNumero));
  }
  // The lower bound of (key, mode, number) on the key's fields, from position ADebut; the rank
  // (position + 1). AEgal: some comparison found an equal key.
  // The first merges the pending entries; the second expects it done before the key was coded.
  Integer Chercher(const void* ACle, TypeModeIndexation AMode, Cardinal ANumero, Integer AN, bool& AEgal);
  Integer Chercher(const TCleCodee& ACle, TypeModeIndexation AMode, Cardinal ANumero, bool& AEgal, Integer ADebut = 0);
  // The rank of that article with that content and mode; 0 when it is not in the sorted list.
  Integer ChercherExact(const void* AContenu, TypeModeIndexation AMode, Cardinal ANumero);
  // The position of the first article with a key equal to ACle on AN key fields, -1 when none,
  // the pending entries merged first; AK the key as coded for the search.
  Integer PremierDeCle(const void* ACle, Integer AN, TCleCodee& AK);
  // The articles with a key equal to ACle on AN key fields: their count, and in APremier the
  // position of the first (searched once).
  Integer PlageDeCle(const void* ACle, Integer AN, Integer& APremier);
  // Another article than ANumero next to position APos has a key equal to ACle.
  bool AutreCleEgale(const TCleCodee& ACle, Integer APos, Cardinal ANumero) const;
  // A creation's two steps but for the usual case of a load in key order, which the hooks
  // themselves take: out of line, so that the usual case saves and restores little.
  [[gnu::noinline]] bool AvantCreationGenerale(Cardinal ANumero, const void* AEnregistrement);
  [[gnu::noinline]] void ApresCreationGenerale(Cardinal ANumero);
  // Locates the entry of an article being changed.
  void LocaliserAncien(Cardinal ANumero, const void* AContenu, TypeModeIndexation AMode);
  // Merges the pending entries, and those gathered while the table loads, into the sorted list;
  // nothing waiting, the usual case, is seen without a call.
  void Fusionner() {
    if (CreationsDifferees() || CleCroissante() || !FGroupees.empty() || FEnAttente.Count() > 0) FusionnerAttentes();
  }
  void FusionnerAttentes();
  // Sorts entries in index order (their keys in the key store).
  void TrierEntrees(std::vector<TEntreeIndex>& AEntrees) const;
  // Puts entries sorted in index order into the sorted list, each searched in the mode given
  // (modeNonIndexe: its own) from where the previous one went.
  void InsererTriees(const std::vector<TEntreeIndex>& AEntrees, TypeModeIndexation AMode);
  // Gathering while the table loads: possible for this creation (the table loads, no level is
  // open or pending, every key field has a byte form); the gathered entries laid into the list.
  bool GroupementPossible() const noexcept;
  // The table loads, outside any level, and the index has no level open.
  bool ChargementHorsNiveau() const noexcept;
  // The creations put off (FCreationsDifferees): every live article that the filter indexes
  // joins the pending entries, and the table tells the index of creations again.
  void ReprendreCreations();
  void FusionnerGroupees();
  // A gathered entry has a key equal to ACle, whose hash is AHache.
  bool CleGroupeeExiste(const TCleCodee& ACle, uint32_t AHache) const;
  // The gathered entries leave their ascending order: each gets its hash, and the hash table is
  // made when they are enough.
  void HacherGroupees();
  // The hash table of the gathered entries made again, at most half full.
  void ReconstruireTableGroupees();
  // The entry found at FPosAncien moves to FPosNouveau (found before the change, the old entry
  // still in the list) with the new key's bytes.
  void DeplacerEntree(Cardinal ANumero);
  // The index order of two articles, read from their contents; of two entries, from their keys.
  Integer ComparerEntrees(Cardinal A, Cardinal B) const;
  Integer ComparerEntrees(const TEntreeIndex& A, const TEntreeIndex& B) const;
  // The key store: an entry left the sorted list; the store rebuilt from the live entries when
  // it holds mostly forms no entry uses and no level is open.
  void OublierSuite(const TEntreeIndex& AEntree) noexcept;
  void CompacterSiUtile();
  void VerifierTri() const;
  void VerifierTriSiDemande() const;

  std::vector<const TInfoChamp*> FChampsCle;
  // The article being created or modified.
  TypeModeIndexation FMode = modeNonIndexe;
  TypeEtatAncien FEtatAncien = eaAucun;
  bool FInchange = false;
  // The entry of the sorted list is moved to its new place (FPosNouveau).
  bool FDeplacement = false;
  TListeTrieeParNumeros FListeTriee;
  TFonctionModeIndexation FModeIndexation;
  void* FDonneesMode;
  std::unique_ptr<TFiltreIndex> FFiltre;
  Integer FCacheRang = 0;
  // The pending set's position of the article last deleted from it: the next value takes it,
  // so that a run of deletions in ascending numbers finds each article without a search.
  Integer FCacheAttente = -1;
  Integer FPosAncien = -1;
  Integer FPosNouveau = -1;
  TEnsemble_Transactionnel FEnAttente;
  // The entries gathered while the table loads, in creation order, with their keys' hashes, and
  // the open-addressed table of their places (1 + the place; 0 marks a free case).
  std::vector<TEntreeIndex> FGroupees;
  std::vector<uint32_t> FHachesGroupees;
  std::vector<uint32_t> FTableGroupees;
  // While the keys come in strictly ascending order (a table written in the order of one of its
  // indexes), the gathered entries are already sorted and a key above the last one is new: they
  // get no hash until a key comes out of order. FTailleGroupeesVue: their number when the
  // article being created was checked.
  bool FGroupeesCroissantes = true;
  size_t FTailleGroupeesVue = 0;
  // The article being created joins them (its key in FOctetsNouveau, its hash in FHacheNouveau).
  bool FCreationGroupee = false;
  uint32_t FHacheNouveau = 0;
  // How the leading key fields become bytes (tables/IndexXi.cpp), and how many have a form.
  std::vector<Byte> FCodages;
  Integer FNbChampsCodes = 0;
  // The leading key fields of fixed width (or without comparer), each with its place, coding
  // and direction, and the byte length of the first k of them (k from 0): a key on those fields
  // is written straight into its bytes, without a field's coding looked up.
  struct TChampFixe {
    uint32_t FOffset;
    Byte FCodage;
    bool FDescendant;
  };
  std::vector<TChampFixe> FChampsFixes;
  std::vector<uint32_t> FLongueursFixes;
  // The leading key fields of fixed width (or without comparer) within a key's first 8 bytes:
  // each field read at its place (FTaille bytes, none without comparer), flipped (sign,
  // direction) and shifted to its bytes in the prefix. FCleCourte: they are every key field.
  struct TChampCourt {
    uint64_t FInversion;
    uint32_t FOffset;
    Byte FTaille;
    Byte FDecalage;
  };
  bool FCleCourte = false;
  std::vector<TChampCourt> FChampsCourts;
  uint64_t FMasqueCourt = 0;
  // The prefix of the short key of the article being created, when its entry is gathered.
  uint64_t FPrefixeNouveau = 0;
  // The one mode of every indexed article, when the mode function gives only one; else none.
  TypeModeIndexation FModeConstant = modeNonIndexe;
  // The byte forms longer than 8 bytes, each a 32-bit length and its bytes, and how many of its
  // bytes belong to no entry any more.
  std::vector<Byte> FSuites;
  size_t FOctetsMorts = 0;
  // Per open level: the store's size and dead bytes when it began (a rollback brings back the
  // entries of then, which use nothing stored after).
  std::vector<std::pair<size_t, size_t>> FNiveauxSuites;
  // The byte forms of the key searched and of the article being created or modified, and the
  // latter's entry.
  std::vector<Byte> FOctetsRecherche;
  std::vector<Byte> FOctetsNouveau;
  std::vector<Byte> FOctetsFusion;
  // The pending entries being merged (FusionnerAttentes), kept between merges.
  std::vector<TEntreeIndex> FEntreesFusion;
  // The collation keys of the texts met, per key field: computing one is the dearest step of
  // coding a key, and names repeat (first names most). Each field's table is open-addressed by
  // the text's hash and gives 1 + the place of the text's record (text and key) in FClesTextes;
  // 0 marks a free case.
  struct TTableCles {
    std::vector<uint32_t> FPlaces;  // a power of two cases, or none
    uint32_t FNombre = 0;
  };
  mutable std::vector<TTableCles> FClesConnues;
  mutable std::vector<Byte> FClesTextes;
};

// The index made by a reference declaration when no declared index fits.
class TIndexComparaisonInterne_ : public TIndexComparaison_ {
  QV_CLASSE(TIndexComparaisonInterne_)
 public:
  using TIndexComparaison_::TIndexComparaison_;
  // "IndexReferencement : " followed by the index's text form.
  String ToString() const override;
};

// A comparison index of a table of T records: the searches with a T key.
template <class T>
class TIndexComparaison : public TIndexComparaison_ {
 public:
  using TIndexComparaison_::TIndexComparaison_;
  using TIndexComparaison_::ListeArticlesDeCle;
  using TIndexComparaison_::ListeNumerosDeCle;
  using TIndexComparaison_::NombreArticlesDeCle;
  using TIndexComparaison_::NumeroDeCle;
  using TIndexComparaison_::RangDeCle;

  Integer RangDeCle(const T& ACle, Integer AN, bool& AExiste) { return RangDeCle(static_cast<const void*>(&ACle), AN, AExiste); }
  Cardinal NumeroDeCle(const T& ACle, Integer AN = 0) { return NumeroDeCle(static_cast<const void*>(&ACle), AN); }
  Integer NombreArticlesDeCle(const T& ACle, Integer AN = 0) {
    return NombreArticlesDeCle(static_cast<const void*>(&ACle), AN);
  }
  TCardinalDynArray ListeNumerosDeCle(const T& ACle, Integer AN = 0) {
    return ListeNumerosDeCle(static_cast<const void*>(&ACle), AN);
  }
  // The records of the articles with an equal key, in index order.
  std::vector<const T*> ListeContenusDeCle(const T& ACle, Integer AN = 0) {
    std::vector<const T*> R;
    for (const TArticleXi_* A : ListeArticlesDeCle(static_cast<const void*>(&ACle), AN))
      R.push_back(static_cast<const T*>(FXi->ContenuArticle(A)));
    return R;
  }
};

// A traversal of a table along an index.
struct TypeParcoursXi {
  Byte FEtat = 0;  // 0 not started, 1 running, 2 ended
  Integer FRang = 0;
  Cardinal FNumero = 0;
  TIndexXi* FIndex = nullptr;
  TXi_* FXi = nullptr;
  // The article reached by the last step (none before the first and after the last).
  const TArticleXi_* FArticle = nullptr;

  // Rank 1 and its number (0 for an empty table).
  void Initialiser(TIndexXi* AIndex);
  // The rank of the first key not less than the key; whether the key exists.
  bool InitialiserSurCle(TIndexComparaison_* AIndex, const void* ACle, Integer AN);
  // The next article, which becomes the current one: true while there is one.
  bool Suivant();
  // The same, copying the article's content into the buffer.
  bool SuivantEtLire(void* ABuffer);
};

}  // namespace qv
