// A small XML import for the tests of the reader and of the run: students (key Code, a name, a
// birth date) holding options, a parameter element that is both table and article, two file
// kinds, and a base that records what the run calls.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "core/base/Unicode.h"
#include "imports/national/ConversionBaseDbXML.h"
#include "imports/national/DbXMLReader.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace essai_dbxml {

// Student: 1 Code (key, unique), 2 Nom, 3 Naissance; at the link to its options nothing.
#define QV_PROPRIETES_TArticleEssaiEleve(P)                                                 \
  P(1, String, Code, true, true, RSR_ValeurParDefaut) P(2, String, Nom, true, true, RSR_ValeurParDefaut) \
      P(3, TDateTime, Naissance, true, true, RSR_ValeurParDefaut)
class TArticleEssaiEleve : public TArticleDbXML {
  QV_ARTICLE(TArticleEssaiEleve, TArticleDbXML)
 public:
  // Field numbers start at 1 and must match the numbers in the property list above:
  // DeclarerChamps, Convertir and TArticleEssaiOption::LierAuParent reach the fields through these
  // constants.
  static constexpr Integer KCode = 1, KNom = 2, KNaissance = 3;
  static void DeclarerIndex(TTable* ATable) {
    TArticleDbXML::DeclarerIndex(ATable);
    // NumeroIndexPartage receives the new index's number under the name Code, the same name
    // SetClePrimaire uses to ask for it, so the two texts must stay equal. The uniqueness rule
    // lets several students have an empty code but refuses a second equal non-empty one.
    NumeroIndexPartage(u"Code", ATable->AjouterIndex(u"Code", {KCode, dtTriCroissant, 0}, ruiCleUniqueSiNonNulle));
  }
  static void DeclarerNoeuds(TDbXMLReader& AReader);
  static void DeclarerChamps(TDbXMLReader& AReader) {
    // One more than the highest field number, since numbering starts at 1: fields 1 to 3 need 4
    // here, and the classes whose highest field is 2 give 3.
    AReader.DimensionnerChamps(4);
    AReader.DeclarerChamp(KCode, u"CODE");
    AReader.DeclarerChamp(KNom, u"NOM");
    AReader.DeclarerChamp(KNaissance, u"DATE_NAISS");
  }
  // AErreur is set to null first, so an error left by an earlier call is not taken for one of this
  // value. The birth date alone goes through the date converter; code and name are stored as the
  // text read.
  void Convertir(Integer AIndice, const String& AValeur, TRef<IErreurStatut>& AErreur) override {
    AErreur = nullptr;
    if (AIndice == KNaissance)
      SetDate(AIndice, TConversionBaseDbXML::ConvertirEnDate(AValeur));
    else
      SetChaine(AIndice, AValeur);
  }
  String GetClePrimaire() override { return GetChaine(KCode); }
  // Stores the key in the article and gives the caller the index to search with. The call passes
  // KIndiceArticleNul where DeclarerIndex passes a real number, so AIndex depends on DeclarerIndex
  // having run before.
  void SetClePrimaire(const String& AValeur, Integer& AIndex) override {
    SetChaine(KCode, AValeur);
    AIndex = NumeroIndexPartage(u"Code", KIndiceArticleNul);
  }
  // Keeps the root names in the order received. The list is static, hence common to the students
  // of every base, and lasts until EssaiDbXML::SetUp empties it.
  void SetNoeudRacine(const String& ANom) override { GNoeudsRacines.push_back(ANom); }
  static inline std::vector<String> GNoeudsRacines;
};

// Option: 1 its student (linked to the enclosing article), 2 Matiere; the parent's code and
// name as the link saw them in 3 and 4.
#define QV_PROPRIETES_TArticleEssaiOption(P)                                                                 \
  P(1, TArticleEssaiEleve*, Eleve, true, true, RSR_Suppression) P(2, String, Matiere, true, true, RSR_ValeurParDefaut) \
      P(3, String, CodeParentAuLien, true, true, RSR_ValeurParDefaut) P(4, String, NomParentAuLien, true, true, RSR_ValeurParDefaut)
