// The STSWEB model over the hand-made "STS_EDT" file of donnees/ (ISO-8859-15), and the staging
// table's transfer loop over a table of test articles. The expectations are counted from the
// file; the staging base's XML form is compared with donnees/staging.xml, read through by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/config/Registre.h"
#include "imports/national/DbXMLReader.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTAnneeScolaire.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTCivilite.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTContrat.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDisciplineProfesseur.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDivision.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTDivisionAppartenance.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTEnseignant.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTGroupe.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTIndividu.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMatiere.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMef.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMefAppartenance.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTMefStat4.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTModCours.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTProfesseurPrincipal.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTProgramme.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTService.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTTauxPond.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTTypeAHE.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTUaj.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTUajAcademie.h"
#include "imports/national/stsweb/BaseDbXMLStsWeb.h"
#include "imports/national/stsweb/TableDbXMLStsWeb.h"
#include "tests/imports/national/EssaiBaseDbXMLLue.h"

namespace qv {

// A test article whose transfer gives the status of its field 1 (none for 0) and counts the
// articles transferred.
#define QV_PROPRIETES_TArticleEssaiTransfertSts(P) P(1, Integer, Statut, true, true, RSR_ValeurParDefaut)
// The integer of field 1 is cast straight to TypeStatutErreur, so a case of the transfer loop is
// written as a plain list of numbers: {0, 4, 0} makes three articles of which the second gives
// status 4.
class TArticleEssaiTransfertSts : public TArticleDbXMLStsWeb {
  QV_ARTICLE(TArticleEssaiTransfertSts, TArticleDbXMLStsWeb)
 public:
  // The counter goes up before the status is built, so an article that gives an error counts as
  // transferred too. For {0, 4, 0} the count is 2: the failing article is in it, the third is
  // never reached.
  void Transferer(TRef<IErreurStatut>& AErreur) override {
    ++FTransferes;
    const Integer Statut = GetInteger(1);
    // The message carries the article's own number, which lets a case check which article gave the
    // table its status. Without status AErreur is set to null, so nothing from an earlier article
    // stays in it.
    AErreur = Statut ? TErreurStatut::Creer(Format(u"article %d", {GetNumero()}), static_cast<TypeStatutErreur>(Statut))
                     : nullptr;
  }
  // Static, hence shared by the articles of successive cases: the loop test sets it back to 0
  // before each call to the table's Transferer.
  static inline Integer FTransferes = 0;
};
QV_DEFINIR_CLASSE(TArticleEssaiTransfertSts, TArticleDbXMLStsWeb)

namespace {

// Builds the path under the folder named by QV_DONNEES_NATIONALES. The null test is needed because
// std::string may not be built from a null pointer; without the variable the path starts at
// "/stsweb/donnees/".
String Fichier(const char* ANom) {
  const char* Dossier = std::getenv("QV_DONNEES_NATIONALES");
  return Utf8VersString(std::string(Dossier ? Dossier : "") + "/stsweb/donnees/" + ANom);
}

// The STSWEB base reading the file it is given, with its report and without transfer.
class TBaseStsWebEssai : public TBaseDbXMLStsWeb {
 public:
  // Switches the traces on before the base class chooses its files. A test that does not come
  // through this call must set FAvecTraces itself, as the transfer loop test does further down.
  Boolean ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers, const String& AChemin) override {
    FAvecTraces = true;
    return TBaseDbXMLStsWeb::ChoisirFichiers(AFichiers, AChemin);
  }
  // With no transfer after the reading, the tests can look at the staging tables' own articles,
  // numbers and references.
  Boolean AvecTransfert() override { return false; }
};

// The suite reads the file once and its tests share the one Base. A test must therefore leave the
// staging tables as it found them: others count their articles, and one compares the whole content
// with a reference.
class ModeleStsWeb : public TEssaiBaseDbXMLLue<TBaseStsWebEssai> {
 protected:
  static void SetUpTestSuite() {
    // The registry is open for the whole life of Base: initialised before it is built, and
    // finalised in TearDownTestSuite after it is deleted. Keep that order when adding to either
    // method.
    InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
    Base = new TBaseStsWebEssai;
    // The path is paired with the name of the file's root element, the same "STS_EDT" that the
    // base gives for its single file class in the declaration test below.
    Base->FCheminsDonnes.emplace_back(u"STS_EDT", Fichier("sts_emp_0750001A_2026.xml"));
    Boolean Annule = false;
    TRef<IErreurStatut> Erreur;
    // Annule and Erreur are not looked at here. The outcome is judged by the first test, from the
    // last line of the report.
    Base->Executer(Annule, Erreur);
  }
  static void TearDownTestSuite() {
    delete Base;
    Base = nullptr;
    FinaliserRegistre();
  }
};

TEST_F(ModeleStsWeb, LaLectureReussitEtChaqueTableCompteSesArticles) {
  // An assertion that stops the test, since back() on an empty list of lines is undefined.
  ASSERT_FALSE(Base->LignesRapport().empty());
  EXPECT_EQ(Base->LignesRapport().back(), u"Le traitement a réussi.");
  // Every element and attribute of the files is bound: the only warnings and errors are those
  // of the unknown civility.
  const auto& L = Base->LignesRapport();
  // Counts the lines that begin with either prefix. The single one expected is the warning about
  // civility key 9, whose full text UneCiviliteInconnueAvertitEtLaisseLaReferenceVide checks; an
  // element or attribute left unbound would raise the count.
  EXPECT_EQ(std::count_if(L.begin(), L.end(),
                          [](const String& X) { return X.starts_with(u"WARNING") || X.starts_with(u"ERREUR"); }),
            1);
  // Pairs of the number of articles read and the number expected, in the order in which the base
  // declares its tables.
  const std::vector<std::pair<Integer, Integer>> Cas{
      {Nombre<TArticleDbStsWebSTSEDTUaj>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTUajAcademie>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTAnneeScolaire>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTTypeAHE>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTCivilite>(), 2},
      {Nombre<TArticleDbStsWebSTSEDTMefStat4>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTTauxPond>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTModCours>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTContrat>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTMatiere>(), 1},  // the services find it, none is created
      {Nombre<TArticleDbStsWebSTSEDTMef>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTMefAppartenance>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTProgramme>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTEnseignant>(), 2},
      {Nombre<TArticleDbStsWebSTSEDTIndividu>(), 3},  // the two read and the one a teacher names
      {Nombre<TArticleDbStsWebSTSEDTProfesseurPrincipal>(), 2},
      {Nombre<TArticleDbStsWebSTSEDTDisciplineProfesseur>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTDivision>(), 1},  // the membership finds "3A", none is created
      {Nombre<TArticleDbStsWebSTSEDTGroupe>(), 1},
      {Nombre<TArticleDbStsWebSTSEDTService>(), 2},
      {Nombre<TArticleDbStsWebSTSEDTDivisionAppartenance>(), 1}};
  // The position printed on a failure is that of the pair in the list, from 1: "table 15" is the
  // individuals, "table 20" the services.
  for (size_t I = 0; I < Cas.size(); ++I) EXPECT_EQ(Cas[I].first, Cas[I].second) << "table " << I + 1;
  // U+0152 has a code in ISO-8859-15 but none in ISO-8859-1, so this value also shows that the
  // file's declared encoding was followed. The accented letter of the first name below would read
  // the same in both.
  EXPECT_EQ(Article<TArticleDbStsWebSTSEDTUaj>(1)->GetDenomCompl(), u"DU C\u0152UR");
  EXPECT_EQ(Article<TArticleDbStsWebSTSEDTUajAcademie>(1)->GetLibelle(), u"PARIS");
  EXPECT_EQ(Article<TArticleDbStsWebSTSEDTIndividu>(1)->GetPrenom(), u"Am\u00e9lie");
  // Numero gives an article's number counted from 1, and 0 for an empty reference, so 1 means that
  // the first MefStat4 article was found.
  EXPECT_EQ(Numero(Article<TArticleDbStsWebSTSEDTMef>(1)->GetMefstat4()), 1);
  EXPECT_TRUE(Article<TArticleDbStsWebSTSEDTMefStat4>(1)->GetIndemnitePP());
}

TEST_F(ModeleStsWeb, LesCodesDeGroupeEtDAppartenancePerdentLeursBlancsFinaux) {
  EXPECT_EQ(Article<TArticleDbStsWebSTSEDTGroupe>(1)->GetCode(), u"G_ANG");
  TRef<TArticleDbStsWebSTSEDTDivisionAppartenance> A = Article<TArticleDbStsWebSTSEDTDivisionAppartenance>(1);
  // Both references resolve to article 1 of their tables, so the membership was tied to the
  // division and the group already read rather than to new ones.
  EXPECT_EQ(Numero(A->GetDivision()), 1);
  EXPECT_EQ(Numero(A->GetGroupe()), 1);
  EXPECT_EQ(A->GetEffectifPrevu(), 12u);
  // The conversion itself, as an element's text that the reader has not trimmed would reach it.
  TRef<TArticle> Objet = TGestionnaireTablesTransitoires::TableDeTransitoires(ClasseArticleDe<TArticleDbStsWebSTSEDTGroupe>())
                             ->CreerArticle(nullptr, KIndiceArticleNul);
  auto* Groupe = dynamic_cast<TArticleDbStsWebSTSEDTGroupe*>(Objet.get());
  ASSERT_TRUE(Groupe);
  TRef<IErreurStatut> Erreur;
  // The blank, the tab and the last blank all go, which leaves "G1". Field 1 is the code and field
  // 2, converted below, the long label, so the trimming belongs to the field and not to the class.
  Groupe->Convertir(1, u"G1 \t ", Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Groupe->GetCode(), u"G1");
  Groupe->Convertir(2, u"LIBELLE  ", Erreur);
  EXPECT_EQ(Groupe->GetLibelleLong(), u"LIBELLE  ");  // a plain text keeps them
  // A transient article must be released once used: its slot is taken again by a later one, which
  // can find the values left here.
  Groupe->LibererTransitoire();
}

TEST_F(ModeleStsWeb, UnEnseignantDIdentifiantInconnuCreeSonIndividu) {
  TRef<TArticleDbStsWebSTSEDTIndividu> Cree = Article<TArticleDbStsWebSTSEDTIndividu>(3);
  // No individual of the file has the ident 77 that the second teacher names. The article made for
  // it carries that key, and its usage name and resource type stay empty; it is number 3 because
  // two individuals were read.
  EXPECT_EQ(Cree->GetId(), 77);
  EXPECT_EQ(Cree->GetNomUsage(), u"");
  EXPECT_EQ(Cree->GetTypeRessource(), u"");
  EXPECT_EQ(Numero(Article<TArticleDbStsWebSTSEDTEnseignant>(1)->GetIndividu()), 1);  // ID 11, read before
  EXPECT_EQ(Numero(Article<TArticleDbStsWebSTSEDTEnseignant>(2)->GetIndividu()), 3);
}

TEST_F(ModeleStsWeb, UnServiceDansUneDivisionEtDansUnGroupe) {
  // Each row gives the service's number, the table its structure must come from and the group
  // flag. Service 1 lies in a division and service 2 in a group.
  const std::vector<std::tuple<Integer, TTableDbXML*, Boolean>> Cas{
      {1, TableDe<TArticleDbStsWebSTSEDTDivision>(), false}, {2, TableDe<TArticleDbStsWebSTSEDTGroupe>(), true}};
  for (const auto& [N, Table, EstGroupe] : Cas) {
    TRef<TArticleDbStsWebSTSEDTService> Service = Article<TArticleDbStsWebSTSEDTService>(N);
    TRef<TArticle> Structure = Service->GetStructure();
    ASSERT_TRUE(Structure) << N;
    // The number cannot tell the two structures apart, since both are article 1 of their table.
    // The table is what shows whether the service found a division or a group.
    EXPECT_EQ(Structure->GetTable(), Table) << N;
    EXPECT_EQ(Structure->GetNumero(), 1);
    EXPECT_EQ(Service->GetEstGroupe(), EstGroupe) << N;
    EXPECT_EQ(Numero(Service->GetMatiere()), 1);
    EXPECT_EQ(Numero(Service->GetModCours()), 1);
    // Teacher N is tied to service N, which shows that a nested teacher takes the service it
    // stands in and not simply the first or the last one read.
    EXPECT_EQ(Numero(Article<TArticleDbStsWebSTSEDTEnseignant>(N)->GetService()), N);
  }
  EXPECT_DOUBLE_EQ(Article<TArticleDbStsWebSTSEDTService>(1)->GetHeure(), 3.5);
}

TEST_F(ModeleStsWeb, DeuxProfesseursPrincipauxDUneStructureSontLusTousLesDeux) {
  // Both articles carry the structure code "3A" and differ by their individual, 1 then 2. A
  // reading that took the structure code as a key would keep just one of them.
  for (Integer N : {1, 2}) {
    TRef<TArticleDbStsWebSTSEDTProfesseurPrincipal> P = Article<TArticleDbStsWebSTSEDTProfesseurPrincipal>(N);
    EXPECT_EQ(P->GetCodeStructure(), u"3A");
    EXPECT_EQ(Numero(P->GetIndividu()), N);
  }
  EXPECT_EQ(Numero(Article<TArticleDbStsWebSTSEDTDisciplineProfesseur>(1)->GetIndividu()), 1);
}

TEST_F(ModeleStsWeb, UneCiviliteInconnueAvertitEtLaisseLaReferenceVide) {
  EXPECT_EQ(Occurrences(u"WARNING : L'article de type TArticleDbStsWebSTSEDTCivilite et de clé primaire 9 n'existe pas !"), 1);
  // 0 is the empty reference. The next line is the counterpart: the first individual's known
  // civility resolves to article 2, so the reference stays empty because of the key and not
  // because of the field.
  EXPECT_EQ(Numero(Article<TArticleDbStsWebSTSEDTIndividu>(2)->GetCivilite()), 0);
  EXPECT_EQ(Numero(Article<TArticleDbStsWebSTSEDTIndividu>(1)->GetCivilite()), 2);
  EXPECT_EQ(Nombre<TArticleDbStsWebSTSEDTCivilite>(), 2);  // none created
}

TEST_F(ModeleStsWeb, LesDatesSeLisentAnneeMoisJourOuJourMoisAnnee) {
  // Days since 30/12/1899: 2026-09-01 is 46266, 31/08/2027 46630, 1980-03-05 29285.
  TRef<TArticleDbStsWebSTSEDTAnneeScolaire> Annee = Article<TArticleDbStsWebSTSEDTAnneeScolaire>(1);
  EXPECT_EQ(Annee->GetAnnee(), 2026u);
  // Dates are day counts held as reals, so whole days compare exactly. The two bounds of the year
  // lie 364 days apart: 46630 - 46266.
  EXPECT_DOUBLE_EQ(Annee->GetDateDebut(), 46266);
  EXPECT_DOUBLE_EQ(Annee->GetDateFin(), 46630);
  EXPECT_DOUBLE_EQ(Article<TArticleDbStsWebSTSEDTIndividu>(1)->GetDateNaissance(), 29285);
}

TEST_F(ModeleStsWeb, LeDossierDuFichierLuEstMemorise) {
  const String Chemin = Fichier("sts_emp_0750001A_2026.xml");
  // The folder is the path cut before its last slash, so the remembered value ends in
  // "/stsweb/donnees" without a closing slash.
  EXPECT_EQ(LireValeurSession(u"Import StsWeb"), Chemin.substr(0, Chemin.rfind(u'/')));
  EXPECT_EQ(Base->GetCheminMemorise(), LireValeurSession(u"Import StsWeb"));
}

// A field's value as text: numbers in decimal, reals to 6 digits, a reference as its table's
// class and the article's number; empty for the null value.
String TexteValeur(TCustomChamp* AChamp, Integer AIndice) {
  // The null test comes first, so that a null reference is never followed to its table below.
  if (AChamp->EstValeurNulle(AIndice)) return String();
  if (auto* C = dynamic_cast<TChampString*>(AChamp)) return C->GetValeur(AIndice);
  if (auto* C = dynamic_cast<TChampCardinal*>(AChamp)) return Format(u"%u", {C->GetValeur(AIndice)});
  if (auto* C = dynamic_cast<TChampInteger*>(AChamp)) return Format(u"%d", {C->GetValeur(AIndice)});
  if (auto* C = dynamic_cast<TChampBooleen*>(AChamp)) return C->GetValeur(AIndice) ? u"true" : u"false";
  char Tampon[32];
  if (auto* C = dynamic_cast<TChampReal*>(AChamp)) {
    // Six significant digits print 46266 as "46266" and 3.5 as "3.5". A date's hour can vanish:
    // 46266.04 also prints "46266". The longest result of this format fits well within the 32
    // characters.
    std::snprintf(Tampon, sizeof Tampon, "%.6g", C->GetValeur(AIndice));
    return Utf8VersString(Tampon);
  }
  if (auto* C = dynamic_cast<TChampTDateTime*>(AChamp)) {
    std::snprintf(Tampon, sizeof Tampon, "%.6g", C->GetValeur(AIndice));
    return Utf8VersString(Tampon);
  }
  if (auto* C = dynamic_cast<TChampReference*>(AChamp)) {
    const TypeReferenceArticle R = C->GetValeur(AIndice);
    // The reference holds an index from 0 while the text gives the number from 1: index 0 is
    // written as "<class> 1".
    return Format(u"%s %d", {R.TableArticle->NomClasseArticle(), R.IndiceArticle + 1});
  }
  // A field of another class shows as "?" in the XML instead of being left out like an empty one,
  // so the comparison with the reference brings it to notice.
  return u"?";
}

TEST_F(ModeleStsWeb, LaBaseDeTransitEnXMLEgaleLaReference) {
  TDocumentXml Document(u"transit");
  TNoeudXml Racine = Document.Racine(), Schema, Donnees;
  // The schema, the data and then the articles are added in this order, and the result is compared
  // byte for byte: swapping two of these steps changes the output even with equal content.
  Base->SaveToXMLNode(Racine, gceSchema, Schema);
  Base->SaveToXMLNode(Racine, gceData, Donnees);
  // The kernel's form names the tables; each article's values follow, field by field.
  TNoeudXml Articles = Racine.AjouterElement(u"articles");
  for (TCustomTable* T : Base->ChercherTables(ClasseArticleDe<TArticleDbXMLStsWeb>())) {
    TNoeudXml Table = Articles.AjouterElement(u"table");
    Table.DefinirAttribut(u"classe", T->NomClasseArticle());
    // Articles are numbered from 1 in the attribute, but TexteValeur takes an index from 0, hence
    // the N - 1.
    for (Integer N = 1; N <= T->NombreArticles(); ++N) {
      TNoeudXml Article = Table.AjouterElement(u"article");
      Article.DefinirAttribut(u"numero", Format(u"%d", {N}));
      for (Integer C = 0; C < T->NombreChamps(); ++C) {
        const String Valeur = TexteValeur(T->GetChamp(C), N - 1);
        // Null fields and empty texts are both left out, so the reference file cannot tell one
        // from the other.
        if (Valeur.empty()) continue;
        TNoeudXml Champ = Article.AjouterElement(u"champ");
        Champ.DefinirAttribut(u"nom", T->GetChamp(C)->Nom());
        Champ.AjouterTexte(Valeur);
      }
    }
  }
  const std::string Obtenu = Document.VersOctets(true);
  // Opened in binary so that no line ending is converted before the comparison. If the file cannot
  // be opened, Attendu stays empty and the test fails as it does for a difference.
  std::ifstream Flux(StringVersUtf8(Fichier("staging.xml")), std::ios::binary);
  std::stringstream Attendu;
  Attendu << Flux.rdbuf();
  if (Obtenu != Attendu.str()) {
    const std::string Copie = ::testing::TempDir() + "staging_stsweb.xml";
    // The unnamed stream is closed at the end of this statement, so the copy is complete on disk
    // before the failure message names it.
    std::ofstream(Copie, std::ios::binary) << Obtenu;
    ADD_FAILURE() << "the staging XML differs from donnees/staging.xml; the one read is in " << Copie;
  }
}

// --- The classes one by one.

// A transient article of the class, without parent and base (a slot's object is reused, with
// what an earlier reading left in it).
template <class T>
TRef<TArticle> Transitoire() {
  TRef<TArticle> A =
      TGestionnaireTablesTransitoires::TableDeTransitoires(ClasseArticleDe<T>())->CreerArticle(nullptr, KIndiceArticleNul);
  // Clearing both links is what gives the tests below a known start: an article whose slot still
  // held a parent could be tied to it, and LierAuParent would not have to fail.
  if (auto* X = dynamic_cast<TArticleDbXML*>(A.get())) {
    X->FArticleParent = nullptr;
    X->FBaseDbXML = nullptr;
  }
  return A;
}

TEST(ModeleStsWebClasses, UnChampInconnuEstUneErreurAuTexteDeSaClasse) {
  // The messages are written out in full because they don't follow one pattern: those of the first
  // two classes drop "DbStsWebSTSEDT" from the class name, those of the other three keep it.
  const std::vector<std::pair<TRef<TArticle>, String>> Cas{
      {Transitoire<TArticleDbStsWebSTSEDTProfesseurPrincipal>(), u"TArticleProfesseurPrincipal.Convertir : Champ inconnu !"},
      {Transitoire<TArticleDbStsWebSTSEDTDisciplineProfesseur>(), u"TArticleDisciplineProfesseur.Convertir : Champ inconnu !"},
      {Transitoire<TArticleDbStsWebSTSEDTUaj>(), u"TArticleDbStsWebSTSEDTUaj.Convertir : Champ inconnu !"},
      {Transitoire<TArticleDbStsWebSTSEDTCivilite>(), u"TArticleDbStsWebSTSEDTCivilite.Convertir : Champ inconnu !"},
      {Transitoire<TArticleDbStsWebSTSEDTService>(), u"TArticleDbStsWebSTSEDTService.Convertir : Champ inconnu !"}};
  for (const auto& [Objet, Texte] : Cas) {
    auto* A = dynamic_cast<TArticleDbXML*>(Objet.get());
    ASSERT_TRUE(A);
    TRef<IErreurStatut> Erreur;
    A->Convertir(40, u"x", Erreur);
    // Stops the test before the message and status of a null error would be read.
    ASSERT_TRUE(Erreur) << StringVersUtf8(Texte);
    EXPECT_EQ(Erreur->GetMessage(), Texte);
    EXPECT_EQ(Erreur->Statut(), 68);
    A->LibererTransitoire();
  }
  // A field set by the link to the parent has no text to convert.
  TRef<TArticle> Service = Transitoire<TArticleDbStsWebSTSEDTService>();
  TRef<IErreurStatut> Erreur;
  dynamic_cast<TArticleDbXML*>(Service.get())->Convertir(4, u"true", Erreur);
  EXPECT_TRUE(Erreur);
  Service->LibererTransitoire();
}

TEST(ModeleStsWebClasses, UnElementImbriqueSansParentNePeutEtreLie) {
  const std::vector<std::pair<TRef<TArticle>, String>> Cas{
      {Transitoire<TArticleDbStsWebSTSEDTProfesseurPrincipal>(), u"TArticleDbStsWebSTSEDTProfesseurPrincipal"},
      {Transitoire<TArticleDbStsWebSTSEDTDisciplineProfesseur>(), u"TArticleDbStsWebSTSEDTDisciplineProfesseur"},
      {Transitoire<TArticleDbStsWebSTSEDTEnseignant>(), u"TArticleDbStsWebSTSEDTEnseignant"},
      {Transitoire<TArticleDbStsWebSTSEDTDivisionAppartenance>(), u"TArticleDbStsWebSTSEDTDivisionAppartenance"},
      {Transitoire<TArticleDbStsWebSTSEDTService>(), u"TArticleDbStsWebSTSEDTService"}};
  for (const auto& [Objet, Classe] : Cas) {
    auto* A = dynamic_cast<TArticleDbXML*>(Objet.get());
    TRef<IErreurStatut> Erreur;
    // Transitoire has set the parent to null, so each class has nothing to tie itself to. Unlike
    // the conversion messages above, these begin with the full class name, so the expected text
    // can be put together from it.
    A->LierAuParent(Erreur);
    ASSERT_TRUE(Erreur) << StringVersUtf8(Classe);
    EXPECT_EQ(Erreur->GetMessage(), Classe + u" - Impossible de lier au parent");
    EXPECT_EQ(Erreur->Statut(), 68);
    A->LibererTransitoire();
  }
}

TEST(ModeleStsWebClasses, LesClesEnLectureOuEcritureSeulement) {
  TRef<TArticle> Objet = Transitoire<TArticleDbStsWebSTSEDTCivilite>();
  auto* Civilite = dynamic_cast<TArticleDbStsWebSTSEDTCivilite*>(Objet.get());
  Integer Index = 0;
  // Three ways of treating the key are tested: the civility takes it but gives back an empty text,
  // the AHE type gives it but ignores a new one, and the individual does both.
  Civilite->SetClePrimaire(u"2", Index);
  EXPECT_EQ(Civilite->GetCode(), u"2");
  EXPECT_EQ(Civilite->GetClePrimaire(), u"");  // set only
  Civilite->LibererTransitoire();

  Objet = Transitoire<TArticleDbStsWebSTSEDTTypeAHE>();
  auto* Type = dynamic_cast<TArticleDbStsWebSTSEDTTypeAHE*>(Objet.get());
  TRef<IErreurStatut> Erreur;
  // The code comes in through Convertir, since SetClePrimaire has no effect on this class: after
  // "HSE" is set, the key still reads "HSA".
  Type->Convertir(1, u"HSA", Erreur);
  Type->SetClePrimaire(u"HSE", Index);
  EXPECT_EQ(Type->GetClePrimaire(), u"HSA");  // read only
  Type->LibererTransitoire();

  Objet = Transitoire<TArticleDbStsWebSTSEDTIndividu>();
  auto* Individu = dynamic_cast<TArticleDbStsWebSTSEDTIndividu*>(Objet.get());
  Individu->SetClePrimaire(u"77", Index);
  // The text "77" is stored as an integer, and the key is made from that integer again on reading.
  EXPECT_EQ(Individu->GetId(), 77);
  EXPECT_EQ(Individu->GetClePrimaire(), u"77");
  Individu->LibererTransitoire();
}

TEST(ModeleStsWebClasses, LaBaseDeclareUneTableParClasseDansLOrdreDuTransfert) {
  TBaseDbXMLStsWeb Base;
  TListeDefinitionsTables Definitions;
  Base.DeclarerTables(Definitions);
  std::vector<String> Classes;
  for (const auto& D : Definitions) {
    EXPECT_EQ(D->FClasseTable->Nom(), u"TTableDbXMLStsWeb");
    Classes.push_back(D->FClasseArticle->Nom());
  }
  std::vector<String> Attendues;
  // The short names get the common prefix, so u"Uaj" stands for TArticleDbStsWebSTSEDTUaj. The two
  // lists are compared whole: a table missing, added or moved makes the test fail.
  for (const char16_t* N : {u"Uaj", u"UajAcademie", u"AnneeScolaire", u"TypeAHE", u"Civilite", u"MefStat4", u"TauxPond",
                            u"ModCours", u"Contrat", u"Matiere", u"Mef", u"MefAppartenance", u"Programme", u"Enseignant",
                            u"Individu", u"ProfesseurPrincipal", u"DisciplineProfesseur", u"Division", u"Groupe",
                            u"Service", u"DivisionAppartenance"})
    Attendues.push_back(u"TArticleDbStsWebSTSEDT" + String(N));
  EXPECT_EQ(Classes, Attendues);
  std::vector<TypeClasseFichierXML> Fichiers;
  Base.DeclarerFichiers(Fichiers);
  // Must hold before the first entry is used. That entry is a function, called on the next line to
  // obtain the file object whose root node is checked.
  ASSERT_EQ(Fichiers.size(), 1u);
  EXPECT_EQ(Fichiers[0]()->FNoeudRacine, u"STS_EDT");
}

// --- The transfer loop of a staging table.

struct TCasTransfert {
  std::vector<Integer> Statuts;  // of the articles, in number order
  // Smaller than the number of statuses when the walk ends early, as in {16, 0}, where the second
  // article is never asked.
  Integer Transferes;
  TypeStatutErreur Statut;  // of the table; 0: none
  const char16_t* Message;
  std::vector<String> Rapport;  // the lines written
};

TEST(TransfertTableStsWeb, ChaqueArticleDansLOrdreDeSesNumeros) {
  // Kept in a named variable because a case holds just a pointer to its characters: it has to
  // outlive Cas.
  const String Warnings = u"Warning(s) lors du transfert vers KRT des données de type TTableDbXMLStsWeb";
  const std::vector<TCasTransfert> Cas{
      {{0, 0, 0}, 3, 0, u"", {}},
      // A warning written without being shown: one warning 136 for the table.
      {{72, 0}, 2, 136, Warnings.c_str(), {u"WARNING : article 1"}},
      // Shown: nothing more.
      {{136, 0}, 2, 0, u"", {u"WARNING : article 1"}},
      // An error ends the walk and is the table's status.
      {{0, 4, 0}, 2, 4, u"article 2", {}},
      // The last article's status, when it is no warning, is the table's.
      {{72, 64}, 2, 64, u"article 2", {u"WARNING : article 1"}},
      // A cancellation ends the walk.
      {{16, 0}, 1, 16, u"article 1", {}}};
  for (size_t I = 0; I < Cas.size(); ++I) {
    // A new base for each case, so its report starts empty and can be compared whole at the end.
    TBaseStsWebEssai Base;
    Base.FAvecTraces = true;
    TTableDbXML* Table = Construire<TTableDbXMLStsWeb>(ClasseArticleDe<TArticleEssaiTransfertSts>(), &Base);
    for (Integer S : Cas[I].Statuts) {
      TRef<TArticle> A = Transitoire<TArticleEssaiTransfertSts>();
      dynamic_cast<TArticleEssaiTransfertSts*>(A.get())->SetInteger(1, S);
      TRef<IErreur> E;
      // The transient is only a carrier: Creer makes the article in Table from it. Articles are
      // made in the order of Statuts, so "article 2" in a message is the second status of the
      // case.
      ASSERT_TRUE(A->Creer(Table, E));
      A->LibererTransitoire();
    }
    TArticleEssaiTransfertSts::FTransferes = 0;
    TRef<IErreurStatut> Erreur;
    Table->Transferer(&Base, Erreur);
    EXPECT_EQ(TArticleEssaiTransfertSts::FTransferes, Cas[I].Transferes) << I;
    // A status of 0 in the case means that no error object comes back at all, not an object with
    // status 0.
    if (Cas[I].Statut == 0) {
      EXPECT_FALSE(Erreur) << I;
    } else {
      ASSERT_TRUE(Erreur) << I;
      EXPECT_EQ(Erreur->Statut(), Cas[I].Statut) << I;
      EXPECT_EQ(Erreur->GetMessage(), String(Cas[I].Message)) << I;
    }
    EXPECT_EQ(Base.LignesRapport(), Cas[I].Rapport) << I;
  }
}

}  // namespace
}  // namespace qv
