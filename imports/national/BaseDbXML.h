// The frame of an XML import of the national exports: a staging base of its own (TBaseDbXML)
// whose file kinds (TFichierXML) are read into staging tables (TTableDbXML) of staging articles
// (TArticleDbXML), then transferred table by table; every warning and error is a status error
// (imports/engine/ErreurStatut.h) written to the run's report, which ends with "Le traitement a
// réussi." or "Traitement impossible !". A concrete import (SCONET, STSWEB) derives from these
// classes and fills what is left empty here.
//
// Everything read is hostile. Before a file is parsed it must be a regular file of at most
// TBornesLectureXML::FTailleMaxFichier bytes; the counting pass stops past FNombreMaxNoeuds
// elements and attributes; the report keeps FNombreMaxLignesRapport lines, then one line says
// how many it left out. Each refusal is an error status 4 naming the file (and the place the
// parser gives). The operator's interruption (EstInterrompu of the wait window, asked at every
// element end) ends the run as a cancellation (status 16): nothing is transferred.
//
// The wait window is reached through IFichePatienceDbXML; TFichePatienceSansAffichage keeps
// what a window would show (texts, position, trace) for the server without display.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Progression.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/Trace.h"
#include "imports/engine/ErreurStatut.h"
#include "imports/national/kernel/TableIndexee.h"
#include "imports/national/kernel/Transitoires.h"

namespace qv {

class TDbXMLReader;
class TBaseDbXML;
class TTableDbXML;
class TArticleDbXML;

// ---------------------------------------------------------------------------------------------
// Bounds of a reading, each a setting with its default.
struct TBornesLectureXML {
  Int64 FTailleMaxFichier = Int64(512) * 1024 * 1024;  // bytes of one file
  Int64 FNombreMaxNoeuds = 50'000'000;                  // elements and attributes of one file
  Integer FNombreMaxLignesRapport = 100'000;            // lines kept by the report
};

// ---------------------------------------------------------------------------------------------
// The wait window of a run, as the base drives it.
struct IFichePatienceDbXML : virtual IProgressionEtapes {
  static constexpr TGUID IID = GUID("{7B1E5C2A-94D3-4F86-A0C7-2E9D6B13F458}");
  virtual void SetPosition(Integer APosition) = 0;
  virtual Integer GetPosition() = 0;
  virtual Integer GetMaximum() = 0;
  // The operator asked to stop.
  virtual Boolean EstInterrompu() = 0;
  // Appends to the trace area (the text carries its own line ends).
  virtual void AjouterTrace(const String& ATexte) = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
  virtual Boolean EstVisible() = 0;
  // Shown until the operator closes it.
  virtual void AttendreFin() = 0;
};

// A wait window without display: it keeps the texts shown, the position, the trace and how
// often it waited; EstInterrompu answers FInterrompre when set.
class TFichePatienceSansAffichage : public TObjetInterfacable, public virtual IFichePatienceDbXML {
  QV_INTERFACES(TObjetInterfacable, IProgression, IProgressionEtapes, IFichePatienceDbXML)
 public:
  TFichePatienceSansAffichage() : TObjetInterfacable(true) {}
  void Avancer(Integer ANombre) override { SetPosition(FPosition + ANombre); }
  void SetTitre(const String& ATitre) override { FTitres.push_back(ATitre); }
  void SetMaximum(Integer AMaximum) override { FMaximum = AMaximum < 0 ? 0 : AMaximum; }
  void Reinitialiser() override { FPosition = 0; }
  void Terminer() override { Masquer(); }
  void SetPosition(Integer APosition) override { FPosition = APosition < 0 ? 0 : APosition; }
  Integer GetPosition() override { return FPosition; }
  Integer GetMaximum() override { return FMaximum; }
  Boolean EstInterrompu() override { return FInterrompre && FInterrompre(*this); }
  void AjouterTrace(const String& ATexte) override { FTrace.push_back(ATexte); }
  void Afficher() override { FVisible = true; }
  void Masquer() override { FVisible = false; }
  Boolean EstVisible() override { return FVisible; }
  void AttendreFin() override { ++FAttentes; }