class TArticleEssaiOption : public TArticleDbXML {
  QV_ARTICLE(TArticleEssaiOption, TArticleDbXML)
 public:
  // No class is given with the article element: the class of the options comes with the table
  // element OPTIONS, which TArticleEssaiEleve declares.
  static void DeclarerNoeuds(TDbXMLReader& AReader) { AReader.AjouterAssociation(u"OPTION", TN_NoeudArticle, nullptr); }
  static void DeclarerChamps(TDbXMLReader& AReader) {
    // MATIERE is the one field taken from the file, under number 2. Fields 1, 3 and 4 have no
    // element name here because LierAuParent fills them.
    AReader.DimensionnerChamps(3);
    AReader.DeclarerChamp(2, u"MATIERE");
  }
  void Convertir(Integer AIndice, const String& AValeur, TRef<IErreurStatut>& AErreur) override {
    AErreur = nullptr;
    SetChaine(AIndice, AValeur);
  }
  // Fields 3 and 4 are copies taken at the moment of the link, not views of the student. If the
  // student's name is read after the link, field 4 stays empty while the student has its name,
  // which lets a test tell in what order reading and linking took place.
  void LierAuParent(TRef<IErreurStatut>& AErreur) override {
    AErreur = nullptr;
    // The cast gives null both for an option without a parent and for a parent of another class.
    // Either way the method returns a traced warning before it writes, so fields 1, 3 and 4 keep
    // what they had.
    auto* Parent = dynamic_cast<TArticleEssaiEleve*>(FArticleParent);
    if (!Parent) {
      AErreur = TErreurStatut::Creer(u"Option sans élève", SE_Avertissement | SE_Tracer);
      return;
    }
    SetArticleReference(1, Parent);
    SetChaine(3, Parent->GetChaine(TArticleEssaiEleve::KCode));
    SetChaine(4, Parent->GetChaine(TArticleEssaiEleve::KNom));
  }
};

// Defined after TArticleEssaiOption because it names that class, whose own code uses the constants
// of TArticleEssaiEleve. It has to be inline, as a header may be included by several test sources.
inline void TArticleEssaiEleve::DeclarerNoeuds(TDbXMLReader& AReader) {
  AReader.AjouterAssociation(u"ELEVE", TN_NoeudArticle, nullptr);
  AReader.AjouterAssociation(u"OPTIONS", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleEssaiOption>());
  AReader.AjouterAssociation(u"SCOLARITE", TN_NoeudConteneur, nullptr);
}

// A parameter element, table and article at once: 1 Annee (attribute), 2 Libelle.
#define QV_PROPRIETES_TArticleEssaiParametre(P) \
  P(1, String, Annee, true, true, RSR_ValeurParDefaut) P(2, String, Libelle, true, true, RSR_ValeurParDefaut)
// There is no separate table element to declare: TFichierEssaiEleves ties PARAMETRES to this class
// with TN_NoeudTableArticle.
class TArticleEssaiParametre : public TArticleDbXML {
  QV_ARTICLE(TArticleEssaiParametre, TArticleDbXML)
 public:
  static void DeclarerChamps(TDbXMLReader& AReader) {
    AReader.DimensionnerChamps(3);
    AReader.DeclarerChamp(1, u"ANNEE");
    AReader.DeclarerChamp(2, u"LIBELLE");
  }
  void Convertir(Integer AIndice, const String& AValeur, TRef<IErreurStatut>& AErreur) override {
    AErreur = nullptr;
    SetChaine(AIndice, AValeur);
  }
  // Records the label as it stands when the article's reading ends. An element without LIBELLE
  // still adds an entry, an empty one, so the size of the list counts the articles ended.
  void TerminerLecture(TRef<IErreurStatut>& AErreur) override {
    AErreur = nullptr;
    GLibellesTermines.push_back(GetChaine(2));
  }
  static inline std::vector<String> GLibellesTermines;
};

// Not declared by the base: its table is never opened.
#define QV_PROPRIETES_TArticleEssaiAbsent(P) P(1, String, Code, true, true, RSR_ValeurParDefaut)
// TFichierEssaiEleves ties the element ABSENTS to this class, while TBaseEssai::DeclarerTables
// leaves the class out. The reader thus meets a known element that has no table to receive it.
class TArticleEssaiAbsent : public TArticleDbXML {
  QV_ARTICLE(TArticleEssaiAbsent, TArticleDbXML)
};

// Forbids the deletion of the student and of the option it names.
#define QV_PROPRIETES_TArticleEssaiBloquant(P) \
  P(1, TArticleEssaiEleve*, Eleve, true, true, RSR_SuppressionInterdite) P(2, TArticleEssaiOption*, Option, true, true, RSR_SuppressionInterdite)
class TArticleEssaiBloquant : public TArticleDbXML {
  QV_ARTICLE(TArticleEssaiBloquant, TArticleDbXML)
};

