// Client/server tables: the class of every table of the school base and of the users base.
//
// On top of the current article (tables/XiCourant.h) a client/server table
//  - gives each article a stable identifier, its ident: a record field named "ident" (any case)
//    of type Cardinal, filled from the table's counter at creation (counter + 1) and never
//    changed by a modification; an index on it finds an article by ident;
//  - lets the table declare its foreign keys (references) towards other tables, by number, by
//    ident, or by a genre field choosing the destination table, checks them on every creation
//    and modification, and refuses to delete an article that another article references;
//  - raises exceptions with French messages where the table below only answers false;
//  - can hand its changes to a persistence interface instead of applying them itself (the
//    stored tables turn every change into a command).
//
// References are declared by the table's DeclarerReferences, called by the base once every table
// exists (so a reference can name any table), and forbidden values by DeclarerValeursInterdites,
// called once the base is loaded. Each reference finds the articles that point to a given
// article through an index of its table whose leading key fields are its own fields, declared or
// made for it.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Interface.h"
#include "core/base/ListesValeurs.h"
#include "core/base/ResourceString.h"
#include "tables/IndexXi.h"
#include "tables/XiCourant.h"

namespace qv {

class TXiClientServeur_;
class TReferencement;
using TReferencements = std::vector<TReferencement*>;

// The persistence of a table (implemented by the stored tables of the database store).
struct IPersistanceXi : virtual IInterface {
  static constexpr TGUID IID = GUID("{0604C647-B1F0-49E3-8D29-AE853C1F462E}");
  // Creates the article (the record may be changed: its ident is written into it); its number.
  virtual Cardinal Creer(void* AEnregistrement) = 0;
  // Changes the article (the record may be changed: the stored article is copied back into it).
  virtual bool Modifier(Cardinal ANumero, void* AEnregistrement) = 0;
  virtual bool Supprimer(Cardinal ANumero) = 0;
  // The name of the stored datum under which the table is kept.
  virtual String NomDonnee() = 0;
};

struct IXiClientServeur : virtual IInterface {
  static constexpr TGUID IID = GUID("{6D475CF9-DDB1-4090-B697-2A7348B3BCB2}");
  virtual TRef<IPersistanceXi> GetPersistance() = 0;
  virtual void SetPersistance(const TRef<IPersistanceXi>& APersistance) = 0;
};

// ---------------------------------------------------------------------------------------------
// Exceptions

// A reference holds no valid value: "Erreur de référencement :" and the references.
class EExceptionReferencementInvalide : public Exception {
  QV_EXCEPTION_MEMBRES(EExceptionReferencementInvalide, Exception)
 public:
  explicit EExceptionReferencementInvalide(TReferencements AReferencements);
  TReferencements FReferencements;
};

// "Tentative de suppression d'un article référencé"; with the library option debug, followed by
// the references that list referencing articles (only then are they kept).
class EExceptionReferencementArticleSurSuppression : public Exception {
  QV_EXCEPTION_MEMBRES(EExceptionReferencementArticleSurSuppression, Exception)
 public:
  EExceptionReferencementArticleSurSuppression(const TXiClientServeur_* ATable, Cardinal ANumeroArticle);
  TReferencements FReferencements;
  const TXiClientServeur_* FTable = nullptr;
  Cardinal FNumeroArticle = 0;
};

// "Tentative de modification d'un champ protégé (ident)".
QV_EXCEPTION(EExceptionModificationIdent, Exception)
// "Erreur : modification de l'article impossible".
QV_EXCEPTION(EExceptionModificationImpossible, Exception)
QV_RESOURCESTRING(SModificationArticleImpossible, u"Erreur : modification de l'article impossible")

// "Erreur : création de l'article impossible", a line feed and a carriage return, the table's
// class name.
class EExceptionCreationImpossible : public Exception {
  QV_EXCEPTION_MEMBRES(EExceptionCreationImpossible, Exception)
 public:
  explicit EExceptionCreationImpossible(const TXi_* ATable);
  // The table and the hook that refused (an index gives its fields).
  EExceptionCreationImpossible(const TXi_* ATable, const THookXi* AHook);
};

// ---------------------------------------------------------------------------------------------
// References

// Forbidden article numbers of a reference: a linked list, newest first.
struct TListeValInterdites {
  Cardinal FValeur = 0;
  std::unique_ptr<TListeValInterdites> FNext;

