// The in-memory table: a set of records of one type, the articles, each identified by a
// number. TXi_ is the table without its record type; every table of the system is declared
// on its typed form TXi<T> (tables/Xi.h).
//
// Numbers are 32-bit, from 1 (0 means no article). With C live articles and F free numbers
// the numbers in use lie in 1..C+F, and the free numbers are exactly the holes below the
// highest live number: a creation takes the smallest free number, else C+F+1.
//
// Articles live in block allocators (their addresses never move while they live); the article
// list holds, at position n-1, article n or nothing. A list of hooks (indexes, number sets) is
// asked before each change, in registration order, and may refuse it; it is told after.
//
// Transactions: DebuterTransaction only counts a pending level. The first change after pending
// levels snapshots the table's scalar state and opens a real level, which records what undoing
// it needs: backups of the articles it modifies, the articles it creates and those it releases,
// and one level of the journals of the free numbers, of the article list and of each hook (an
// index joins it at its first change in it, outer levels first: see THookXi::PrendreNiveaux).
// Valider hands the level's records to the level outside it (or drops them at the outermost
// level); Annuler restores the table exactly, the same article objects back at their numbers.
//
// Article stamps: the level of stamp S (4 for an outermost level, the outer stamp + 4 inside
// it) marks the articles it creates with S+1 and those it backs up with S+2; an article is
// handled in the level when its stamp is one of the two.
//
// Tables and hooks are used by one thread at a time and take no locks.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/ListesValeurs.h"
#include "core/base/TableauPartage.h"
#include "tables/AllocateurObjets.h"
#include "tables/CollectionTransactionnelle.h"
#include "tables/ObjIntf.h"
#include "tables/XiType.h"

namespace qv {

class TXi_;
class TInfosTransaction;
// The field descriptions of a record type, built on first use by the field-description layer.
class TInfosChamps;
// The creation-order index of a table (tables/IndexXi.h).
class TIndexCreation_;

// The table's last result.
inline constexpr Integer cResultatCree = 1;
inline constexpr Integer cResultatFait = 0;
inline constexpr Integer cResultatCreationRefusee = -2;
inline constexpr Integer cResultatSuppressionArticleInexistant = -3;
inline constexpr Integer cResultatModificationArticleInexistant = -4;
inline constexpr Integer cResultatModificationRefusee = -5;
// A hook refused a deletion (the hook is kept as the refusing hook).
inline constexpr Integer cResultatSuppressionRefusee = -6;

// What GetArticle answers for an absent number.
enum TypeModeGetArticle : Byte {
  gaNil = 0,        // none
  gaException = 1,  // raises EExceptionArticleInexistant
  gaVide = 2,       // the empty article
  gaVideBis = 3     // the empty article
};

class EExceptionArticleInexistant : public Exception {
  QV_EXCEPTION_MEMBRES(EExceptionArticleInexistant, Exception)
 public:
  // "Article inexistant"; with the library option debug, the table's class name and a blank
  // before it.
  EExceptionArticleInexistant(const TXi_* AXi, Cardinal ANumero);

  const TXi_* FXi = nullptr;
  Cardinal FNumeroArticle = 0;
};

// A hook of a table: asked before each change (true accepts), told after. The table owns its
// hooks and frees them with itself.
class THookXi : public TObjIntf {
  QV_CLASSE(THookXi)
 public:
  explicit THookXi(TXi_* AXi) : FXi(AXi) {}

  TXi_* Xi() const noexcept { return FXi; }

  virtual bool AvantCreation(Cardinal ANumero, const void* AEnregistrement);
  virtual void ApresCreation(Cardinal ANumero);
  virtual bool AvantModification(Cardinal ANumero, const void* AContenuActuel, const void* ANouveau);
  virtual void ApresModification(Cardinal ANumero);
  virtual bool AvantSuppression(Cardinal ANumero, const void* AContenu);
  virtual void ApresSuppression(Cardinal ANumero);
  // The table is being emptied.
  virtual void Vider();
  // The table's loading ended (TXi_::TerminerChargement).
  virtual void FinChargement() {}
  // A real transaction level opens on the table: the hook's backup object for it (or none),
  // given back to AnnulerTransaction or ValiderTransaction and then freed by the table.
  virtual std::unique_ptr<TObjIntf> InitTransaction() = 0;
  virtual void AnnulerTransaction(TObjIntf* ABackup) = 0;
  virtual void ValiderTransaction(TObjIntf* ABackup) = 0;