  std::vector<String> FTitres;
  std::vector<String> FTrace;
  Integer FPosition = 0;
  Integer FMaximum = 0;
  Boolean FVisible = false;
  Integer FAttentes = 0;
  std::function<Boolean(TFichePatienceSansAffichage&)> FInterrompre;
};

// ---------------------------------------------------------------------------------------------
// Class references of the frame: article classes with their reader declarations, table classes
// with their factory, file kinds with theirs.

// An article class of an XML import: its kernel class and its class operations towards the
// reader (the associations inside its table element, then its tags).
struct TDescriptionArticleDbXML {
  TypeClasseArticle Article;
  void (*DeclarerNoeuds)(TDbXMLReader& AReader);
  void (*DeclarerChamps)(TDbXMLReader& AReader);
  const String& Nom() const { return Article->Nom(); }
};
using TypeClasseArticleDbXML = const TDescriptionArticleDbXML*;

template <class TClasseArticle>
TypeClasseArticleDbXML ClasseArticleDbXMLDe() {
  static const TDescriptionArticleDbXML LDescription{ClasseArticleDe<TClasseArticle>(), &TClasseArticle::DeclarerNoeuds,
                                                     &TClasseArticle::DeclarerChamps};
  return &LDescription;
}

struct TDescriptionTableDbXML {
  const TClasse* Classe;
  TTableDbXML* (*Creer)(TypeClasseArticle AClasseArticle, TBaseDbXML* ABase);
  const String& Nom() const { return Classe->NomClasse(); }
};
using TypeClasseTableDbXML = const TDescriptionTableDbXML*;

template <class TClasseTable>
TypeClasseTableDbXML ClasseTableDbXMLDe() {
  static const TDescriptionTableDbXML LDescription{
      &TClasseTable::Classe(), [](TypeClasseArticle AClasseArticle, TBaseDbXML* ABase) -> TTableDbXML* {
        return Construire<TClasseTable>(AClasseArticle, ABase);
      }};
  return &LDescription;
}

class TFichierXML;
using TypeClasseFichierXML = std::unique_ptr<TFichierXML> (*)();
template <class TClasseFichier>
std::unique_ptr<TFichierXML> CreerFichierXML() {
  return std::make_unique<TClasseFichier>();
}

// ---------------------------------------------------------------------------------------------
// One file kind of an import.
class TFichierXML {
 public:
  virtual ~TFichierXML() = default;
  // Declares on the first-level reader the associations of the file's first level.
  virtual void InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) = 0;
  // The folder to remember: FChemin without its file name.
  virtual String CheminAMemoriser() const;

  String FChemin;
  Boolean FAImporter = false;
  String FNoeudRacine;
};

struct TDefinitionTable {
  TypeClasseTableDbXML FClasseTable = nullptr;
  TypeClasseArticleDbXML FClasseArticle = nullptr;
};
using TListeDefinitionsTables = std::vector<std::unique_ptr<TDefinitionTable>>;

// ---------------------------------------------------------------------------------------------
// A staging article whose published fields are read and written by number through its table's
// fields. The accesses read the object's own values (a transient article's copy); a transient
// article's change reaches its original through Modifier.
#define QV_PROPRIETES_TArticleAvecChamp(P)
class TArticleAvecChamp : public TArticle {
  QV_ARTICLE(TArticleAvecChamp, TArticle)
 public:
  Cardinal GetCardinal(Integer AIndice) const { return Valeur<TChampCardinal>(AIndice); }
  void SetCardinal(Integer AIndice, Cardinal AValeur) { Ecrire<TChampCardinal>(AIndice, AValeur); }
  Integer GetInteger(Integer AIndice) const { return Valeur<TChampInteger>(AIndice); }
  void SetInteger(Integer AIndice, Integer AValeur) { Ecrire<TChampInteger>(AIndice, AValeur); }
  Boolean GetBooleen(Integer AIndice) const { return Valeur<TChampBooleen>(AIndice); }
  void SetBooleen(Integer AIndice, Boolean AValeur) { Ecrire<TChampBooleen>(AIndice, AValeur); }
  Double GetReel(Integer AIndice) const { return Valeur<TChampReal>(AIndice); }
  void SetReel(Integer AIndice, Double AValeur) { Ecrire<TChampReal>(AIndice, AValeur); }
  String GetChaine(Integer AIndice) const { return Valeur<TChampString>(AIndice); }
  void SetChaine(Integer AIndice, const String& AValeur) { Ecrire<TChampString>(AIndice, AValeur); }
  TDateTime GetDate(Integer AIndice) const { return Valeur<TChampTDateTime>(AIndice); }
  void SetDate(Integer AIndice, TDateTime AValeur) { Ecrire<TChampTDateTime>(AIndice, AValeur); }
  // The referenced article (its table's own object), nil for an empty reference.
  TRef<TArticle> GetArticleReference(Integer AIndice) const;
  // The reference points at AArticle's row: a transient article's original, the empty
  // reference when it has none; nil gives the empty reference.
  void SetArticleReference(Integer AIndice, TArticle* AArticle);

  // Every field class the article classes may use.
  static void DeclarerMetaInfo();
  // Deletion check: none of the referencing articles forbids it and each of them may itself be
  // deleted; AErreur "Suppression article Impossible : %s" otherwise.
  void VerifierSuppression(TRef<IErreur>& AErreur);
  static Boolean TesterSuppression(TCustomTable* ATable, Integer AIndiceExterne);