  TListeValInterdites(Cardinal AValeur, std::unique_ptr<TListeValInterdites> ANext)
      : FValeur(AValeur), FNext(std::move(ANext)) {}
  // Frees the tail without recursion.
  ~TListeValInterdites();
  static bool Contient(const TListeValInterdites* AListe, Cardinal AValeur) noexcept;
};

// Given the destination table, the referenced article's number and whether the field holds an
// ident, the value to write into the field.
using TFonctionRemplacementReference = std::function<Cardinal(TXiClientServeur_* ATableDest, Cardinal ANumero, bool AParIdent)>;

class TReferencement {
 public:
  TReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp) : FChamp(AChamp), FOwner(AOwner) {}
  TReferencement(const TReferencement&) = delete;
  TReferencement& operator=(const TReferencement&) = delete;
  virtual ~TReferencement() = default;

  virtual bool Verifier(const void* ARecord) const = 0;
  // The destination table for this record (none for a genre without table).
  virtual TXiClientServeur_* TableDest(const void* ARecord) const = 0;
  // The referenced article's number (an ident is looked up in the destination table).
  virtual Cardinal NumeroReference(const void* ARecord) const = 0;
  virtual void RemplacerReference(void* ARecord, const TFonctionRemplacementReference& AFonction) const = 0;
  // The owner is (one of) the destination table(s).
  virtual bool EstAutoReference() const = 0;
  // Adds the reference to the references pointing to each destination table.
  virtual void Enregistrer() = 0;
  // Same field value (and same genre).
  virtual bool MemeValeur(const void* A, const void* B) const = 0;
  virtual std::vector<TXiClientServeur_*> TablesDest() const = 0;
  // The owner's articles that reference that article of that table (article ANumeroArticle
  // itself left out when AIgnorerAutoreference and the destination is the owner).
  virtual TypeListeCardinal ListeNumerosReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                                    bool AIgnorerAutoreference) const = 0;
  // Some article of that list exists: by default the list is made and looked at.
  virtual bool ExisteReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                 bool AIgnorerAutoreference) const {
    return ListeNumerosReferencant(ATableDest, ANumeroArticle, AIgnorerAutoreference).Count() > 0;
  }
  virtual const TListeValInterdites* ValeursInterdites(const void* ARecord) const = 0;
  // The destination class name or "NIL"; "Table du genre " and the genre field's name.
  virtual String DescriptionDestination() const = 0;
  // A destination table is being destroyed: the reference forgets it.
  virtual void OublierTableDest(const TXiClientServeur_* ATable) = 0;

  // The owner's class name (or "NIL"), " : ", "(" flags ") " when there are flags ("par_ident",
  // "null_ok"), the field's name, " -> " and the destination.
  virtual String ToString() const;
  // The text form, then "[", the numbers joined by ", ", "]".
  String ToStringAvecNumeros(const TypeListeCardinal& ANumeros) const;

  const TInfoChamp* Champ() const noexcept { return FChamp; }
  TXiClientServeur_* Owner() const noexcept { return FOwner; }

 protected:
  const TInfoChamp* FChamp;
  TXiClientServeur_* FOwner;
};

class TImplReferencement : public TReferencement {
 public:
  TImplReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, bool ANullAutorise, bool AParIdent);
  // Gives the scratch record back to its owner.
  ~TImplReferencement() override;

  bool Verifier(const void* ARecord) const override;
  Cardinal NumeroReference(const void* ARecord) const override;
  void RemplacerReference(void* ARecord, const TFonctionRemplacementReference& AFonction) const override;
  String ToString() const override;

  bool NullAutorise() const noexcept { return FNullAutorise; }
  bool ParIdent() const noexcept { return FParIdent; }
  TIndexComparaison_* IndexRecherche() const noexcept { return FIndexRecherche_; }
  Integer NbChamps() const noexcept { return FNbChamps; }

 protected:
  Cardinal Valeur(const void* ARecord) const noexcept { return *static_cast<const Cardinal*>(FChamp->Valeur(ARecord)); }
  // Among the owner's comparison indexes without filter, one whose leading key fields are
  // exactly these (any order), a unique one preferred; otherwise a new internal non-unique one.
  void ChoisirIndexRecherche(const std::vector<const TInfoChamp*>& AChamps);
  // The owner's articles whose search fields hold the scratch record's values.
  void ListerDepuisCle(const void* ACle, Cardinal AExclu, TypeListeCardinal& AResultat) const;
  // Some of them other than AExclu exists (searched up to the first).
  bool ExisteDepuisCle(const void* ACle, Cardinal AExclu) const;
  // A scratch record of the owner for the searches' keys, made at the first search and kept:
  // each search writes its key fields (the search index's leading ones, which alone it reads)
  // and makes and frees no record.
  void* CleRecherche() const;

  bool FNullAutorise;
  bool FParIdent;
  TIndexComparaison_* FIndexRecherche_ = nullptr;
  Integer FNbChamps = 1;
  mutable void* FCleRecherche = nullptr;
};

