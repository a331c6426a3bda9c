// The SCONET model over the seven hand-made files of donnees/ (ISO-8859-15), read in the order of
// the SCONET import: geography, establishments, common data, nomenclatures, structures,
// students, guardians. The expectations are counted from the files themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/base/Unicode.h"
#include "imports/national/DbXMLReader.h"
#include "imports/national/sconet/ArticlesDbSconet.h"
#include "imports/national/sconet/FichiersXMLSconet.h"
#include "tests/imports/national/EssaiBaseDbXMLLue.h"
#include "tests/support/imports/national/sconet/BaseSconetLecture.h"

namespace qv {
namespace {

// Builds the full path of one test file below the directory named by QV_DONNEES_NATIONALES. With
// the variable set to "/d" and AFichier "x.xml" the result is "/d/sconet/donnees/x.xml". getenv
// returns null when the variable is unset, and a std::string must not be built from null, so an
// empty prefix is used and the path then starts at "/sconet".
String Donnees(const char* AFichier) {
  const char* Dossier = std::getenv("QV_DONNEES_NATIONALES");
  return Utf8VersString(std::string(Dossier ? Dossier : "") + "/sconet/donnees/" + AFichier);
}

// Fixes the name handed to the reading base, so that the fixture can build it without arguments.
class TBaseSconetEssai : public TBaseSconetLecture {
 public:
  TBaseSconetEssai() : TBaseSconetLecture(u"TBaseSconetEssai") {}
};

// The tests of this suite share one base, filled once before the first of them. They only query
// it, so they can run in any order, and a test that changed an article would disturb the others.
class ModeleSconet : public TEssaiBaseDbXMLLue<TBaseSconetEssai> {
 protected:
  static void SetUpTestSuite() {
    Base = new TBaseSconetEssai;
    // The paths are queued before Executer, which does the reading. Each one is paired with the
    // root element its file is expected to have.
    for (const auto& [Racine, Fichier] : KFichiersSconet)
      Base->FCheminsDonnes.emplace_back(Racine, Donnees(Fichier));
    // Annule and Erreur are only needed for the call. The outcome is checked by the first test, on
    // the last line of the report.
    Boolean Annule = false;
    TRef<IErreurStatut> Erreur;
    Base->Executer(Annule, Erreur);
  }
  static void TearDownTestSuite() {
    // Base is static and outlives the fixture objects, so it is freed here once, after the last
    // test, and reset so that no dangling pointer remains.
    delete Base;
    Base = nullptr;
  }

