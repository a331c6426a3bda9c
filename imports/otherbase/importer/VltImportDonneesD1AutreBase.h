// The import of chosen tables of another base file of the product into the served base: the
// frame that a concrete importer (absences and lateness, internships, ...) fills.
//
// The other base is read from its file beside the served one, read-only, under a free base
// number, and unloaded afterwards; it is never written to its file, and the served base's own
// file (or any loaded base's) is refused as a source. The concrete importer declares its tables
// (AjouterDonneeAImporter), checks the bases' compatibility, and imports each declared table
// article by article through its procedure, in the served base's registration order, so that a
// reference is translated once the referenced table came in. Numbers of the other base become
// numbers of the served base through the key translator (TTranslateurCle), which the procedures
// fill as they create or find articles. Counters of created, modified and failed articles per
// table make the closing report.
//
// An article whose references do not hold in the other base is refused: TraduireEtChercherArticleDest
// counts it as an error of its table, journals its table and number, and raises
// EExceptionArticleAutreBaseRefuse, which the table's loop catches before going on with the next
// article, so that nothing is written for it. A procedure that catches exceptions itself lets
// that one pass. Any other exception of a procedure ends the run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/base/EnsembleCardinal.h"
#include "core/base/EnsembleString.h"
#include "core/base/Exception.h"
#include "core/base/Interface.h"
#include "core/base/Progression.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "imports/otherbase/TranslateurCle.h"
#include "imports/otherbase/importer/Type_ErreursImportAutreBase.h"
#include "store/I_IHMGestionFichier.h"

namespace qv {

class TBaseXiDor;
class TClasse;
class TIndexComparaison_;
class TNetBase;
class TXiClientServeur_;
struct TypeSuiviAbsenceRetard;

QV_ENUMERATION(TypeGenreImportationDonneesD1AutreBase, Imp_AbsenceRetard, Imp_Aucun, Imp_Competence,
               Imp_DossierVieScolaire, Imp_EvaluationCompetence, Imp_ListeTables, Imp_PunitionSanction, Imp_Stage,
               Imp_ValidationCompetence)
QV_ENUMERATION(TypeOptionImportDonneesD1AutreBase, OIAB_Aucune, OIAB_Stage_NonFini, OIAB_Validation_Acquise)
// How a table's articles meet the served base: one that is not found is created; one found is
// only recorded in the translator, and also updated under IABCI_MiseAJour; under
// IABCI_CreationTotal only a natural unique key can find one.
QV_ENUMERATION(TypeGenreContexteImportation, IABCI_CreationSeul, IABCI_CreationTotal, IABCI_MiseAJour)
QV_ENUMERATION(TypeGenreNotification, IAB_Creation, IAB_Modification, IAB_Erreur)
QV_ENUMERATION(TypeGenre, Masculin, Feminin)
QV_ENUMERATION(TypeNombre, Singulier, Pluriel)

QV_RESOURCESTRING(SAucuneDonneeImportee, u"Aucune donnée n'a été importée.")
QV_RESOURCESTRING(SErreurImportationDonnees, u"Une erreur est survenue lors de l'importation des données.")
QV_RESOURCESTRING(SDonneesImportees, u"Les données ont été importées.")
QV_RESOURCESTRING(STitreImportAutreBase, u"Import des données d'une autre base")
QV_RESOURCESTRING(SArticleAutreBaseRefuse,
                  u"Table %s, article %d de l'autre base non importé : ses références n'y désignent aucun article")

// An article of the other base refused for its references (already counted and journalled).
class EExceptionArticleAutreBaseRefuse : public Exception {
  QV_EXCEPTION_MEMBRES(EExceptionArticleAutreBaseRefuse, Exception)
 public:
  EExceptionArticleAutreBaseRefuse(const String& AMessage, String ANomTable, Cardinal ACleSrc)
      : Exception(AMessage), FNomTable(std::move(ANomTable)), FCleSrc(ACleSrc) {}
  String FNomTable;
  Cardinal FCleSrc = 0;
};

// A table's procedure: one article of the other base (its record, of the table's record type)
// and its number there.
using TProcedureImportDonneesAutreBase = std::function<void(const void* AArticle, Cardinal ACleSrc)>;

struct TInfosImportationDonneeTable {
  TProcedureImportDonneesAutreBase FProcImportation;
};

// The articles to import: per table class (by name), a sorted set of the other base's numbers.
class TListeArticlesAImporter {
 public:
  void AjouterReference(const TClasse& AClass, Cardinal AReference);
  // Replaces the class's set by a copy of AReferences.
  void AjouterReferences(const TClasse& AClass, const TypeEnsembleCardinal& AReferences);
  void AjouterReferences(const String& ANomClasse, const TypeEnsembleCardinal& AReferences);
  void EnleverReference(const TClasse& AClass, Cardinal AReference);
  // The class's set; an empty one when it has none.
  TypeEnsembleCardinal GetReferences(const TClasse& AClass) const;
  TypeEnsembleCardinal GetReferences(const String& ANomClasse) const;