class TReferencementSimple : public TImplReferencement {
 public:
  TReferencementSimple(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, TXiClientServeur_* ATableDest,
                       bool ANullAutorise, bool AParIdent);

  TXiClientServeur_* TableDest(const void*) const override { return FTableDest; }
  bool EstAutoReference() const override;
  void Enregistrer() override;
  bool MemeValeur(const void* A, const void* B) const override { return Valeur(A) == Valeur(B); }
  std::vector<TXiClientServeur_*> TablesDest() const override;
  TypeListeCardinal ListeNumerosReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                            bool AIgnorerAutoreference) const override;
  bool ExisteReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                         bool AIgnorerAutoreference) const override;
  const TListeValInterdites* ValeursInterdites(const void*) const override { return FValsInterdites.get(); }
  String DescriptionDestination() const override;
  void OublierTableDest(const TXiClientServeur_* ATable) override;

  // Prepends a forbidden number.
  void AjouterValeurInterdite(Cardinal ANumero);

 private:
  TXiClientServeur_* FTableDest;
  std::unique_ptr<TListeValInterdites> FValsInterdites;
};

class TReferencementParGenre : public TImplReferencement {
 public:
  // ATables: the destination table of each genre value (possibly none), from the base's genre
  // map.
  TReferencementParGenre(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, const TInfoChamp* AChampGenre,
                         std::vector<TXiClientServeur_*> ATables, bool ANullAutorise, bool AParIdent);

  TXiClientServeur_* TableDest(const void* ARecord) const override;
  bool EstAutoReference() const override;
  void Enregistrer() override;
  bool MemeValeur(const void* A, const void* B) const override { return Valeur(A) == Valeur(B) && Genre(A) == Genre(B); }
  std::vector<TXiClientServeur_*> TablesDest() const override;
  TypeListeCardinal ListeNumerosReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                            bool AIgnorerAutoreference) const override;
  bool ExisteReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                         bool AIgnorerAutoreference) const override;
  const TListeValInterdites* ValeursInterdites(const void* ARecord) const override;
  String DescriptionDestination() const override;
  void OublierTableDest(const TXiClientServeur_* ATable) override;

  // Prepends a forbidden number for one genre value; ERangeError outside the mapped values.
  void AjouterValeurInterdite(Integer AGenre, Cardinal ANumero);
  const TInfoChamp* ChampGenre() const noexcept { return FChampGenre; }
  Integer MaxValGenre() const noexcept { return FMaxValGenre; }

 private:
  Byte Genre(const void* ARecord) const noexcept { return *static_cast<const Byte*>(FChampGenre->Valeur(ARecord)); }

  Integer FMaxValGenre;
  const TInfoChamp* FChampGenre;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<std::unique_ptr<TListeValInterdites>> FValsInterdites;
};

// The genre map of a base: for each genre enumeration, the table of each of its values.
class TAssocParGenreValeurEtTable {
 public:
  // The array of the enumeration holds one entry per value (none until defined).
  void DefinirTable(const TInfoType* AGenre, Integer AValeur, TXiClientServeur_* ATable);
  // The tables of that enumeration; none when it was never mapped.
  const std::vector<TXiClientServeur_*>* Tables(const TInfoType* AGenre) const;

 private:
  std::unordered_map<const TInfoType*, std::vector<TXiClientServeur_*>> FAssoc;
};

// ---------------------------------------------------------------------------------------------
// The table