// The tables record their transfer; a class of table may answer a given error.
class TTableEssai : public TTableDbXML {
  QV_CLASSE(TTableEssai)
 public:
  using TTableDbXML::TTableDbXML;
  // The order matters: the class is recorded first, so a transfer that raises still shows in
  // GTransferees, and the exception comes before the lookup in GErreurs, so it wins when a class
  // is named in both. A class named in neither leaves AErreur null.
  void Transferer(TBaseDbXML* /*ABase*/, TRef<IErreurStatut>& AErreur) override {
    AErreur = nullptr;
    GTransferees.push_back(NomClasseArticle());
    if (GLever == NomClasseArticle()) throw Exception(u"panne du transfert");
    auto Trouve = GErreurs.find(NomClasseArticle());
    if (Trouve != GErreurs.end()) AErreur = TErreurStatut::Creer(Trouve->second.first, Trouve->second.second);
  }
  // TTableEssaiAutre inherits these statics without declaring its own, so one list holds the
  // transfers of both table classes in the order they ran.
  static inline std::vector<String> GTransferees;
  static inline String GLever;  // the class whose transfer raises
  // Maps the name of an article class to the message and the severity its transfer returns.
  static inline std::map<String, std::pair<String, TypeStatutErreur>> GErreurs;
};
// Behaves as its parent. Options use it, so the base holds tables of two different classes.
class TTableEssaiAutre : public TTableEssai {
  QV_CLASSE(TTableEssaiAutre)
 public:
  using TTableEssai::TTableEssai;
};

class TFichierEssaiEleves : public TFichierXML {
 public:
  TFichierEssaiEleves() { FNoeudRacine = u"BEE_ELEVES"; }
  // Declares the upper elements; those inside a student come from the DeclarerNoeuds of the
  // article classes. The two file kinds below inherit these associations.
  void InitialisationAssociationCleBase1erNiveau(TDbXMLReader& AReader) override {
    AReader.AjouterAssociation(u"BEE_ELEVES", TN_NoeudRacine, nullptr);
    AReader.AjouterAssociation(u"DONNEES", TN_NoeudConteneur, nullptr);
    AReader.AjouterAssociation(u"ELEVES", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleEssaiEleve>());
    AReader.AjouterAssociation(u"PARAMETRES", TN_NoeudTableArticle, ClasseArticleDbXMLDe<TArticleEssaiParametre>());
    AReader.AjouterAssociation(u"ABSENTS", TN_NoeudTable, ClasseArticleDbXMLDe<TArticleEssaiAbsent>());
  }
};
class TFichierEssaiStructures : public TFichierEssaiEleves {
 public:
  // The parent's constructor runs first and sets BEE_ELEVES, then this assignment replaces it. The
  // root name is all that differs from the parent.
  TFichierEssaiStructures() { FNoeudRacine = u"BEE_STRUCTURES"; }
};
class TFichierEssaiNomenclatures : public TFichierEssaiEleves {
 public:
  TFichierEssaiNomenclatures() { FNoeudRacine = u"BEE_NOMENCLATURES"; }
};

// The base of the tests: three file kinds, three tables, and what the run calls.
class TBaseEssai : public TBaseDbXML {
 public:
  TBaseEssai() : TBaseDbXML(u"TBaseEssai") {}
  void DeclarerFichiers(std::vector<TypeClasseFichierXML>& AListe) override {
    AjouterClasseFichier(AListe, &CreerFichierXML<TFichierEssaiEleves>);
    AjouterClasseFichier(AListe, &CreerFichierXML<TFichierEssaiStructures>);
    AjouterClasseFichier(AListe, &CreerFichierXML<TFichierEssaiNomenclatures>);
  }
  // Students and parameters share the class TTableEssai, and options have TTableEssaiAutre. A test
  // that needs to tell two tables apart must therefore go by the class of article, as GTransferees
  // does.
  void DeclarerTables(TListeDefinitionsTables& AListe) override {
    AjouterDefinitionTable(AListe, ClasseTableDbXMLDe<TTableEssai>(), ClasseArticleDbXMLDe<TArticleEssaiEleve>());
    AjouterDefinitionTable(AListe, ClasseTableDbXMLDe<TTableEssaiAutre>(), ClasseArticleDbXMLDe<TArticleEssaiOption>());
    AjouterDefinitionTable(AListe, ClasseTableDbXMLDe<TTableEssai>(), ClasseArticleDbXMLDe<TArticleEssaiParametre>());
  }
  void MemoriserChemin(const String& AChemin) override { FMemorises.push_back(AChemin); }
  void ApresLecture() override { ++FApresLecture; }
  // The pair holds the title first, in the reverse order of the parameters. With FBoitesParDefaut
  // false the message stops here; with true it is recorded and then handled by the base class too.
  void AfficherErreurSansRapport(const String& AMessage, const String& ATitre) override {
    FBoites.push_back({ATitre, AMessage});
    if (FBoitesParDefaut) TBaseDbXML::AfficherErreurSansRapport(AMessage, ATitre);
  }
  // Casting to a reference raises std::bad_cast when the object is of another class, so a test
  // fails at once instead of going on with a null pointer.
  TFichePatienceSansAffichage& Fiche() { return dynamic_cast<TFichePatienceSansAffichage&>(*GetFichePatience()); }

