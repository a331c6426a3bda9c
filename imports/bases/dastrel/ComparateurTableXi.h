// The comparators of two tables of one class held by two bases (a source and a destination):
// the counterpart of a source article is the destination article of the same content once every
// reference of the source article is translated into the destination's numbering; each pair
// found is recorded in the reference translator shared by the comparators of one comparison, so
// that later references to that article translate directly. A whole-table comparison reports
// every difference as an error result.
//
// The comparison index is a snapshot of the destination table's numbers sorted on the compared
// fields (not a hook of the table that every change would update): a search keeps it until the
// destination table changes (a watcher hook tells it), a whole-table comparison frees it at its
// end. The comparators must be freed before the tables they compare.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/base/EnsembleString.h"
#include "core/base/Exception.h"
#include "core/serial/Erreur.h"
#include "imports/otherbase/TranslateurReference.h"
#include "tables/ChampsRTTI.h"
#include "tables/XiCS.h"

namespace qv {

// A reference of a source article that cannot be translated.
QV_EXCEPTION(ExceptionTranslationNumero, Exception)

class TComparateurTableXi;
class THookVeilleTable;

// A non-unique index over a table on a list of fields, all ascending, filled at its creation
// with every article of the table (ties in article-number order).
class TIndexComparaisonChamps {
 public:
  TIndexComparaisonChamps(TXiClientServeur_* AXi, const std::vector<const TInfoChamp*>& AChamps);
  ~TIndexComparaisonChamps();
  TIndexComparaisonChamps(const TIndexComparaisonChamps&) = delete;
  TIndexComparaisonChamps& operator=(const TIndexComparaisonChamps&) = delete;

  // The articles whose compared fields equal those of ACle (a record of the table's type), in
  // index order.
  std::vector<Cardinal> ListeNumerosDeCle(const void* ACle) const;
  // The compared fields whose values differ between the two records.
  std::vector<const TInfoChamp*> CompareContenus(const void* AContenu1, const void* AContenu2) const;
  // The table changed since the index was made (an article created, changed or deleted, a
  // level rolled back, the table emptied).
  bool Perime() const noexcept;
  // "TIndexComparaisonChamps", a blank and the comparator's text.
  String ToString() const;

 private:
  const void* Contenu(Cardinal ANumero) const;

  TXiClientServeur_* FXi;
  std::unique_ptr<TComparateurChamps> FComparateur;
  std::vector<Cardinal> FNumeros;
  THookVeilleTable* FVeille;
};

// The comparator of each table class of one base comparison (owned).
class TAssociationClasseComparateur {
 public:
  // A second comparator for one class raises.
  void Ajouter(const TClasse& AClasse, std::unique_ptr<TComparateurTableXi> AComparateur);
  TComparateurTableXi* Trouver(const TClasse& AClasse) const;
  const std::map<const TClasse*, std::unique_ptr<TComparateurTableXi>>& Comparateurs() const noexcept { return FComparateurs; }

 private:
  std::map<const TClasse*, std::unique_ptr<TComparateurTableXi>> FComparateurs;
};

class TComparateurTableXi {
 public:
  // The two tables hold records of one type (raises otherwise).
  TComparateurTableXi(TXiClientServeur_* AXiSrc, TXiClientServeur_* AXiDest);
  virtual ~TComparateurTableXi();
  TComparateurTableXi(const TComparateurTableXi&) = delete;
  TComparateurTableXi& operator=(const TComparateurTableXi&) = delete;

  void SetTranslateurReferences(TTranslateurReference* ATranslateurReferences) noexcept {
    FTranslateurReferences = ATranslateurReferences;
  }
  void SetAssociationClasseComparateur(TAssociationClasseComparateur* AAssociation) noexcept {
    FAssociationClasseComparateur = AAssociation;
  }

  // Compares the whole tables article by article: AErreur nil when they agree, else every
  // difference grouped under "Table [<source class>]". AChampsAAfficher: the fields that
  // describe an article in the texts (none given: every field).
  void LancerComparaison(const TypeEnsembleString& AChampsNonCompares, TRef<IErreur>& AErreur,
                         TTableauOuvert<String> AChampsAAfficher = {});

  // The description of a record of the table: the description fields as "name : value" joined
  // by ASeparateur, a reference to an article described by its table's restricted description
  // in brackets. ATable: the table the record's references designate articles of.
  String DecrireArticle(const void* ARecord, const String& ASeparateur, const TXiClientServeur_* ATable) const;