// The class of the object that a base holds for the table class T: T itself, or the class
// that a name-only table class designates by its member type TObjetTable (the school base's
// placeholders: one class of object for many names).
template <class T>
struct TObjetTableDe_ {
  using Type = T;
};
template <class T>
  requires requires { typename T::TObjetTable; }
struct TObjetTableDe_<T> {
  using Type = typename T::TObjetTable;
};
template <class T>
using TObjetTableDe = typename TObjetTableDe_<T>::Type;

// A table TTable as the references of other tables see it, for the tables that link it or refer to
// its articles without its whole class (the build writes it beside a table's base class):
// CommeTableReferencee(TTable*), the table seen as any table, and TTable_Reference, the name the
// stored tables that refer to its articles give it (its class in the base, the base's table seen
// as any table). QV_DEFINIR_TABLE_REFERENCEE defines both where the whole class is known.
#define QV_TABLE_REFERENCEE(TTable)                        \
  class TTable;                                            \
  TXiClientServeur_* CommeTableReferencee(TTable* ATable); \
  struct TTable##_Reference {                              \
    using TObjetTable = TXiClientServeur_;                 \
    static const TClasse& Classe();                        \
  };
#define QV_DEFINIR_TABLE_REFERENCEE(TTable)                                    \
  TXiClientServeur_* CommeTableReferencee(TTable* ATable) { return ATable; } \
  const TClasse& TTable##_Reference::Classe() { return TTable::Classe(); }

class TXiClientServeur_ : public TXiCourant, public virtual IXiClientServeur {
  QV_CLASSE(TXiClientServeur_)
  QV_INTERFACES(TXiCourant, IXiClientServeur)

 public:
  // AModeIdent: 0 no ident index, 1 a unique one, 2 a non-unique one (the typed table makes it
  // when the record has an ident field).
  TXiClientServeur_(const TDescripteurEnregistrement& ADescripteur, Integer AModeIdent = 1);
  // Unregisters its references from their destination tables, and makes the references that
  // point to it forget it.
  ~TXiClientServeur_() override;