  // While set, the table neither asks nor tells the hook of its creations: the hook takes every
  // article the table holds as created when it clears it.
  bool CreationsDifferees() const noexcept { return FCreationsDifferees; }
  // While set (a unique key of 4 bytes read in ascending order as the table loads), the table
  // neither asks nor tells the hook of a creation made outside any level, with no free number,
  // whose key is above the last one it let pass: a key above every other one is new. The hook
  // takes those articles, numbers 1 to DernierNumeroCroissant(), as created when it clears the
  // state (ReprendreCleCroissante), which it does before anything else it does; the table asks
  // it to for any other creation, before it asks the hook of it.
  bool CleCroissante() const noexcept { return FCleCroissante; }
  Cardinal DernierNumeroCroissant() const noexcept { return FDernierNumeroCroissant; }
  virtual void ReprendreCleCroissante() { FCleCroissante = false; }
  // An article whose creation the hook let pass on its key, made after the hook cleared the state
  // (by a call between the table's look at the key and its end of the creation): the hook takes it.
  virtual void PrendreCreationCroissante(Cardinal) {}

  // A field a hook reads on a change: FTaille bytes at its place, compared as they lie, or (size
  // 0) a String, compared by its units.
  struct TChampSurveille {
    uint32_t FOffset;
    uint32_t FTaille;
  };

 protected:
  // Declares that a change leaving each of these fields as it was is nothing to the hook: its
  // AvantModification would accept it and its ApresModification then do nothing, so the table
  // asks it neither (an empty list: every change is nothing to it).
  void SetChampsSurveilles(std::vector<TChampSurveille> AChamps);
  // Sets or clears the state above; the table learns that its hooks changed.
  void SetCreationsDifferees(bool ADifferees) noexcept;
  // The state of ascending keys begins with this creation, which the hook accepted: its key is
  // the 4 bytes at AOffset (AInversion flipped, compared unsigned), ANumero the article's number.
  void CommencerCleCroissante(uint32_t AOffset, uint32_t AInversion, const void* AEnregistrement, Cardinal ANumero) noexcept;
  void FinirCleCroissante() noexcept { FCleCroissante = false; }
  // The hook takes the table's real levels at its first change in them (PrendreNiveaux) rather
  // than at each level's start: a level in which it changes nothing costs it nothing. Its state
  // must be the same when it joins a level as at that level's start, so it calls PrendreNiveaux
  // before anything that a rollback undoes. While its creations are put off it joins each level
  // at its start, as the others do.
  void SetNiveauxALaDemande() noexcept;
  // Joins, outermost first, the table's real levels the hook has not joined yet.
  inline void PrendreNiveaux();

  TXi_* FXi;

 private:
  bool FCreationsDifferees = false;
  bool FCleCroissante = false;
  bool FNiveauxALaDemande = false;
  // The ascending key: its place and flipped bits, the last key let pass (flipped) and the number
  // of its article.
  uint32_t FOffsetCroissant = 0;
  uint32_t FInversionCroissante = 0;
  uint32_t FDerniereCleCroissante = 0;
  Cardinal FDernierNumeroCroissant = 0;
  bool FSurveilleChamps = false;
  // Set by the table: the declared fields are its watched fields of these bits (FSautable: each
  // has one).
  bool FSautable = false;
  uint64_t FMasqueChamps = 0;
  std::vector<TChampSurveille> FChampsSurveilles;
  // The table's real levels the hook joined, the outermost ones (or counted as joined: a hook
  // registered inside levels does not join them).
  Integer FNiveauxPris = 0;