  TXiClientServeur_* XiSrc() const noexcept { return FXiSrc; }
  TXiClientServeur_* XiDest() const noexcept { return FXiDest; }
  bool MoinsDeChampsAAfficher() const noexcept { return FMoinsDeChampsAAfficher; }
  // The comparison index of the search under way, kept by a search (none between comparisons).
  const TIndexComparaisonChamps* IndexComparaisonChamps() const noexcept { return FIndexComparaisonChamps.get(); }

 protected:
  // A record-sized buffer of the source table (value-initialised, given back finalised).
  class TTampon {
   public:
    explicit TTampon(TXiClientServeur_* AXi) : FXi(AXi), FDonnees(AXi->AllouerBufferTemporaire()) {}
    ~TTampon() { FXi->LibererBufferTemporaire(FDonnees); }
    TTampon(const TTampon&) = delete;
    TTampon& operator=(const TTampon&) = delete;
    void* Donnees() const noexcept { return FDonnees; }

   private:
    TXiClientServeur_* FXi;
    void* FDonnees;
  };

  // The value written into a translated reference field: the destination number (or ident) of
  // source article ANumero of table ATable.
  virtual Cardinal TraduireReference(TXiClientServeur_* ATable, Cardinal ANumero, bool AParIdent);
  // The ident of destination article ANumero of the table that compares ATable's class.
  Cardinal IdentDestination(const TXiClientServeur_* ATable, Cardinal ANumero) const;

  // The compared fields and the comparison index (kept when AReutiliser and still current for
  // these names), and the index through which counterparts are looked up.
  void Preparer(const TypeEnsembleString& AChampsNonCompares, bool AReutiliser);
  // Reads source article ANumero into ARecord and translates its references (checked first
  // with AVerifier); AIdent its ident. The error grouped under the article's description.
  TRef<IErreur> LireEtTraduire(Cardinal ANumero, bool AVerifier, void* ARecord, Cardinal& AIdent);
  // The destination articles whose key equals the translated record.
  std::vector<Cardinal> Correspondants(const void* ARecord) const;
  // Records the pair for the source table's class; True when the translator accepts it.
  bool EnregistrerPaire(Cardinal ANumeroSrc, Cardinal ANumeroDest);
  // The differing fields of the translated record and destination article ANumeroDest.
  TRef<IErreur> ComparerContenus(const void* ARecord, Cardinal AIdentSrc, Cardinal ANumeroDest);
  // "Table dest : aucun article correspondant à " and the record's description.
  TRef<IErreur> ErreurAucunCorrespondant(const void* ARecord) const;

  TAssociationClasseComparateur* FAssociationClasseComparateur = nullptr;
  bool FAvecAutoReferencement = false;
  std::vector<const TInfoChamp*> FChampsAAfficher;
  std::unique_ptr<TIndexComparaisonChamps> FIndexComparaisonChamps;
  TypeEnsembleString FChampsIndexCourant;
  TIndexComparaison_* FIndexTrouverArticle = nullptr;
  bool FMoinsDeChampsAAfficher = false;
  std::vector<Cardinal> FNumerosArticlesTrouves;
  const TClasse* FTableVerifAutoRef = nullptr;
  TTranslateurReference* FTranslateurReferences = nullptr;
  TXiClientServeur_* FXiSrc;
  TXiClientServeur_* FXiDest;

 private:
  void ComparerArticle(Cardinal ANumero, TRef<IErreur>& AErreurs, bool& AAvecErreur, const String& ATitre);
};

// The comparator of the teacher-edition merge: a reference to a class for which no pair is known
// is searched by that class's comparator, and translates to 0 when the class has none.
class TComparateurTableXiImportDastrel : public TComparateurTableXi {
 public:
  TComparateurTableXiImportDastrel(TXiClientServeur_* AXiSrc, TXiClientServeur_* AXiDest,
                                   TTranslateurReference* ATranslateurReferences,
                                   TAssociationClasseComparateur* AAssociationClasseComparateur,
                                   TypeEnsembleString AChampsNonCompares);

  // The destination counterpart of source article ANumeroArticleXiSrc (the pair recorded); 0
  // and the error when none or several destination articles match.
  void RechercheDepuisNumero(Cardinal ANumeroArticleXiSrc, Cardinal& ANumeroArticleXiDest, TRef<IErreur>& AErreur);

  const TypeEnsembleString& ChampsNonCompares() const noexcept { return FChampsNonCompares; }

 protected:
  Cardinal TraduireReference(TXiClientServeur_* ATable, Cardinal ANumero, bool AParIdent) override;

 private:
  Cardinal Chercher(Cardinal ANumero, TRef<IErreur>& AErreur);

  TypeEnsembleString FChampsNonCompares;
  bool FEnCours = false;
};

}  // namespace qv