  // Whether the line went to the wait window's trace as well.
  static Boolean Affichee(const String& ALigne) {
    // The cast gives null when the wait window is not the kind that records its trace, and the
    // answer is then false. The trace keeps the line end with each line while the report does not,
    // hence the added "\r\n" in the comparison.
    auto* Fiche = dynamic_cast<TFichePatienceSansAffichage*>(Base->GetFichePatience());
    return Fiche && std::find(Fiche->FTrace.begin(), Fiche->FTrace.end(), ALigne + u"\r\n") != Fiche->FTrace.end();
  }
  // Gives the zero-based place of the first report line equal to ALigne, or -1 when there is none.
  // Only a whole line matches, not a part of one.
  static Integer Position(const String& ALigne) {
    const auto& L = Base->LignesRapport();
    const auto I = std::find(L.begin(), L.end(), ALigne);
    return I == L.end() ? -1 : static_cast<Integer>(I - L.begin());
  }
};

TEST_F(ModeleSconet, LaLectureReussitEtChaqueTableCompteLesArticlesDeSesFichiers) {
  // An assertion that stops the test, because back() on an empty list is undefined.
  ASSERT_FALSE(Base->LignesRapport().empty());
  EXPECT_EQ(Base->LignesRapport().back(), u"Le traitement a réussi.");
  // Every element and attribute of the files is bound: the only warnings and errors are those
  // of the unknown regime, subject, two students and the option's link.
  const auto& L = Base->LignesRapport();
  // The five are three WARNING lines (regime 99, students 9999 and 9998) and two ERREUR lines
  // (subject 999999 and the option that could not be linked). A new unresolved code in the test
  // files changes this total.
  EXPECT_EQ(std::count_if(L.begin(), L.end(),
                          [](const String& X) { return X.starts_with(u"WARNING") || X.starts_with(u"ERREUR"); }),
            5);
  // Each pair holds the number of articles found in a table, then the number expected. The tables
  // are counted while the list is being built, before the first comparison.
  const std::vector<std::pair<Integer, Integer>> Cas{
      {Nombre<TArticleDbSconetBEEParametres>(), 7},  // one per file
      {Nombre<TArticleDbSconetBEEGeoPaysNationalite>(), 2},
      {Nombre<TArticleDbSconetBEEGeoDepartement>(), 1},
      {Nombre<TArticleDbSconetBEEGeoCommune>(), 2},
      {Nombre<TArticleDbSconetBEECommunUAJ>(), 1},
      {Nombre<TArticleDbSconetBEECommunAnneeScolaire>(), 1},
      {Nombre<TArticleDbSconetBEECommunPeriodePedagogique>(), 1},
      {Nombre<TArticleDbSconetBEECommunCalendrierFermeture>(), 1},
      {Nombre<TArticleDbSconetBEENomencMEF>(), 2},
      {Nombre<TArticleDbSconetBEENomencMatiere>(), 2},
      {Nombre<TArticleDbSconetBEENomencProgramme>(), 2},  // the one of an unknown subject too
      {Nombre<TArticleDbSconetBEENomencOptionObligatoire>(), 1},
      {Nombre<TArticleDbSconetBEENomencModaliteElection>(), 2},
      {Nombre<TArticleDbSconetBEENomencRegime>(), 2},
      {Nombre<TArticleDbSconetBEENomencLienParente>(), 1},
      {Nombre<TArticleDbSconetBEENomencBourse>(), 1},
      {Nombre<TArticleDbSconetBEENomencProfession>(), 1},
      {Nombre<TArticleDbSconetBEENomencSituationEmploi>(), 1},
      {Nombre<TArticleDbSconetBEENomencPCSSituation>(), 1},
      {Nombre<TArticleDbSconetBEENomencProvenance>(), 1},
      {Nombre<TArticleDbSconetBEENomencMotifSortie>(), 1},
      {Nombre<TArticleDbSconetBEENomencStatutEleve>(), 1},
      {Nombre<TArticleDbSconetBEENomencContrat>(), 1},
      {Nombre<TArticleDbSconetBEENomencTypeEtablissement>(), 1},
      {Nombre<TArticleDbSconetBEEStructDivision>(), 2},
      {Nombre<TArticleDbSconetBEEStructMEFAppartenace>(), 2},
      {Nombre<TArticleDbSconetBEEStructGroupe>(), 1},
      {Nombre<TArticleDbSconetBEEStructDivisionsAppartenance>(), 2},
      {Nombre<TArticleDbSconetBEEEtabmtAcademie>(), 2},
      {Nombre<TArticleDbSconetBEEEtabmtEtablissement>(), 4},
      {Nombre<TArticleDbSconetBEEEleveAdresse>(), 1},
      {Nombre<TArticleDbSconetBEEEleveBourse>(), 1},
      {Nombre<TArticleDbSconetBEEEleveEleve>(), 3},
      {Nombre<TArticleDbSconetBEEEleveScolariteAnDernier>(), 1},
      {Nombre<TArticleDbSconetBEEEleveOption>(), 2},
      {Nombre<TArticleDbSconetBEEEleveOptionEleve>(), 1},  // not the one of an unknown student
      {Nombre<TArticleDbSconetBEEEleveStructuresEleve>(), 2},
      {Nombre<TArticleDbSconetBEEEleveStructures>(), 2},  // not the one of an unknown student
      {Nombre<TArticleDbSconetBEERespPersonne>(), 1},
      {Nombre<TArticleDbSconetBEERespResponsableEleve>(), 1},
      {Nombre<TArticleDbSconetBEERespAdresse>(), 1}};
  // The message gives the row of the list counted from 1, which is the way to find the table at
  // fault since the pairs carry no name. The loop goes on after a mismatch, so one run shows every
  // wrong count.
  for (size_t I = 0; I < Cas.size(); ++I) EXPECT_EQ(Cas[I].first, Cas[I].second) << "table " << I + 1;
}

TEST_F(ModeleSconet, LesTextesGardentLesCaracteresDeLIso885915) {
  TRef<TArticleDbSconetBEEEleveEleve> Eleve = Article<TArticleDbSconetBEEEleveEleve>(1);
  // The lines below dereference the article, so a missing one has to stop the test here.
  ASSERT_TRUE(Eleve);
  EXPECT_EQ(Eleve->GetEleveId(), u"1001");  // an attribute
  // The ligature U+0152 and the euro sign tell ISO-8859-15 from ISO-8859-1: the same bytes read as
  // ISO-8859-1 would give a fraction and the general currency sign. The accented E of the first
  // name has the same byte in both and would not show the difference.
  EXPECT_EQ(Eleve->GetNom(), u"C\u0152URDEROY");
  EXPECT_EQ(Eleve->GetPrenom(), u"\u00c9lise-\u20ac");
  EXPECT_EQ(Article<TArticleDbSconetBEEEleveEleve>(2)->GetEleveId(), u"1002");  // a child element
  EXPECT_EQ(Article<TArticleDbSconetBEECommunUAJ>(1)->GetDenomCompl(), u"DU C\u0152UR \u20ac");
  EXPECT_EQ(Article<TArticleDbSconetBEERespAdresse>(1)->GetLigne1Adresse(), u"3 PLACE DE L'\u0152UVRE");
}

TEST_F(ModeleSconet, UnCodeInconnuAvertitUneFoisEtLaisseLaReferenceVide) {
  // The regime "99" of the second student.
  const String Regime = u"WARNING : L'article de type TArticleDbSconetBEENomencRegime et de clé primaire 99 n'existe pas !";
  // One occurrence in the report: the unknown code is neither passed over in silence nor reported
  // twice.
  EXPECT_EQ(Occurrences(Regime), 1);
  EXPECT_TRUE(Affichee(Regime));
  // An unresolved reference reads as number 0. Articles are numbered from 1, so 0 cannot be
  // mistaken for a real one.
  EXPECT_EQ(Numero(Article<TArticleDbSconetBEEEleveEleve>(2)->GetRegime()), 0);
  // The 2 compared here is the number of the article in the regime table, not its code, although
  // both happen to be 2.
  EXPECT_EQ(Numero(Article<TArticleDbSconetBEEEleveEleve>(1)->GetRegime()), 2);  // regime "2"
  // Other references of the files resolved: the file read before holds them.
  EXPECT_EQ(Numero(Article<TArticleDbSconetBEEEleveEleve>(1)->GetMEF()), 1);
  // This link depends on the reading order: the town comes from the geography file, read before
  // the common data that refers to it.
  EXPECT_EQ(Numero(Article<TArticleDbSconetBEECommunUAJ>(1)->GetCommuneInsee()), 1);
  TRef<TArticleDbSconetBEERespResponsableEleve> Lien = Article<TArticleDbSconetBEERespResponsableEleve>(1);
  EXPECT_EQ(Numero(Lien->GetEleve()), 1);
  EXPECT_EQ(Numero(Lien->GetPersonne()), 1);
  EXPECT_EQ(Numero(Lien->GetParente()), 1);
}

TEST_F(ModeleSconet, UneMatiereInconnueDUnProgrammeEstUneErreur) {
  const String Matiere = u"ERREUR : L'article de type TArticleDbSconetBEENomencMatiere et de clé primaire 999999 n'existe pas !";
  // The sentence is the same as for an unknown regime, but the prefix is ERREUR: how serious a
  // missing code is depends on the reference that names it.
  EXPECT_EQ(Occurrences(Matiere), 1);
  EXPECT_TRUE(Affichee(Matiere));  // 132: an error, written and shown
  TRef<TArticleDbSconetBEENomencProgramme> Programme = Article<TArticleDbSconetBEENomencProgramme>(2);
  // The programme is kept although its subject is unknown. Only that reference stays at 0, and the
  // MEF beside it is still linked.
  EXPECT_EQ(Numero(Programme->GetMatiere()), 0);
  EXPECT_EQ(Numero(Programme->GetMEF()), 1);
  EXPECT_EQ(Numero(Article<TArticleDbSconetBEENomencProgramme>(1)->GetMatiere()), 1);
  EXPECT_DOUBLE_EQ(Article<TArticleDbSconetBEENomencProgramme>(1)->GetHoraire(), 3.5);
}

TEST_F(ModeleSconet, LesEtablissementsDansEtHorsDUneAcademie) {
  // CODE_RNE -> the number of the enclosing academy; 0 for the first level.
  const std::vector<std::pair<const char16_t*, Cardinal>> Cas{
      {u"0750002B", 1}, {u"0750003C", 1}, {u"0590001D", 2}, {u"9990001Z", 0}};
  // The loop below reads articles 1 to 4, so the count must hold before it starts.
  ASSERT_EQ(Nombre<TArticleDbSconetBEEEtabmtEtablissement>(), 4);
  for (Integer N = 1; N <= 4; ++N) {
    TRef<TArticleDbSconetBEEEtabmtEtablissement> E = Article<TArticleDbSconetBEEEtabmtEtablissement>(N);
    // Articles are numbered from 1 and Cas from 0: N = 4 is compared with Cas[3], the
    // establishment "9990001Z" outside any academy, whose number is 0. The order of Cas must
    // therefore follow the order of the file.
    EXPECT_EQ(E->GetCodeRNE(), Cas[N - 1].first);
    EXPECT_EQ(E->GetNumeroAcademie(), Cas[N - 1].second) << N;
  }
}

TEST_F(ModeleSconet, LesAppartenancesSontLieesALaDivisionOuAuGroupeQuiLesContient) {
  // The MEF of division 3A, then the MEF of group G_ESP.
  TRef<TArticleDbSconetBEEStructMEFAppartenace> DeDivision = Article<TArticleDbSconetBEEStructMEFAppartenace>(1);
  TRef<TArticleDbSconetBEEStructMEFAppartenace> DeGroupe = Article<TArticleDbSconetBEEStructMEFAppartenace>(2);
  EXPECT_FALSE(DeDivision->GetEstGroupe());
  EXPECT_TRUE(DeGroupe->GetEstGroupe());
  TRef<TArticle> Structure = DeDivision->GetStructure();
  ASSERT_TRUE(Structure);
  // This reference can lead into the division table or the group table, and 1 is a valid number in
  // both. The table has to be compared as well as the number.
  EXPECT_EQ(Structure->GetTable(), TableDe<TArticleDbSconetBEEStructDivision>());
  EXPECT_EQ(Structure->GetNumero(), 1);
  Structure = DeGroupe->GetStructure();
  ASSERT_TRUE(Structure);
  EXPECT_EQ(Structure->GetTable(), TableDe<TArticleDbSconetBEEStructGroupe>());
  EXPECT_EQ(Numero(DeDivision->GetMEF()), 1);
  EXPECT_EQ(Numero(DeGroupe->GetMEF()), 2);
  // The group's divisions: 3A and 6B, each linked to the group.
  for (Integer N : {1, 2}) {
    TRef<TArticleDbSconetBEEStructDivisionsAppartenance> A = Article<TArticleDbSconetBEEStructDivisionsAppartenance>(N);
    // The division's number equals N because the group names its divisions in the order in which
    // the division table holds them. Moving one in the test file would break this equality.
    EXPECT_EQ(Numero(A->GetStructure()), N);
    EXPECT_EQ(Numero(A->GetGroupe()), 1);
  }
}

TEST_F(ModeleSconet, UneAdresseLieLesElevesLusAvantElleSeulement) {
  // Students 1001 and 1002 before the address 7001, student 1003 after it.
  const std::vector<std::pair<Integer, Integer>> Cas{{1, 1}, {2, 1}, {3, 0}};
  // The first number of a pair is the student's article, the second the address article expected,
  // 0 meaning no link.
  for (const auto& [Eleve, Adresse] : Cas) {
    TRef<TArticleDbSconetBEEEleveEleve> E = Article<TArticleDbSconetBEEEleveEleve>(Eleve);
    // The identifier read from the file is kept whether or not the link could be made. Student 3
    // thus has the text "7001" and the reference 0.
    EXPECT_EQ(E->GetAdresseId(), u"7001");
    EXPECT_EQ(Numero(E->GetAdresse()), Adresse) << Eleve;
  }
  // The guardian's address is looked up in the guardians' own address table, which is not the one
  // used for the students above.
  EXPECT_EQ(Numero(Article<TArticleDbSconetBEERespPersonne>(1)->GetAdresse()), 1);
}

TEST_F(ModeleSconet, LesElementsImbriquesDUnEleveInconnu) {
  const String Option9999 = u"WARNING : L'article de type TArticleDbSconetBEEEleveEleve et de clé primaire 9999 n'existe pas !";
  const String Lien = u"ERREUR : TArticleDbSconetBEEEleveOptionEleve - Impossible de lier au parent";
  // An option: the warning, then the link error; the option's article is not added.
  EXPECT_EQ(Occurrences(Option9999), 1);
  EXPECT_EQ(Occurrences(Lien), 1);
  // Position gives -1 for a missing line, which would satisfy this comparison by itself. The two
  // counts above rule that out.
  EXPECT_LT(Position(Option9999), Position(Lien));
  EXPECT_FALSE(Affichee(Lien));  // 68: written, not shown
  // Article 1 is the option of the known student 1001. The table holds no other, since the refused
  // option left no article behind.
  EXPECT_EQ(Numero(Article<TArticleDbSconetBEEEleveOptionEleve>(1)->GetEleve()), 1);
  EXPECT_EQ(Numero(Article<TArticleDbSconetBEEEleveOptionEleve>(1)->GetMatiere()), 2);
  // A structure: the warning alone, and no article.
  EXPECT_EQ(Occurrences(u"WARNING : L'article de type TArticleDbSconetBEEEleveEleve et de clé primaire 9998 n'existe pas !"), 1);
  EXPECT_EQ(Occurrences(u"ERREUR : TArticleDbSconetBEEEleveStructures - Impossible de lier au parent"), 0);
  for (Integer N : {1, 2}) EXPECT_EQ(Numero(Article<TArticleDbSconetBEEEleveStructures>(N)->GetEleve()), 1);
  EXPECT_EQ(Numero(Article<TArticleDbSconetBEEEleveScolariteAnDernier>(1)->GetEleve()), 1);
  EXPECT_EQ(Numero(Article<TArticleDbSconetBEEEleveScolariteAnDernier>(1)->GetMEF()), 2);
}

TEST_F(ModeleSconet, ChaqueFichierDonneSesParametres) {
  // The roots stand in reading order, because the article N of the parameters comes from the Nth
  // file read. A change in that order must be repeated here.
  const std::vector<String> Racines{u"BEE_GEOGRAPHIQUE", u"BEE_ETABLISSEMENTS", u"BEE_COMMUN", u"BEE_NOMENCLATURES",
                                    u"BEE_STRUCTURES",   u"BEE_ELEVES",         u"BEE_RESPONSABLES"};
  ASSERT_EQ(Nombre<TArticleDbSconetBEEParametres>(), 7);
  for (Integer N = 1; N <= 7; ++N) {
    TRef<TArticleDbSconetBEEParametres> P = Article<TArticleDbSconetBEEParametres>(N);
    EXPECT_EQ(P->GetNoeudRacineParam(), Racines[N - 1]);
    EXPECT_EQ(P->GetParametresUAJ(), u"0750001A");
  }
}

TEST_F(ModeleSconet, LesDatesSeLisentJourMoisAnnee) {
  // Days since 30/12/1899: 14/07/2012 is 41104, 05/09/2026 46270, 04/07/2027 46572.
  const std::vector<std::pair<TDateTime, TDateTime>> Cas{
      {Article<TArticleDbSconetBEEEleveEleve>(1)->GetDateNaiss(), 41104},
      {Article<TArticleDbSconetBEEEleveEleve>(2)->GetDateNaiss(), 0},  // 31/02/2012
      {Article<TArticleDbSconetBEEParametres>(1)->GetParametresDateExport(), 46270},
      {Article<TArticleDbSconetBEEParametres>(1)->GetParametresHorodatage(), 0},    // a time after the date
      {Article<TArticleDbSconetBEEParametres>(1)->GetParametresAnneeScolaire(), 0},  // a year alone
      {Article<TArticleDbSconetBEECommunAnneeScolaire>(1)->GetDateFinEleve(), 46572}};  // 4/7/2027
  // The value 0 stands for a date that could not be read, as for 31/02/2012, which no calendar
  // has. A day and month without leading zeros are accepted: 4/7/2027 gives 46572. The index shown
  // on failure counts from 0.
  for (size_t I = 0; I < Cas.size(); ++I) EXPECT_DOUBLE_EQ(Cas[I].first, Cas[I].second) << I;
  // A bad date is no warning.
  for (const String& L : Base->LignesRapport()) EXPECT_EQ(L.find(u"31/02/2012"), String::npos);
}

// Without a table of its own the element is unknown; the conversion of a number that is no
// field of the class is an error naming the class.
TEST(ModeleSconetClasses, UnChampInconnuEstUneErreurNommantLaClasse) {
  // The article comes from the transient table of its class, so its conversion can be tried
  // without reading a file or opening a base.
  TRef<TArticle> Objet =
      TGestionnaireTablesTransitoires::TableDeTransitoires(ClasseArticleDe<TArticleDbSconetBEENomencMEF>())
          ->CreerArticle(nullptr, KIndiceArticleNul);
  auto* Mef = dynamic_cast<TArticleDbSconetBEENomencMEF*>(Objet.get());
  ASSERT_TRUE(Mef);
  TRef<IErreurStatut> Erreur;
  Mef->Convertir(16, u"x", Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_EQ(Erreur->GetMessage(), u"TArticleDbSconetBEENomencMEF.Convertir : Champ inconnu !");
  EXPECT_EQ(Erreur->Statut(), 68);
  // The same Erreur is passed again while it still holds the failure above, so a successful
  // conversion has to clear it.
  Mef->Convertir(14, u"01/09/2000", Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_DOUBLE_EQ(Mef->GetDateOuverture(), 36770);  // days since 30/12/1899
  Mef->LibererTransitoire();
}

// A class's key set from its text names the index it is searched on, in a table of the class.
template <class T>
void VerifierCle(const char16_t* ACle, const char16_t* AIndex) {
  // The table receives the address of this base, which must therefore be declared first and stay
  // alive for the whole function.
  TBaseDbXML Base(u"TBaseCles");
  TTableDbXML* Table = Construire<TTableDbXML>(ClasseArticleDe<T>(), &Base);
  TRef<TArticle> Objet = TGestionnaireTablesTransitoires::TableDeTransitoires(ClasseArticleDe<T>())->CreerArticle(nullptr, KIndiceArticleNul);
  auto* A = dynamic_cast<TArticleDbXML*>(Objet.get());
  // Starts at the null index, so a call that set nothing is caught by the check below.
  Integer Index = KIndiceArticleNul;
  A->SetClePrimaire(ACle, Index);
  EXPECT_EQ(A->GetClePrimaire(), String(ACle));
  // Checked before Index is used to look up the table. An assertion ends only this function, so
  // the caller goes on with its other classes. AIndex is converted to UTF-8 for the message.
  ASSERT_NE(Index, KIndiceArticleNul) << StringVersUtf8(AIndex);
  ASSERT_TRUE(Table->GetIndex(Index));
  EXPECT_EQ(Table->GetIndex(Index)->Nom(), String(AIndex));
  A->LibererTransitoire();
}

TEST(ModeleSconetClasses, LaCleDUneClasseNommeSonIndex) {
  VerifierCle<TArticleDbSconetBEEEtabmtEtablissement>(u"0750002B", u"EtabParCode");  // its second field
  VerifierCle<TArticleDbSconetBEEEleveEleve>(u"1001", u"EleveParCode");
  VerifierCle<TArticleDbSconetBEERespPersonne>(u"2001", u"PersonneParCode");
  // The doubled ending belongs to the expected name, which is compared whole.
  VerifierCle<TArticleDbSconetBEENomencModaliteElection>(u"S", u"ModaliteParCodeParCode");
  VerifierCle<TArticleDbSconetBEEEleveAdresse>(u"7001", u"AdresseElParCode");
  // Without a key: nothing set, no index.
  TRef<TArticle> Objet = TGestionnaireTablesTransitoires::TableDeTransitoires(
                             ClasseArticleDe<TArticleDbSconetBEENomencProgramme>())->CreerArticle(nullptr, KIndiceArticleNul);
  // Given another starting value than the expected one, because SetClePrimaire has to write the
  // null index itself when the class has no key.
  Integer Index = 0;
  dynamic_cast<TArticleDbXML*>(Objet.get())->SetClePrimaire(u"x", Index);
  EXPECT_EQ(Index, KIndiceArticleNul);
  EXPECT_EQ(dynamic_cast<TArticleDbXML*>(Objet.get())->GetClePrimaire(), u"");
  Objet->LibererTransitoire();
}

TEST(ModeleSconetClasses, LeDossierAMemoriserEstCeluiDeLArchive) {
  TFichierXMLSconetEleve Fichier;
  Fichier.FChemin = u"/tmp/extrait/ElevesSansAdresses.xml";
  EXPECT_EQ(Fichier.CheminAMemoriser(), u"/tmp/extrait");
  // Once the archive's path is set it takes precedence, although FChemin still points to the
  // extracted file. Otherwise the folder remembered would be the extraction folder.
  Fichier.FCheminZIP = u"/home/secretariat/exports/ElevesSansAdresses.zip";
  EXPECT_EQ(Fichier.CheminAMemoriser(), u"/home/secretariat/exports");
  // The checks a file undergoes are set by its class: the coherence test is on for students and
  // off for geography, the address test is on for guardians and off for students.
  EXPECT_TRUE(Fichier.FTestCoherence);
  EXPECT_FALSE(Fichier.FTestPresenceAdresse);
  EXPECT_TRUE(TFichierXMLSconetResponsable().FTestPresenceAdresse);
  EXPECT_FALSE(TFichierXMLSconetGeographie().FTestCoherence);
}

}  // namespace
}  // namespace qv