  friend class TXi_;
};

// A hook that refuses nothing and keeps no backup, told of everything that changes its table:
// each creation, change and deletion, asked and made, the table's emptying and a level undone on
// it call Changement(). What it keeps of the table's content is out of date after any of them.
class THookChangements : public THookXi {
 public:
  using THookXi::THookXi;
  bool AvantCreation(Cardinal, const void*) override { return Signaler(); }
  void ApresCreation(Cardinal) override { Changement(); }
  bool AvantModification(Cardinal, const void*, const void*) override { return Signaler(); }
  void ApresModification(Cardinal) override { Changement(); }
  bool AvantSuppression(Cardinal, const void*) override { return Signaler(); }
  void ApresSuppression(Cardinal) override { Changement(); }
  void Vider() override { Changement(); }
  std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
  void AnnulerTransaction(TObjIntf*) override { Changement(); }
  void ValiderTransaction(TObjIntf*) override {}

 protected:
  virtual void Changement() = 0;

 private:
  bool Signaler() {
    Changement();
    return true;
  }
};

// The scalar state of a table that a transaction level saves and a rollback puts back.
// Subclasses with scalar state of their own extend it (NouvelEtat, SauverEtat, CopierEtat).
struct TEtatXi {
  virtual ~TEtatXi() = default;
  TInfosTransaction* FInfosTransaction = nullptr;
  Integer FNbTransactionsEnAttente = 0;
  Integer FNbArticles = 0;
};

// A backup article and the article whose content it saves.
struct TSauvegardeArticle {
  TArticleXi_* FSauvegarde;
  TArticleXi_* FArticle;
};

// A hook's backup object for one level, owned by the level's record (TInfosTransaction), which
// frees it: a plain pointer, so that a record's list of hooks is emptied without a pass over it.
struct TBackupHookNiveau {
  TObjIntf* FObjet = nullptr;
  TObjIntf* get() const noexcept { return FObjet; }
};

// One real transaction level of a table.
class TInfosTransaction {
 public:
  TInfosTransaction() = default;
  TInfosTransaction(const TInfosTransaction&) = delete;
  TInfosTransaction& operator=(const TInfosTransaction&) = delete;
  ~TInfosTransaction() { LibererBackupsHooks(); }

  // The table's scalar state when the level began, with the outer level and the outer pending
  // count.
  std::unique_ptr<TEtatXi> FInstantane;
  Integer FTampon = 0;
  std::vector<TSauvegardeArticle> FSauvegardes;
  std::vector<TArticleXi_*> FCrees;
  // Articles deleted in the level, kept for a rollback.
  std::vector<TArticleXi_*> FLiberes;
  // Each hook that joined the level, in the order joined, with its backup object for the level:
  // owned, and none for most hooks (see AjouterHookJoint), so that a level's record is emptied
  // without a pass over them.
  std::vector<std::pair<THookXi*, TBackupHookNiveau>> FBackupsHooks;

  // AHook joins the level with ABackup, which the level takes over; the room must be there
  // (FBackupsHooks below its capacity), so that nothing can fail.
  [[gnu::always_inline]] void AjouterHookJoint(THookXi* AHook, TObjIntf* ABackup) noexcept {
    FBackupsHooks.emplace_back(AHook, TBackupHookNiveau{ABackup});
    if (ABackup) ++FNbBackupsHooks;
  }
  // AHook leaves the level, its backup freed.
  void RetirerHookJoint(const THookXi* AHook) noexcept;
  // Every hook leaves the level, their backups freed.
  void LibererBackupsHooks() noexcept {
    if (FNbBackupsHooks > 0)
      for (auto& P : FBackupsHooks) delete std::exchange(P.second.FObjet, nullptr);
    FNbBackupsHooks = 0;
    FBackupsHooks.clear();
  }

  TInfosTransaction* Exterieur() const noexcept { return FInstantane->FInfosTransaction; }
  bool Traite(const TArticleXi_* AArticle) const noexcept {
    return AArticle->FTampon == FTampon + 1 || AArticle->FTampon == FTampon + 2;
  }