  std::vector<String> FMemorises;
  Integer FApresLecture = 0;
  std::vector<std::pair<String, String>> FBoites;
  Boolean FBoitesParDefaut = false;  // also through the application's messages
};

// Temporary files, and the reading of one file into a base whose tables are open.
class EssaiDbXML : public testing::Test {
 public:
  // googletest builds a new fixture for each test, but these static lists last as long as the
  // process: without the clearing, a test would see the records and the planned errors of the one
  // before.
  void SetUp() override {
    TTableEssai::GTransferees.clear();
    TTableEssai::GErreurs.clear();
    TTableEssai::GLever.clear();
    TArticleEssaiEleve::GNoeudsRacines.clear();
    TArticleEssaiParametre::GLibellesTermines.clear();
  }
  String Fichier(const std::string& ANom, const std::string& AOctets) {
    const auto Chemin = FDossier.Chemin() / ANom;
    // Binary mode keeps the bytes as given, line ends included. The stream is a temporary, closed
    // at the end of this statement, so the file is complete when its path is returned. A name used
    // twice in one test overwrites the first file.
    std::ofstream(Chemin, std::ios::binary) << AOctets;
    return Utf8VersString(Chemin.string());
  }
  String Dossier() const { return Utf8VersString(FDossier.Chemin().string()); }
  // Reads the text as a BEE_ELEVES file into ABase (tables opened, report on).
  TRef<IErreurStatut> Lire(TBaseEssai& ABase, const std::string& AXml, const std::string& ANom = "eleves.xml") {
    // Tables are opened for a base that has none yet. A second call on the same base reads into
    // the tables already there, with the articles of the first.
    if (ABase.ChercherTables(ClasseArticleDe<TArticle>()).empty()) ABase.OuvrirTables();
    ABase.FAvecTraces = true;
    TDbXMLReader Lecteur(&ABase, nullptr, nullptr, nullptr);
    // The file object is needed just for this call: it hands its associations to the reader. They
    // must be in place before MettreAJourNoeudRacine and before the reading.
    TFichierEssaiEleves().InitialisationAssociationCleBase1erNiveau(Lecteur);
    Lecteur.MettreAJourNoeudRacine();
    TRef<IErreurStatut> Erreur;
    // The base is in the loading state while the file is read, then marked valid whether or not
    // LireFichier gave an error; the caller learns of a failure from the returned status alone.
    ABase.SetEtat(EI_EnChargement);
    Lecteur.LireFichier(Fichier(ANom, AXml), Erreur);
    ABase.SetEtat(EI_Valide);
    return Erreur;
  }
  static TTableDbXML* Table(TBaseDbXML& ABase, TypeClasseArticle AClasse) { return ABase.TableDeClasse(AClasse); }
  // The string field of article ANumero.
  static String Chaine(TTableDbXML* ATable, Integer ANumero, Integer AChamp) {
    // Articles are counted from 1 and the field's indices from 0, so article 1 is read at index 0.
    // The cast is unchecked: AChamp must be a string field, such as 1 or 2 of a student, not the
    // date in 3.
    return static_cast<TChampString*>(ATable->GetChamp(AChamp))->GetValeur(ANumero - 1);
  }
  // Keeps the order of the report. Searching backwards from position 0 can match at the very start
  // only, so a line that has the prefix further on is not taken.
  static std::vector<String> Avertissements(const TBaseDbXML& ABase) {
    std::vector<String> R;
    for (const String& L : ABase.LignesRapport())
      if (L.rfind(u"WARNING : ", 0) == 0) R.push_back(L);
    return R;
  }
  // Compares whole lines: a part of a line does not match.
  static Boolean Contient(const std::vector<String>& ALignes, const String& ALigne) {
    return std::find(ALignes.begin(), ALignes.end(), ALigne) != ALignes.end();
  }
  test::DossierTemporaire FDossier;
};

}  // namespace essai_dbxml
}  // namespace qv