 protected:
  // The field of that number, of that class; nil when the object has no table or the field
  // is of another class.
  template <class TChamp>
  TChamp* Champ(Integer AIndice) const {
    TCustomTable* T = TableObjet();
    if (!T || AIndice < 0 || AIndice >= T->NombreChamps()) return nullptr;
    return dynamic_cast<TChamp*>(T->GetChamp(AIndice));
  }
  template <class TChamp>
  typename TChamp::T Valeur(Integer AIndice) const {
    TChamp* C = Champ<TChamp>(AIndice);
    return C ? C->GetValeur(Indice()) : typename TChamp::T{};
  }
  template <class TChamp>
  void Ecrire(Integer AIndice, const typename TChamp::T& AValeur) {
    if (TChamp* C = Champ<TChamp>(AIndice)) C->SetValeur(Indice(), AValeur);
  }
};

// The article of an XML import. Field 0, NumeroArticleTableXi, is the number of the school
// record the article was transferred to or matched with (0 until then).
#define QV_PROPRIETES_TArticleDbXML(P) P(0, Cardinal, NumeroArticleTableXi, true, true, RSR_ValeurParDefaut)
class TArticleDbXML : public TArticleAvecChamp {
  QV_ARTICLE(TArticleDbXML, TArticleAvecChamp)
 public:
  static constexpr Integer KChampNumeroArticleTableXi = 0;

  // The index "NumeroArticleTableXi" on field 0; its number is kept once for every class
  // (the first table declares it). Subclasses call it first, then declare their own.
  static void DeclarerIndex(TTable* ATable);
  // The number of the index "NumeroArticleTableXi" (2147483647 before any table).
  static Integer IndexNumeroArticleTableXi();
  // The number an index name got at its first declaration, shared by every class: the first
  // table that declares it records it (ANumero), the others find it.
  static Integer NumeroIndexPartage(const String& ANom, Integer ANumero);
  // The class operations towards the reader: none here.
  static void DeclarerNoeuds(TDbXMLReader& /*AReader*/) {}
  static void DeclarerChamps(TDbXMLReader& /*AReader*/) {}

  Cardinal NumeroArticleTableXi() const { return GetCardinal(KChampNumeroArticleTableXi); }
  void SetNumeroArticleTableXi(Cardinal AValeur) { SetCardinal(KChampNumeroArticleTableXi, AValeur); }

  // Sets published field AIndice from the export's text: nothing here.
  virtual void Convertir(Integer AIndice, const String& AValeur, TRef<IErreurStatut>& AErreur);
  // The key field as text: empty here.
  virtual String GetClePrimaire();
  // Sets the key field from the text and gives the number of the key index: 2147483647 here.
  virtual void SetClePrimaire(const String& AValeur, Integer& AIndex);
  virtual void Transferer(TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }
  virtual void LierAuParent(TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }
  virtual void TerminerLecture(TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }
  virtual void SetNoeudRacine(const String& /*ANom*/) {}
  // The article's text in the report: its class name, number and key.
  virtual String TraceDebug();

  // The article's base: FBaseDbXML, else (a table's own article object) its table's.
  TBaseDbXML* BaseDbXML() const;
  // The base's table of that class.
  TTableDbXML* TableDeClasse(TypeClasseArticle AClasseArticle) const;
  // Warning 72 "%s - Erreur lors du transfert vers DadivoriZIR - %s".
  void ErreurTransfert(TRef<IErreurStatut>& AErreur);

  TArticle* FArticleParent = nullptr;  // not owned
  TBaseDbXML* FBaseDbXML = nullptr;    // not owned
};

// ---------------------------------------------------------------------------------------------
// A staging table of an XML import, created with its indexes for one article class.
class TTableDbXML : public TTable {
  QV_CLASSE(TTableDbXML)
 public:
  TTableDbXML(TypeClasseArticle AClasseArticle, TBaseDbXML* ABase);
  TBaseDbXML* BaseDbXML() const;
  virtual void AvantTransfert(TBaseDbXML* /*ABase*/, TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }
  // The transfer of the table's articles: nothing here.
  virtual void Transferer(TBaseDbXML* /*ABase*/, TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }
  virtual void ApresTransfert(TBaseDbXML* /*ABase*/, TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }
};

// ---------------------------------------------------------------------------------------------
// Report line kinds.
inline constexpr Integer KGenreTraceNormal = 0, KGenreTraceAvertissement = 1, KGenreTraceErreur = 2;

// The staging base of one XML import run.
class TBaseDbXML : public TBase {
 public:
  // Named after its class (ANomClasse), references kept inside the base.
  explicit TBaseDbXML(const String& ANomClasse = u"TBaseDbXML");
  ~TBaseDbXML() override;

  String NomClasse() const override { return FNomClasse; }