 private:
  // The backups of FBackupsHooks that are not none.
  size_t FNbBackupsHooks = 0;
};

// The handle of one transaction level of a table: closed by exactly one of Valider or Annuler.
struct TypeTransactionXi {
  TXi_* FXi = nullptr;
  void Valider() const;
  void Annuler() const;
};

// The levels a base opens on its tables on demand (tables/BaseXi.h): a level counts on a table
// only from the table's first change in it, so that opening and ending a level costs nothing
// for the tables it leaves alone. At its first change a table joins every open level it has
// not joined yet, outermost first (one pending level each, as if it had been there from their
// start); the end of a level commits or rolls back the tables that joined it, in the order of
// their registration in the base.
class TNiveauxALaDemande {
 public:
  TNiveauxALaDemande() = default;
  TNiveauxALaDemande(const TNiveauxALaDemande&) = delete;
  TNiveauxALaDemande& operator=(const TNiveauxALaDemande&) = delete;

  // The open levels, 1 the outermost.
  Integer Profondeur() const noexcept { return FProfondeur; }
  // A new innermost level; its depth, and in AJeton the mark that tells it from the levels
  // opened at that depth before it.
  Integer Empiler(uint64_t& AJeton);
  // Ends level ANiveau, committing (AValider) or rolling back its tables: the first failure is
  // raised once each of them was told. Levels inside it still open are forgotten first, their
  // tables keeping their pending level; nothing when the level open at that depth is not the
  // one of AJeton.
  void Terminer(Integer ANiveau, uint64_t AJeton, bool AValider);
  // Forgets the level and those inside it, closing nothing.
  void Oublier(Integer ANiveau, uint64_t AJeton) noexcept;
  // The table joins every open level it has not joined yet.
  void Rejoindre(TXi_& ATable);

 private:
  struct TNiveau {
    std::vector<TXi_*> FTables;
    uint64_t FJeton = 0;
  };
  bool EstOuvert(Integer ANiveau, uint64_t AJeton) const noexcept {
    return ANiveau >= 1 && ANiveau <= FProfondeur && FNiveaux[static_cast<size_t>(ANiveau - 1)].FJeton == AJeton;
  }
  // Levels ANiveau and inward leave the stack; the tables that joined them have joined only
  // the levels outside. The tables of level ANiveau are moved into ATables.
  void Retirer(Integer ANiveau, std::vector<TXi_*>& ATables) noexcept;

  // Level k at k - 1; the vectors of ended levels are kept for their room.
  std::vector<TNiveau> FNiveaux;
  Integer FProfondeur = 0;
  uint64_t FDernierJeton = 0;
};

// The article list: position n-1 holds article n or nothing.
class TListeArticlesXi : public TCollection_Transactionnelle<TArticleXi_*> {
 public:
  void Append(TArticleXi_* AArticle) { AjouterEnFinCourant(AArticle); }
  // Room for ANombre positions.
  void Prevoir(Integer ANombre) { Reserver(ANombre); }
  void Put(Integer APos, TArticleXi_* AArticle) { Ecraser(APos, AArticle); }
  // The article at APos, which must be in the list.
  TArticleXi_* Get(Integer APos) const noexcept { return Elements()[APos]; }
};

class TXi_ : public TObjIntf {
  QV_CLASSE(TXi_)
 public:
  // Ascending live numbers of a table (for-in).
  class TIterateurNumeros {
   public:
    TIterateurNumeros(const TXi_* AXi, Cardinal ANumero) : FXi(AXi), FNumero(ANumero) {}
    Cardinal operator*() const noexcept { return FNumero; }
    TIterateurNumeros& operator++();
    bool operator!=(const TIterateurNumeros& A) const noexcept { return FNumero != A.FNumero; }

   private:
    const TXi_* FXi;
    Cardinal FNumero;  // 0 at the end
  };

  explicit TXi_(const TDescripteurEnregistrement& ADescripteur);
  TXi_(const TXi_&) = delete;
  TXi_& operator=(const TXi_&) = delete;
  // Rolls back every open level, then frees the creation-order index, the hooks (last registered
  // first), the collections, the articles, the field descriptions and the empty article.
  ~TXi_() override;

  // Scalar state, for transaction levels.
  virtual std::unique_ptr<TEtatXi> NouvelEtat() const;
  virtual void SauverEtat(TEtatXi& AEtat) const;
  // Copies the scalar state back from a snapshot.
  virtual void CopierEtat(const TEtatXi& ASource);