 private:
  std::map<String, TypeEnsembleCardinal> FDictionnaire;
};

class TDictionnaireContexteImportation {
 public:
  void AjouterContexte(const TClasse& AClassType, TypeGenreContexteImportation AGenre);
  // False for a class not recorded.
  bool EstCreationTotal(const TClasse& AClassType) const;
  bool EstMisAJour(const TClasse& AClassType) const;

 private:
  bool Est(const TClasse& AClassType, TypeGenreContexteImportation AGenre) const;
  std::map<String, TypeGenreContexteImportation> FDictionnaire;
};

struct TypeChaineNomTable {
  String FNomSingulier, FNomPluriel;
  TypeGenre FGenre = Masculin;
};

// The names of the tables the report names (twelve, fixed).
class TDictionnaireTableChaineNom {
 public:
  TDictionnaireTableChaineNom();
  // The singular or plural name and the table's genre; the empty string and Feminin for an
  // unknown class.
  String ChaineNomTable(const String& ANomClasse, TypeNombre ANombre, TypeGenre& AGenre) const;
  TypeGenre Genre(const String& ANomClasse) const;
  String NomSingulier(const String& ANomClasse) const;
  String NomPluriel(const String& ANomClasse) const;

 private:
  std::map<String, TypeChaineNomTable> FDictionnaire;
};

// The report's phrases by genre, number and kind of counter (twelve, fixed).
class TDictionnaireChaineAvecGenreNombre {
 public:
  static String GetChaine(TypeGenre AGenre, TypeNombre ANombre, TypeGenreNotification AGenreNotification);
};

// The counters of one import and its report.
class TInformationsImportations {
 public:
  void IncrementerCompteurCreation(const TClasse& AClass) { Incrementer(FDictionnaireCreations, AClass); }
  void IncrementerCompteurModification(const TClasse& AClass) { Incrementer(FDictionnaireModifications, AClass); }
  // Also counts the error among every table's.
  void IncrementerCompteurErreur(const TClasse& AClass);
  // The class is named by the report (once, in the order of the first call).
  void AjouterTableAAfficher(const TClasse& AClass);
  // Unless ATitre is empty.
  void SetTitreMessageImportation(const String& ATitre);
  Cardinal Compteur(const TClasse& AClass, TypeGenreNotification AGenre) const;
  Cardinal NombreErreursTotal() const noexcept { return FNombreErreursTotal; }
  const String& TitreMessage() const noexcept { return FTitreMessage; }

  // The report's text, built again from the counters once one of them changed: per named table
  // its creation, modification and error lines ("<n> <name> <phrase>" and CR LF; none for 0 or
  // a table without a name); without any line, the error sentence and CR LF when an error was
  // counted, else "Les données ont été importées."; "Aucune donnée n'a été importée." while no
  // counter changed.
  const String& MessageImportation();
  // Shows that text, when not empty, in an information box titled by the title.
  void AfficherMessageImportation();

 private:
  void Incrementer(std::map<String, Cardinal>& ADictionnaire, const TClasse& AClass);
  static Cardinal Lire(const std::map<String, Cardinal>& ADictionnaire, const String& ANomClasse);

  std::map<String, Cardinal> FDictionnaireErreurs, FDictionnaireCreations, FDictionnaireModifications;
  TDictionnaireTableChaineNom FDictionnaireTableChaineNom;
  std::vector<String> FListeTablesAffichees;
  bool FMessageEstARecalculer = false;
  String FMessageImportation = Texte(SAucuneDonneeImportee);
  Cardinal FNombreErreursTotal = 0;
  String FTitreMessage;
};

class TImportateurDonneesAutreBase_Base {
 public:
  TImportateurDonneesAutreBase_Base();
  virtual ~TImportateurDonneesAutreBase_Base();
  TImportateurDonneesAutreBase_Base(const TImportateurDonneesAutreBase_Base&) = delete;
  TImportateurDonneesAutreBase_Base& operator=(const TImportateurDonneesAutreBase_Base&) = delete;

  // Reads the other base from ANomFichier beside the current (served) base, runs
  // ExecuterImportation when it was read, then unloads it and frees its number; the served base
  // is current again before anything is imported, and also when an exception leaves. A file of
  // a loaded base (the served one's first) is refused with its message. False when the other
  // base was not read.
  bool Importer(const String& ANomFichier);
  // The run proper, called by the concrete importer's ExecuterImportation.
  void ImporterDonnees();