  // Empty tables are made through the class's virtual constructor.
  template <class T>
  static IInterface* ConstruireVirtuel(bool) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      return static_cast<TObjIntf*>(new T());
    else
      return nullptr;
  }

  // The scalar state adds the ident counter.
  std::unique_ptr<TEtatXi> NouvelEtat() const override;
  void SauverEtat(TEtatXi& AEtat) const override;
  void CopierEtat(const TEtatXi& ASource) override;

  // The checked operations; they raise instead of answering 0 or false.
  // Checks the references, then: through the persistence interface; or the ident counter + 1
  // written into the record (a copy here; CreerVerifie writes into the caller's record) and the
  // table's own creation, the counter taken back when the table refuses.
  Cardinal Creer(const void* AEnregistrement) override;
  Cardinal CreerVerifie(void* AEnregistrement);
  // Checks the references and the ident, then: through the persistence interface (on a copy
  // here; ModifierVerifie hands over the caller's record, which the persistence may rewrite);
  // or the table's own change.
  bool Modifier(Cardinal ANumero, const void* AEnregistrement) override;
  bool ModifierVerifie(Cardinal ANumero, void* AEnregistrement);
  bool Supprimer(Cardinal ANumero) override;
  // The table's own operations, without checks (for the persistence interfaces).
  Cardinal CreerEnMemoire(const void* AEnregistrement) { return TXiCourant::Creer(AEnregistrement); }
  // The same, a refusal raised (EExceptionCreationImpossible naming the table and the hook that
  // refused) instead of answered 0.
  Cardinal CreerEnMemoireOuLever(const void* AEnregistrement);
  // The same, the new article taking the record's content by a move (the record keeps it when
  // the table refuses).
  Cardinal CreerEnMemoireEnDeplacant(void* AEnregistrement) { return TXiCourant::CreerEnDeplacant(AEnregistrement); }
  bool ModifierEnMemoire(Cardinal ANumero, const void* AEnregistrement) {
    return TXiCourant::Modifier(ANumero, AEnregistrement);
  }
  bool SupprimerEnMemoire(Cardinal ANumero) { return TXiCourant::Supprimer(ANumero); }

  // Each table declares its foreign keys and its forbidden values here (nothing here).
  virtual void DeclarerReferences();
  virtual void DeclarerValeursInterdites();
  // The table's own rules on a checked creation (ANumero 0) or change of article ANumero, asked
  // after the references: raises to refuse, before anything is stored (nothing here).
  virtual void ControlerArticle(Cardinal ANumero, const void* AEnregistrement) const;
  Integer ModeIdent() const noexcept { return FModeIdent; }

  // Idents.
  const TInfoChamp* ChampIdent() const noexcept { return FChampIdent; }
  TIndexComparaison_* IndexIdent() const noexcept { return FIndexIdent; }
  Cardinal CompteurIdent() const noexcept { return FCompteurIdent; }
  void SetCompteurIdent(Cardinal ACompteur) noexcept { FCompteurIdent = ACompteur; }
  // 0 without ident index or article.
  Cardinal IdentDeNumero(Cardinal ANumero) const;
  // 0 when unknown, for ident 0, or without ident index.
  Cardinal NumeroDeIdent(Cardinal AIdent) const;
  // The same, raising EExceptionArticleInexistant instead of answering 0 (0 gives 0).
  Cardinal IdentDeNumeroExistant(Cardinal ANumero) const;
  Cardinal NumeroDeIdentExistant(Cardinal AIdent) const;
  // The numbers in ident order.
  TCardinalDynArray ListeNumerosParIdent() const;

  TRef<IPersistanceXi> GetPersistance() override { return FPersistance; }
  void SetPersistance(const TRef<IPersistanceXi>& APersistance) override { FPersistance = APersistance; }

  void SetAssocGenre(TAssocParGenreValeurEtTable* AAssoc) noexcept { FAssocGenre = AAssoc; }
  TAssocParGenreValeurEtTable* AssocGenre() const noexcept { return FAssocGenre; }

  // Declarations. A field name with "[*]" stands for every element of an array indexed by an
  // enumeration: one reference per element. A field that does not exist, or is not of 4 bytes
  // (1 byte for a genre), raises "Reference champ invalide : " and the name.
  void DeclarerReferencement(StringView AChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
  // The field holds the destination's ident.
  void DeclarerReferencementParIdent(StringView AChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
  // The destination is the table of the genre field's value in the base's genre map.
  void DeclarerReferencementParGenre(const TInfoType* ATypeGenre, bool AParIdent, StringView AChampNumero,
                                     StringView AChampGenre, bool ANullAutorise);
  void DeclarerValeurInterdite(StringView AChamp, Cardinal ANumero);
  void DeclarerValeurInterditeParGenre(StringView AChamp, Integer AGenre, Cardinal ANumero);

  // Checks.
  void VerifierReferencements(const void* ARecord) const;
  TReferencements ReferencesInvalides(const void* ARecord) const;
  // Suspending only stores the flag; resuming checks every article and, at the first one with
  // an invalid reference, suspends again and raises.
  void SuspendreVerifications(bool ASuspendre);
  bool VerificationsSuspendues() const noexcept { return FVerificationsSuspendues; }
  // The references as the messages show them, without the leading text.
  static String TexteReferencements(const TReferencements& AReferencements);

  // Queries of references (self-references of an article to itself ignored).
  bool EstReference(Cardinal ANumero) const;
  bool EstReferencePar(Cardinal ANumero, const TXiClientServeur_* ATable) const;
  Integer NombreReferencements(Cardinal ANumero) const;
  TypeListeCardinal ListeNumerosReferencantPar(Cardinal ANumero, const TXiClientServeur_* ATable) const;
  // The destination of the reference declared on that field for that record.
  TXiClientServeur_* TableReferencee(StringView AChamp, const void* ARecord, bool& AExiste) const;
  void RemplacerReferences(void* ARecord, bool AVerifier, const TFonctionRemplacementReference& AFonction) const;
  // The references of a record of this table written in another base's terms: with AVerifier
  // the record's references are checked first (EExceptionReferencementInvalide, nothing
  // written); then, for each declared reference in declaration order whose field designates a
  // table (a genre field chooses it; a genre without table is left as it is), AFonction
  // receives that table, the designated article's number (for a field holding an ident, the
  // number of that ident, 0 when unknown) and whether the field holds an ident, and its answer
  // is written into the field.
  void TraduireReferences(void* ARecord, bool AVerifier, const TFonctionRemplacementReference& AFonction) const;
  std::vector<const TInfoChamp*> ChampsAutoReferences() const;
  // The first unique comparison index other than the ident index none of whose key fields is a
  // self-reference field.
  TIndexComparaison_* IndexUniqueSansReference() const;
  // The table's natural key, by which an article of another base finds its own here: the first
  // index in the order of declaration that is unique, is not the ident index, and holds no field
  // of a reference able to point into this table; none when there is no such index.
  TIndexComparaison_* ChercherIndexCleNaturelle() const { return IndexUniqueSansReference(); }
  // A new empty table of the same class (its virtual constructor); none when the class has none.
  std::unique_ptr<TXiClientServeur_> CreerTableVide() const;
  // A new empty table to hold copies of this table's articles, detached from any base: of the same
  // class when it has a virtual constructor, else the generic table of the same record (a table
  // whose constructor takes other tables); none for a table without a record type.
  std::unique_ptr<TXiClientServeur_> CreerTableCopie() const;
  // The generic client/server table of this table's record (none here: the typed tables answer).
  virtual std::unique_ptr<TXiClientServeur_> CreerTableDuMemeEnregistrement() const { return nullptr; }

  const TReferencements& ReferencementsDeclares() const noexcept { return FReferencementsDeclares; }
  const TReferencements& ReferencementsVersTable() const noexcept { return FReferencementsVers; }
  void AjouterReferencementVers(TReferencement* AReferencement);
  void RetirerReferencementVers(const TReferencement* AReferencement);

  // The class name.
  String ToString() const { return ClasseObjet().NomClasse(); }

 protected:
  // Makes the ident index (the typed table, from its constructor).
  virtual void CreerIndexIdent(bool AUnique) = 0;
  void DefinirIndexIdent(TIndexComparaison_* AIndex) noexcept { FIndexIdent = AIndex; }
  // The ident index by mode, when the record has an ident field.
  void InitialiserIdent();

 private:
  struct TEtatXiCS : TEtatXi {
    Cardinal FCompteurIdent = 0;
  };

  Cardinal LireIdent(const void* ARecord) const noexcept {
    return *static_cast<const Cardinal*>(FChampIdent->Valeur(ARecord));
  }
  // NumeroDeIdent when the map does not answer: the index's answer, which the map learns
  // (ADirect: the ident index is unique for every article); the map's very first answer comes
  // from the articles, which it learns all at once, without the index.
  [[gnu::noinline]] Cardinal NumeroDeIdentParIndex(Cardinal AIdent, bool ADirect) const;
  // The map grown to hold ident AIdent, never past ABorne.
  void AgrandirIdents(size_t AIdent, size_t ABorne) const;
  // Every live article of an ident up to ABorne learnt at its ident's place.
  void ApprendreIdents(size_t ABorne) const;
  // The fields named (with "[*]" expanded); raises "Reference champ invalide : " when one is
  // missing or is not of that size.
  std::vector<const TInfoChamp*> ChampsReferences(StringView AChamp, Integer ATaille) const;
  void DeclarerSimple(StringView AChamp, TXiClientServeur_* ATableDest, bool ANullAutorise, bool AParIdent);
  void Ajouter(std::unique_ptr<TReferencement> AReferencement);
  // The reference declared on that field; raises when the field or the reference is missing.
  TReferencement* ReferenceDeclaree(const TInfoChamp* AChamp, StringView ANom) const;

  const TInfoChamp* FChampIdent = nullptr;
  Cardinal FCompteurIdent = 0;
  TIndexComparaison_* FIndexIdent = nullptr;
  // With a unique ident index that indexes every article: at ident i, the number the index last
  // gave for it (0 when none was asked). Only a hint, checked against the article it names: the
  // one live article of that ident is the index's answer.
  mutable std::vector<Cardinal> FNumerosParIdent;
  // The idents the index answered since the map last learnt every article.
  mutable size_t FIdentsAppris = 0;
  TAssocParGenreValeurEtTable* FAssocGenre = nullptr;
  bool FVerificationsSuspendues = false;
  Integer FModeIdent;
  TReferencements FReferencementsDeclares;  // owned
  TReferencements FReferencementsVers;
  TRef<IPersistanceXi> FPersistance;
};

}  // namespace qv