  // Commits one level.
  virtual void Valider();
  // Rolls back one level.
  virtual void Annuler();
  // The new article's number, 0 when a hook refuses.
  virtual Cardinal Creer(const void* AEnregistrement);
  virtual bool Modifier(Cardinal ANumero, const void* AEnregistrement);
  // Nothing here; typed tables reset the record to their default values.
  virtual void ReinitialiserContenu(void* AEnregistrement);
  // The same for a record about to be filled from a stored one (a base file read, a command
  // replayed): tables whose defaults cost (fresh ciphered secrets) may make them cheaply.
  virtual void ReinitialiserContenuLu(void* AEnregistrement) { ReinitialiserContenu(AEnregistrement); }
  virtual bool Supprimer(Cardinal ANumero);
  // Not consulted by the table itself: tables override them for the layers above.
  virtual bool EstModifiable(Cardinal ANumero);
  virtual bool EstSupprimable(Cardinal ANumero);
  // Counts one pending level.
  virtual TypeTransactionXi DebuterTransaction();
  // Empties the table (hooks told through Vider, no deletion notice).
  virtual void Vider();

  // Loading: while a base is read into the table, its hooks may put off the work of each
  // creation made outside any level (its indexes gather their entries and sort them once).
  // TerminerChargement tells every hook; AbandonnerChargement only ends the state (the work put
  // off is done when the hooks are next used).
  void DebuterChargement() noexcept { FChargement = true; }
  void TerminerChargement();
  void AbandonnerChargement() noexcept { FChargement = false; }
  bool EnChargement() const noexcept { return FChargement; }
  // Room for ANombre more articles (a base file about to read them).
  void PrevoirCreations(Integer ANombre);

  // Hooks.
  void AjouterHook(THookXi* AHook);
  // Removes the hook's last occurrence (the caller owns it again).
  void RetirerHook(THookXi* AHook);
  const std::vector<THookXi*>& Hooks() const noexcept { return FHooks; }

  // Reads; none changes the table. The look-ups of an existing article are made where they are
  // asked (every change, every command written, every reference converted asks several).
  bool ArticleExiste(Cardinal ANumero) const noexcept {
    if (ANumero == 0 || ANumero > NumeroLePlusHaut()) return false;
    return FNumerosLibres.Count() == 0 || Article(ANumero) != nullptr;
  }
  const TArticleXi_* GetArticle(Cardinal ANumero, TypeModeGetArticle AMode) const {
    if (ArticleExiste(ANumero)) return Article(ANumero);
    return ArticleAbsent(ANumero, AMode);
  }
  // Copies the content (the empty content when absent) into the buffer; true when it exists.
  bool LireArticle(Cardinal ANumero, void* ABuffer) const;
  void VerifierArticle(Cardinal ANumero, bool AZeroAutorise) const;
  // The same for a table that may be missing (a missing table raises).
  static void VerifierArticle(const TXi_* AXi, Cardinal ANumero, bool AZeroAutorise);
  Cardinal NombreArticles() const noexcept { return static_cast<Cardinal>(FNbArticles); }
  static Cardinal NombreArticles(const TXi_* AXi) noexcept { return AXi ? AXi->NombreArticles() : 0; }
  // The live numbers in ascending order.
  TCardinalDynArray ListeNumeros() const;
  TIterateurNumeros begin() const;
  TIterateurNumeros end() const { return TIterateurNumeros(this, 0); }
  // The given numbers that exist, in the given order.
  TypeListeCardinal FiltrerNumerosExistants(TTableauOuvert<Cardinal> ANumeros) const;
  // The hooks that would refuse this record now, asked with the next creation's number.
  std::vector<THookXi*> HooksRefusantCreation(const void* AEnregistrement) const;
  // The field descriptions of the record type (tables/ChampsRTTI.h), built on the first use by
  // any table of that type and shared by all of them.
  const TInfosChamps* GetInfosChamps() const;
  // The number order of the table (tables/IndexXi.h); not one of its hooks.
  TIndexCreation_* IndexCreation() const noexcept { return FIndexCreation.get(); }

  // A creation now may pass a hook on its ascending key (THookXi::CleCroissante): the table
  // loads outside any level (its own, the base's, a pending one) and holds no free number.
  bool CreationCroissantePossible() const noexcept {
    return FChargement && !FInfosTransaction && FNbTransactionsEnAttente == 0 && FNumerosLibres.Count() == 0 &&
           !NiveauxBaseARejoindre();
  }