  // --- What a concrete import fills.
  // The file kinds, in reading order.
  virtual void DeclarerFichiers(std::vector<TypeClasseFichierXML>& /*AListe*/) {}
  // One AjouterDefinitionTable per table, in creation order.
  virtual void DeclarerTables(TListeDefinitionsTables& /*AListe*/) {}
  virtual String GetCheminMemorise() { return String(); }
  // Keeps the folder of the files read (never a file's content): nothing here.
  virtual void MemoriserChemin(const String& /*AChemin*/) {}
  virtual void ApresLecture() {}
  // Lets the operator choose the files: sets their FChemin and FAImporter and FAvecTraces;
  // False when cancelled. Here: the files given by the caller (FCheminsDonnes, by document
  // element name, case ignored) are chosen, the others skipped; False when none is given.
  virtual Boolean ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers, const String& AChemin);
  virtual Boolean AvecTransfert() { return true; }
  virtual Boolean PeutExecuter() { return true; }
  virtual void ApresTransfert(TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }
  // May replace the classes of a declared table.
  virtual void AdapterDefinitionTable(TDefinitionTable& /*ADefinition*/, TRef<IErreurStatut>& AErreur) {
    AErreur = nullptr;
  }
  virtual void AvantTransfertTables(TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }
  virtual void TransfererTables(TRef<IErreurStatut>& AErreur);
  virtual void ApresTransfertTables(TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }
  virtual void LireFichiers(Boolean& AAnnule, TRef<IErreurStatut>& AErreur);
  // The whole run; AErreur is nil on return (the run reports its errors itself).
  virtual void Executer(Boolean& AAnnule, TRef<IErreurStatut>& AErreur);
  // The wait window, made on first use (without display unless a subclass gives another).
  virtual IFichePatienceDbXML* GetFichePatience();
  // The box shown when the run ends on an error without report: through the message boxes
  // (headless: journalled).
  virtual void AfficherErreurSansRapport(const String& AMessage, const String& ATitre);

  // --- The frame.
  void CreerFichiers();
  void LibererFichiers();
  void OuvrirTables();
  void AjouterDefinitionTable(TListeDefinitionsTables& AListe, TypeClasseTableDbXML AClasseTable,
                              TypeClasseArticleDbXML AClasseArticle);
  static void AjouterClasseFichier(std::vector<TypeClasseFichierXML>& AListe, TypeClasseFichierXML AClasse) {
    AListe.push_back(AClasse);
  }
  // The base's only table of that article class or a descendant; nil otherwise.
  TTableDbXML* TableDeClasse(TypeClasseArticle AClasseArticle) const;
  TTableDbXML* TableDeClasse(TypeClasseArticleDbXML AClasseArticle) const {
    return AClasseArticle ? TableDeClasse(AClasseArticle->Article) : nullptr;
  }
  // The first file kind expecting that document element, case ignored; nil when none.
  TFichierXML* FichierDeNoeudRacine(const String& ANom) const;
  Boolean TableNonTransferee(TypeClasseTableDbXML AClasseTable) const;

  // --- The report.
  void TracerLigne(Integer AGenre, const String& ATexte, Boolean AAfficher);
  void TracerLigneVide() { TracerLigne(KGenreTraceNormal, String(), true); }
  // Written when its status is 64 or more: kind 2 for an error, 1 for a warning, else 0;
  // shown with 128.
  void TracerErreur(IErreurStatut* AErreur);
  // The wait window's position grows by 1.
  void AvancerProgression();
  // The lines of the report, in order (at most the bound, then the line of those left out).
  const std::vector<String>& LignesRapport() const { return FLignesRapport; }
  Integer LignesOmises() const { return FLignesOmises; }

  Boolean FAvecTraces = false;
  std::unique_ptr<TTraceurTexte> FTraceur;
  String FDerniereTraceAffichee;
  TDateTime FDateFichier = 0;
  std::vector<TypeClasseTableDbXML> FClassesTablesNonTransferees;
  std::unique_ptr<std::vector<TypeClasseTableDbXML>> FClassesTablesATransferer;  // nil: every table
  std::vector<std::unique_ptr<TFichierXML>> FFichiers;
  TRef<IFichePatienceDbXML> FFichePatience;
  TBornesLectureXML FBornes;
  // The files the caller gives, by document element name (see ChoisirFichiers).
  std::vector<std::pair<String, String>> FCheminsDonnes;

 protected:
  // The closing lines, kept whatever the bound: the line telling how many lines were left
  // out (when some were), an empty line, then ATexte.
  void TracerLignesFinales(Integer AGenre, const String& ATexte);

 private:
  String FNomClasse;
  std::vector<String> FLignesRapport;
  Integer FLignesOmises = 0;
  Boolean FBorneLevee = false;
  // The table classes met by OuvrirTables, to find a table's own.
  std::vector<TypeClasseTableDbXML> FClassesTables;
};

}  // namespace qv