  // Declares one table (a later declaration of the same class replaces the procedure, the
  // context and the index; AIndexNonUnique, an index of the served base's table, is not owned).
  void AjouterDonneeAImporter(const TClasse& AClassType, bool AAfficher, TProcedureImportDonneesAutreBase AProcImportation,
                              TypeGenreContexteImportation AGenre, TIndexComparaison_* AIndexNonUnique);
  // The record's references translated into the served base's numbers (0 for an article not
  // imported, an ident for a field that holds one), then ChercherArticleDest. A reference that
  // does not hold in the other base refuses the article (see the top of the file).
  Cardinal TraduireEtChercherArticleDest(void* AArticle, const TClasse& AClass);
  // The served base's article that the record stands for: through the table's natural unique key
  // when it has one (exactly one match, else 0); otherwise, unless the context is
  // IABCI_CreationTotal, the first article of the declared non-unique index with the record's
  // key; 0 when none.
  Cardinal ChercherArticleDest(const void* AArticle, const TClasse& AClass);
  bool EstMiseAJour(const TClasse& AClass) const { return FDictionnaireContexte.EstMisAJour(AClass); }
  void IncrementerCompteur(const TClasse& AClass, TypeGenreNotification AGenre);
  // 0 when the served base has no such table.
  Cardinal NombreArticlesDest(const TClasse& AClass) const;
  // Writes the served base to its file through the application's file manager.
  void EnregistrerBaseDest();

  const TypeEnsembleString& TablesAImporter() const noexcept { return FTablesAImporter; }
  void SetTablesAImporter(const TypeEnsembleString& ATables) { FTablesAImporter = ATables; }
  const TRef<IProgressionEtapes>& Progression() const noexcept { return FProgression; }
  void SetProgression(const TRef<IProgressionEtapes>& AProgression) { FProgression = AProgression; }
  void SetOption(TypeOptionImportDonneesD1AutreBase AOption) { FOptionImportation = AOption; }
  void SetTitreMessage(const String& ATitre) { FInformationsImportations.SetTitreMessageImportation(ATitre); }
  // The prompts through which the other base's file manager says why the file could not be read
  // (ui/admin's headless prompts on a server); none: nothing is said.
  void SetIHMGestionFichier(const TRef<IIHMGestionFichier>& AIHM) { FIHMGestionFichier = AIHM; }

  // The translator of the run under way; none outside ImporterDonnees' tables.
  TTranslateurCle* Translateur() const noexcept { return FTranslateur.get(); }
  TInformationsImportations& InformationsImportations() noexcept { return FInformationsImportations; }
  TListeArticlesAImporter& ListeArticlesAImporter() noexcept { return FListeArticlesAImporter; }
  TypeErreursImportAutreBase ErreurImport() const noexcept { return FErreurImport; }
  TypeGenreImportationDonneesD1AutreBase GenreImportation() const noexcept { return FGenreImportation; }
  TypeOptionImportDonneesD1AutreBase OptionImportation() const noexcept { return FOptionImportation; }
  TBaseXiDor* BaseXiSrc() const noexcept { return FBaseXiSrc; }
  TBaseXiDor* BaseXiDest() const noexcept { return FBaseXiDest; }
  TNetBase* NetBaseSrc() const noexcept { return FNetBaseSrc; }
  TNetBase* NetBaseDest() const noexcept { return FNetBaseDest; }

 protected:
  // Every article of every declared table of the other base.
  virtual void RecenserArticlesAImporter();
  virtual void DeclarerDonneesAImporter() = 0;
  virtual void ExecuterImportation() = 0;
  // Empties the errors and answers True here.
  virtual bool VerifierCompatibiliteBases();
  virtual void AjouterSuiviAbsenceRetard(const TypeSuiviAbsenceRetard&) {}
  virtual void ApresImportationTables() {}
  // ImporterArticlesTable with the other base's table (the served base's is not used here).
  virtual void ImporterTable(TXiClientServeur_* ATableSrc, TXiClientServeur_* ATableDest,
                             const TInfosImportationDonneeTable& AInfos);
  // Each article of the class's set, in ascending order, copied and handed to the procedure.
  void ImporterArticlesTable(TXiClientServeur_* ATableSrc, const TInfosImportationDonneeTable& AInfos);
  // Reads the other base's file into ASource (the application's file manager of an auxiliary
  // base: read-only, no question, no post-load treatment); false when it could not be read (the
  // manager has then unloaded it and freed its number).
  virtual bool LireBaseSource(const String& ANomFichier, TNetBase* ASource);

  TypeErreursImportAutreBase FErreurImport;
  TypeGenreImportationDonneesD1AutreBase FGenreImportation = Imp_Aucun;
  TypeOptionImportDonneesD1AutreBase FOptionImportation = OIAB_Aucune;

 private:
  TDictionnaireContexteImportation FDictionnaireContexte;
  std::map<String, TIndexComparaison_*> FDictionnaireIndexNonUnique;
  TRef<IProgressionEtapes> FProgression;
  TRef<IIHMGestionFichier> FIHMGestionFichier;
  TypeEnsembleString FTablesAImporter;
  std::map<String, TInfosImportationDonneeTable> FAssocNomDonneeInfos;
  TBaseXiDor* FBaseXiSrc = nullptr;
  TBaseXiDor* FBaseXiDest = nullptr;
  TInformationsImportations FInformationsImportations;
  TListeArticlesAImporter FListeArticlesAImporter;
  TNetBase* FNetBaseSrc = nullptr;
  TNetBase* FNetBaseDest = nullptr;
  std::unique_ptr<TTranslateurCle> FTranslateur;
  // The other base's number of the article being imported (0 outside a table's loop).
  Cardinal FCleSrcEnCours = 0;
};

}  // namespace qv