  // The number the next creation takes: the first free one, else the one after the highest.
  Cardinal ProchainNumero() const { return FNumerosLibres.Count() > 0 ? FNumerosLibres[0] : NumeroLePlusHaut() + 1; }

  // Record-sized scratch buffers (search keys are built in them), value-initialised; given
  // back finalised.
  void* AllouerBufferTemporaire();
  void LibererBufferTemporaire(void* ABuffer) noexcept;

  // The record of an article.
  void* ContenuArticle(TArticleXi_* AArticle) const noexcept {
    return reinterpret_cast<std::byte*>(AArticle) + FDescripteur->FDecalageContenu;
  }
  const void* ContenuArticle(const TArticleXi_* AArticle) const noexcept {
    return reinterpret_cast<const std::byte*>(AArticle) + FDescripteur->FDecalageContenu;
  }

  // The first change after pending levels opens the real level (nothing when none is
  // pending); the table first joins its base's levels opened on demand. Every change of the
  // table runs it first; a component that keeps data following the table's levels runs it
  // before changing that data.
  void OuvrirNiveauEnAttente() {
    if (NiveauxBaseARejoindre()) FNiveauxBase->Rejoindre(*this);
    if (FNbTransactionsEnAttente > 0) OuvrirNiveau();
  }
  // Levels of the base opened on demand that the table has not joined yet: it changes nothing
  // in them until it does.
  bool NiveauxBaseARejoindre() const noexcept {
    return FNiveauxBase && FNiveauxRejoints < FNiveauxBase->Profondeur();
  }
  // The base's levels opened on demand, and the table's rank among the base's tables.
  void RattacherNiveauxBase(TNiveauxALaDemande* ANiveaux, Integer ARang) noexcept {
    FNiveauxBase = ANiveaux;
    FRangBase = ARang;
  }

  // State.
  const TDescripteurEnregistrement& Descripteur() const noexcept { return *FDescripteur; }
  THookXi* HookRefusant() const noexcept { return FHookRefusant; }
  Integer DernierResultat() const noexcept { return FDernierResultat; }
  Integer NbTransactionsEnAttente() const noexcept { return FNbTransactionsEnAttente; }
  const TInfosTransaction* InfosTransaction() const noexcept { return FInfosTransaction; }
  const TEnsemble_Transactionnel& NumerosLibres() const noexcept { return FNumerosLibres; }
  const TListeArticlesXi& ListeArticles() const noexcept { return FListeArticles; }
  const TAllocateurRawObjects& AllocateurArticles() const noexcept { return FAllocateurArticles; }
  const TAllocateurRawObjects& AllocateurBackups() const noexcept { return FAllocateurBackups; }
  const TAllocateurRawObjects& AllocateurBufferTmp() const noexcept { return FAllocateurBufferTmp; }

 protected:
  void SetDernierResultat(Integer AResultat) noexcept { FDernierResultat = AResultat; }
  // As TXi_::Creer, but the new article takes the record's content by a move (the record keeps
  // it when a hook refuses). Not virtual: the classes above offer it with their own steps.
  Cardinal CreerEnDeplacant(void* AEnregistrement);
  // While the table loads outside any level (its own, the base's, a pending one): the plain
  // field of ATaille bytes at AOffset of article ANumero set to the bytes at AValeur in place,
  // when Modifier would ask no hook anything of that change (each hook puts its creations off,
  // and takes the article as it is then, or watches fields that the change leaves as they were),
  // the table then left as Modifier leaves it. False, and nothing done, otherwise (or for a
  // missing article): Modifier gives the change. Not virtual: the classes above offer it with
  // their own steps.
  bool ChangerChampEnChargement(Cardinal ANumero, size_t AOffset, size_t ATaille, const void* AValeur);

 private:
  // Article n, which must exist.
  TArticleXi_* Article(Cardinal ANumero) const noexcept { return FListeArticles.Get(static_cast<Integer>(ANumero) - 1); }
  // The highest number in use or held free.
  Cardinal NumeroLePlusHaut() const noexcept { return static_cast<Cardinal>(FNbArticles + FNumerosLibres.Count()); }
  // GetArticle of a number with no article: nil, the raise or the empty article, as AMode says.
  const TArticleXi_* ArticleAbsent(Cardinal ANumero, TypeModeGetArticle AMode) const;
  // An article leaves the table in the level AInfos (none: outside any level).
  void LibererArticle(TArticleXi_* AArticle, TInfosTransaction* AInfos);
  // The article's first change in the current level keeps a backup of its content.
  void Sauvegarder(TArticleXi_* AArticle);
  [[noreturn]] void LeverAucuneTransaction() const;
  // The real level for the pending ones.
  void OuvrirNiveau();
  // The real levels open, 1 the outermost.
  Integer ProfondeurNiveaux() const noexcept { return FInfosTransaction ? FInfosTransaction->FTampon / 4 : 0; }
  // AHook joins the levels up to AInfos (its depth AProfondeur) it has not joined, outermost first.
  void JoindreNiveaux(THookXi& AHook, TInfosTransaction* AInfos, Integer AProfondeur);
  // The hooks of a level that ends at depth AProfondeur count only the levels outside it.
  void FinNiveauHooks(Integer AProfondeur) noexcept;
  // Creer, from a copy of AEnregistrement, or by a move from ADeplace when given (the same
  // record).
  Cardinal CreerArticle(const void* AEnregistrement, void* ADeplace);
  // The creation of a load that every hook asked of creations passes on its ascending key
  // (THookXi::CleCroissante), made without a pass over the hooks; 0, nothing done, for any
  // other (CreerArticle then makes it). Only when CreationCroissantePossible() and the
  // positions of the hooks are those of the hooks now.
  Cardinal CreerEnChargement(const void* AEnregistrement, void* ADeplace);
  // CreerArticle with a pass over the hooks; out of line, so that a load's creation saves and
  // restores little.
  [[gnu::noinline]] Cardinal CreerArticleGeneral(const void* AEnregistrement, void* ADeplace);
  // A new article object, its record copied from AEnregistrement or moved from ADeplace; its
  // element given back when the copy fails.
  TArticleXi_* NouvelArticle(const void* AEnregistrement, void* ADeplace);
  // The hooks changed: one added or removed, or one put its creations off or took them again.
  void HooksChanges() noexcept { ++FGenerationHooks; }
  // The fields the hooks watch (THookXi::SetChampsSurveilles), each once and given a bit, made
  // again after a change of the hooks; a hook whose fields do not all get one is asked of every
  // change.
  void ReconstruireChampsSurveilles();
  // The bits of the watched fields that differ between the two records.
  uint64_t ChampsSurveillesChanges(const void* A, const void* B) const noexcept;
  // The positions in FHooks of the hooks that put off no creation, made again after a change;
  // gives the generation they hold.
  uint64_t PositionsCreation();
  // A creation's pass over its hooks, AVisiter(hook) false ending it: the hooks of the kept
  // positions while none changes, then, from a change on, every hook after the last one visited
  // among the first ANbHooks (those registered when the creation began), each visited only when
  // it puts off no creation then. The hooks visited are the ones a visit of every hook would
  // ask. False when AVisiter ended the pass.
  template <class TVisite>
  bool ParcourirHooksCreation(uint64_t AGeneration, size_t ANbHooks, TVisite&& AVisiter);

  std::vector<THookXi::TChampSurveille> FChampsSurveilles;
  bool FAvecHooksSautables = false;
  // Every hook (at most 64) skippable, and the watched fields any of them declares: a change
  // of none of those fields asks no hook anything.
  bool FHooksTousSautables = false;
  uint64_t FChampsDesHooks = 0;
  uint64_t FGenerationChampsSurveilles = ~uint64_t{0};

  TInfosTransaction* FInfosTransaction = nullptr;
  TAllocateurRawObjects FAllocateurBackups;
  TAllocateurRawObjects FAllocateurArticles;
  TAllocateurRawObjects FAllocateurBufferTmp;
  const TDescripteurEnregistrement* FDescripteur;
  Integer FNbArticles = 0;
  std::vector<THookXi*> FHooks;
  // At least the deepest level any hook counts as joined (THookXi::FNiveauxPris): the end of a
  // level deeper than it leaves every hook as it is, without visiting them.
  Integer FNiveauxPrisHooksMax = 0;
  // A creation asks and tells only the hooks that put off no creation: during a load most of a
  // table's indexes put theirs off, and each row would otherwise visit them all twice.
  std::vector<uint32_t> FPositionsCreation;
  uint64_t FGenerationHooks = 0;
  uint64_t FGenerationPositions = ~uint64_t{0};
  // The hooks that join every real level at its opening (OuvrirNiveau): those that take no
  // level on demand and those whose creations are put off, made again after a change of the
  // hooks.
  std::vector<uint32_t> FPositionsOuverture;
  uint64_t FGenerationOuverture = ~uint64_t{0};
  TListeArticlesXi FListeArticles;
  TArticleXi_* FArticleVide = nullptr;
  TEnsemble_Transactionnel FNumerosLibres;
  std::unique_ptr<TIndexCreation_> FIndexCreation;
  THookXi* FHookRefusant = nullptr;
  Integer FNbTransactionsEnAttente = 0;
  Integer FDernierResultat = cResultatFait;
  bool FChargement = false;
  TNiveauxALaDemande* FNiveauxBase = nullptr;
  // The levels of FNiveauxBase the table joined: the outermost ones.
  Integer FNiveauxRejoints = 0;
  Integer FRangBase = 0;

  friend class TNiveauxALaDemande;
  friend class THookXi;
};

inline void THookXi::PrendreNiveaux() {
  if (FNiveauxALaDemande) {
    const Integer P = FXi->ProfondeurNiveaux();
    if (P > FNiveauxPris) FXi->JoindreNiveaux(*this, FXi->FInfosTransaction, P);
  }
}

class TEnsembleNumerosArticles;

// The hook that binds a number set to its table.
class TWrapperCollection : public THookXi {
  QV_CLASSE(TWrapperCollection)
 public:
  TWrapperCollection(TXi_* AXi, TEnsembleNumerosArticles* AEnsemble) : THookXi(AXi), FEnsemble(AEnsemble) {}
  // Freed by the table: frees the set with it.
  ~TWrapperCollection() override;

  void ApresSuppression(Cardinal ANumero) override;
  void Vider() override;
  std::unique_ptr<TObjIntf> InitTransaction() override;
  void AnnulerTransaction(TObjIntf* ABackup) override;
  void ValiderTransaction(TObjIntf* ABackup) override;

 private:
  friend class TEnsembleNumerosArticles;
  TEnsembleNumerosArticles* FEnsemble;
};

// A set of article numbers kept consistent with its table: a deleted article's number leaves
// it, emptying the table empties it, and it follows the table's transaction levels (each
// change first opens the table's pending level, so that a rollback undoes it). Freeing the set
// unregisters and frees its hook; freeing the table frees its hooks and with them the set.
class TEnsembleNumerosArticles : public TEnsemble_Transactionnel {
 public:
  explicit TEnsembleNumerosArticles(TXi_* AXi);
  ~TEnsembleNumerosArticles() override;

  TXi_* Xi() const noexcept { return FXi; }

  bool Add(Cardinal AValeur);
  bool Remove(Cardinal AValeur) override;
  Cardinal Delete(Integer APos);
  void Clear();
  void AssignSorted(TTableauOuvert<Cardinal> AValeurs);

 private:
  friend class TWrapperCollection;
  TXi_* FXi;
  TWrapperCollection* FHook;
};

// A scratch record of the table, given back on every path.
class TBufferTemporaire {
 public:
  explicit TBufferTemporaire(TXi_* AXi) : FXi(AXi), FBuffer(AXi->AllouerBufferTemporaire()) {}
  ~TBufferTemporaire() { FXi->LibererBufferTemporaire(FBuffer); }
  TBufferTemporaire(const TBufferTemporaire&) = delete;
  TBufferTemporaire& operator=(const TBufferTemporaire&) = delete;
  void* get() const noexcept { return FBuffer; }

 private:
  TXi_* FXi;
  void* FBuffer;
};

}  // namespace qv
