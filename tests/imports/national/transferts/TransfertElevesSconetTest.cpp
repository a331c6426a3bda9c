// The SCONET run over students' and guardians' files written by the test, and over the committed
// export set: two staging students of one school student, a student who left before the
// reference date, one who leaves on it, an ident that is not a number, the guardians' links; an
// interruption or an exception mid-run leaves the base as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "imports/national/transferts/ServicesSconetEcole.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace transfert_eleves {

// Builds small XML exports as strings, writes them to a temporary folder, runs ImporterSconet over
// them against the current base and reads the base's tables back to judge the run. The fixture
// writes a default set of four files and fills the options with their paths, so a test that needs
// other content rewrites a file under the same name before its run. Helpers turn names into
// article numbers, with 0 for none, and links into sorted pairs. Tests then change the options for
// an interruption, pass a matcher as last argument, or swap the file list for a set on disk found
// through an environment variable.
const char* KParametres =
    "<PARAMETRES><UAJ>0750001A</UAJ><ANNEE_SCOLAIRE>2026</ANNEE_SCOLAIRE><DATE_EXPORT>05/09/2026</DATE_EXPORT>"
    "</PARAMETRES>";

// The same PARAMETRES block goes before DONNEES in each file built here, so they agree on school,
// year and export date. ADonnees is inserted as it stands: the caller must pass well-formed XML,
// already escaped.
std::string Fichier(const char* ARacine, const std::string& ADonnees) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + ARacine + ">" + KParametres + "<DONNEES>" + ADonnees +
         "</DONNEES></" + ARacine + ">";
}

// Given name and birth date are fixed, so two calls with one ANom and two ids describe the same
// person twice. The date is written day first: 01/02/2012 is the EncodeDate(2012, 2, 1) that
// EleveDeNom searches with; change both together.
std::string Eleve(const char* AId, const char* ANom, const char* AAutres = "") {
  return std::string("<ELEVE ELEVE_ID=\"") + AId + "\"><NOM>" + ANom + "</NOM><PRENOM>Ana</PRENOM>" +
         "<DATE_NAISS>01/02/2012</DATE_NAISS>" + AAutres + "</ELEVE>";
}

// AEleve and APersonne must repeat the ids given to Eleve and Personne. ARang is what LiensDe
// later returns as second member: "2" for person 205 is expected back as {TUTEUR, 2}.
std::string Lien(const char* AEleve, const char* APersonne, const char* ARang, const char* AAutres = "") {
  return std::string("<RESPONSABLE_ELEVE><ELEVE_ID>") + AEleve + "</ELEVE_ID><PERSONNE_ID>" + APersonne +
         "</PERSONNE_ID><RESP_LEGAL>" + ARang + "</RESP_LEGAL>" + AAutres + "</RESPONSABLE_ELEVE>";
}

// The given name is the same for each person, and ResponsableDeNom looks at the family name alone,
// so names within a file have to differ. A person gets tied to a student only by a separate Lien.
std::string Personne(const char* AId, const char* ANom, const char* AAutres = "") {
  return std::string("<PERSONNE PERSONNE_ID=\"") + AId + "\"><NOM>" + ANom + "</NOM><PRENOM>Jo</PRENOM>" + AAutres +
         "</PERSONNE>";
}

// This string and the ones below are built at start-up through Fichier. That works because
// KParametres is a plain pointer to a literal, set before any such dynamic initialisation.
const std::string KNomenclatures = Fichier(
    "BEE_NOMENCLATURES",
    "<MATIERES><MATIERE CODE_MATIERE=\"030602\"><CODE_GESTION>ESP2</CODE_GESTION><LIBELLE_COURT>ESPAGNOL LV2</LIBELLE_COURT>"
    "</MATIERE></MATIERES>"
    "<LIENS_PARENTE><LIEN_PARENTE CODE_PARENTE=\"10\"><LIBELLE_COURT>MERE</LIBELLE_COURT><LIBELLE_LONG>MERE</LIBELLE_LONG>"
    "</LIEN_PARENTE></LIENS_PARENTE>");

// The code 3A is also the name of the class SetUp creates, which lets the test check that the
// student lands in that existing class.
const std::string KStructures = Fichier(
    "BEE_STRUCTURES", "<DIVISIONS><DIVISION CODE_STRUCTURE=\"3A\"><LIBELLE_LONG>TROISIEME A</LIBELLE_LONG></DIVISION></DIVISIONS>");

// 101 and 102 are one student, 102 modified later; 103 left before the reference date; 104 leaves
// on it, without class change; 105 is in 3A; "12A" is no number.
const std::string KEleves = Fichier(
    "BEE_ELEVES",
    "<ELEVES>" + Eleve("102", "DOUBLE", "<DATE_MODIFICATION>01/08/2026</DATE_MODIFICATION>") +
        Eleve("101", "DOUBLE", "<DATE_MODIFICATION>01/06/2026</DATE_MODIFICATION><TEL_PORTABLE>06 01</TEL_PORTABLE>") +
        Eleve("103", "PARTI", "<DATE_SORTIE>01/07/2026</DATE_SORTIE>") +
        Eleve("104", "SORTANT", "<DATE_SORTIE>05/09/2026</DATE_SORTIE>") + Eleve("105", "SIMPLE") + Eleve("12A", "ZED") +
        "</ELEVES>"
        "<OPTIONS><OPTION ELEVE_ID=\"105\"><OPTIONS_ELEVE><NUM_OPTION>2</NUM_OPTION><CODE_MATIERE>030602</CODE_MATIERE>"
        "</OPTIONS_ELEVE></OPTION><OPTION ELEVE_ID=\"103\"><OPTIONS_ELEVE><NUM_OPTION>1</NUM_OPTION>"
        "<CODE_MATIERE>030602</CODE_MATIERE></OPTIONS_ELEVE></OPTION></OPTIONS>"
        "<STRUCTURES><STRUCTURES_ELEVE ELEVE_ID=\"105\"><STRUCTURE><CODE_STRUCTURE>3A</CODE_STRUCTURE>"
        "<TYPE_STRUCTURE>D</TYPE_STRUCTURE></STRUCTURE></STRUCTURES_ELEVE></STRUCTURES>");

// Each student has a different guardian, so the guardians left after a run tell which students
// were taken. 201 and 205 share address 301 but differ in COMMUNICATION_ADRESSE: with 1 the test
// expects AdressePrivee false, with 0 true. The blanks around LONDON 12 are deliberate input for
// the split into town and code.
const std::string KResponsables = Fichier(
    "BEE_RESPONSABLES",
    "<PERSONNES>" +
        Personne("201", "MERE", "<LC_CIVILITE>MME</LC_CIVILITE><LL_CIVILITE>MADAME</LL_CIVILITE>"
                                "<COMMUNICATION_ADRESSE>1</COMMUNICATION_ADRESSE><ADRESSE_ID>301</ADRESSE_ID>") +
        Personne("202", "ANCIEN") + Personne("203", "DEPARTI") + Personne("204", "SORTI") +
        Personne("205", "TUTEUR", "<COMMUNICATION_ADRESSE>0</COMMUNICATION_ADRESSE><ADRESSE_ID>301</ADRESSE_ID>") +
        "</PERSONNES><RESPONSABLES>" + Lien("102", "201", "1", "<CODE_PARENTE>10</CODE_PARENTE>") + Lien("101", "202", "2") +
        Lien("103", "203", "1") + Lien("104", "204", "1") + Lien("105", "205", "2") +
        "</RESPONSABLES><ADRESSES><ADRESSE ADRESSE_ID=\"301\"><LIGNE1_ADRESSE>5 HIGH STREET</LIGNE1_ADRESSE>"
        "<COMMUNE_ETRANGERE> LONDON 12 </COMMUNE_ETRANGERE><LL_PAYS>ROYAUME-UNI</LL_PAYS></ADRESSE></ADRESSES>");

class TransfertElevesSconet : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    // The later date comes first in this call, and both have the same type, so a swap would
    // compile unnoticed. The same two days bound the period in the class queries of the tests.
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
    F3A = ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& C) { C.Nom = u"3A"; });
    Ecrire("Nomenclature.xml", KNomenclatures);
    Ecrire("Structures.xml", KStructures);
    Ecrire("Eleves.xml", KEleves);
    Ecrire("Responsables.xml", KResponsables);
    // Each path is paired with the root element of its file. Only paths are kept here, so a later
    // Ecrire under the same name changes what the next run reads.
    FOptions.Fichiers = {{u"BEE_NOMENCLATURES", FDossier.Fichier("Nomenclature.xml")},
                         {u"BEE_STRUCTURES", FDossier.Fichier("Structures.xml")},
                         {u"BEE_ELEVES", FDossier.Fichier("Eleves.xml")},
                         {u"BEE_RESPONSABLES", FDossier.Fichier("Responsables.xml")}};
    FOptions.ImporterNouvellesDonnees = true;
    FOptions.MiseAJour = true;
    // The limit that separates two cases of KEleves: 103 left on 1 July, before it, while 104
    // leaves on this very day.
    FOptions.DateReferenceEleve = EncodeDate(2026, 9, 5);
  }
  // The stream truncates an existing file, so a second call replaces the content. Being a
  // temporary, it is flushed and closed at the end of the statement, before a run opens the file.
  void Ecrire(const char* ANom, const std::string& AContenu) { std::ofstream(FDossier.Chemin() / ANom) << AContenu; }

  // Finds only students with the given name and birth date that the free function Eleve writes.
  // The tests read 0 as no such student.
  Cardinal EleveDeNom(const String& ANom) {
    return FBase->Table<TXiEleve>()->ChercherParNomPrenomNaissance(ANom, u"Ana", EncodeDate(2012, 2, 1));
  }
  Cardinal ResponsableDeNom(const String& ANom) {
    // Walks the whole table and returns the first match, so a second guardian of the same name
    // would go unseen.
    for (Cardinal N : Responsables().ListeNumeros())
      if (Responsables().Lire(N).Nom == ANom) return N;
    return 0;
  }
  // The student's links as (guardian's name, rank).
  std::vector<std::pair<String, Cardinal>> LiensDe(Cardinal AEleve) {
    std::vector<std::pair<String, Cardinal>> L;
    for (Cardinal N : Relations().ListeNumeros()) {
      const TypeRelationEleveResponsable R = Relations().Lire(N);
      if (R.NumeroEleve == AEleve) L.emplace_back(Responsables().Lire(R.NumeroResponsable).Nom, R.ResponsableLegal);
    }
    // Makes the result independent of the order in which the links were created. Expected lists
    // must follow the same order, by name and then by rank: PARRAIN before TANTE.
    std::sort(L.begin(), L.end());
    return L;
  }
  // What a run may change, to compare before and after.
  String Etat() {
    // Counts articles only: one student with one linked guardian turns 0|0|0|0|0 into 1|1|1|0|0.
    // An article modified in place leaves the string unchanged.
    return Format(u"%d|%d|%d|%d|%d", {Integer(FBase->Table<TXiEleve>()->NombreArticles()),
                                      Integer(Responsables().NombreArticles()), Integer(Relations().NombreArticles()),
                                      Integer(FBase->Table<TXiRelationRessourceEleve>()->NombreArticles()),
                                      Integer(FBase->Table<TXiVille>()->NombreArticles())});
  }
  Integer Lignes(const TBilanImportSconet& ABilan, const String& ATexte) {
    // Counts the report lines that contain the text, not its occurrences: a line holding it twice
    // adds one.
    return static_cast<Integer>(std::count_if(ABilan.Rapport.begin(), ABilan.Rapport.end(),
                                              [&](const String& L) { return L.find(ATexte) != String::npos; }));
  }

  DossierTemporaire FDossier;
  // GoogleTest builds a new fixture for each test, so options changed in one test don't reach
  // another.
  TOptionsImportSconet FOptions;
  Cardinal FIdent = 9000;
  Cardinal F3A = 0;
};

TEST_F(TransfertElevesSconet, LesElevesEtLeursResponsables) {
  const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, nullptr);
  // The last report line explains a failure. The emptiness check has to stay, as back() on an
  // empty vector is undefined.
  ASSERT_TRUE(Bilan.Reussi) << (Bilan.Rapport.empty() ? std::string() : StringVersUtf8(Bilan.Rapport.back()));

  struct TCas {
    const char16_t* Nom;
    Boolean Present;
    std::vector<std::pair<String, Cardinal>> Liens;
  };
  const std::vector<TCas> Cas{
      // The later-modified staging student updates the one the earlier made; only his guardians.
      {u"DOUBLE", true, {{u"MERE", 1}}},
      // Left before the reference date: skipped, and so is his guardian.
      {u"PARTI", false, {}},
      // Leaves on the reference date, without class change: deleted after the last table, without
      // guardian.
      {u"SORTANT", false, {}},
      {u"SIMPLE", true, {{u"TUTEUR", 2}}},
      // A number that is not one: the warning, nothing else.
      {u"ZED", false, {}}};
  for (const TCas& C : Cas) {
    const Cardinal N = EleveDeNom(C.Nom);
    EXPECT_EQ(N != 0, C.Present) << StringVersUtf8(C.Nom);
    // Links are compared only for a student who was found; for the absent ones the empty list in
    // the table is not used.
    if (N) {
      EXPECT_EQ(LiensDe(N), C.Liens) << StringVersUtf8(C.Nom);
    }
  }
  // LiensDe can't show a guardian who has no link, so the guardian table itself is searched for
  // leftovers.
  for (const char16_t* Absent : {u"ANCIEN", u"DEPARTI", u"SORTI"}) EXPECT_EQ(ResponsableDeNom(Absent), 0u) << StringVersUtf8(Absent);
  EXPECT_EQ(Lignes(Bilan, u"EleveId \"12A\" n'est pas un nombre"), 1);

  const TypeEleve Double = FBase->Table<TXiEleve>()->Lire(EleveDeNom(u"DOUBLE"));
  // 102 stands before 101 in the file, so this also shows that the modification date decides and
  // not the position: by position the last one would be 101.
  EXPECT_EQ(Double.IdentSconet, 102u);
  const Cardinal Simple = EleveDeNom(u"SIMPLE");
  // Comparing with the number taken in SetUp means a second class named 3A, created by the run,
  // would not pass.
  EXPECT_EQ(FBase->Requetes<TRequetesEleveVlt>()->GetClasseDeLElevePourLaPeriode(Simple, EncodeDate(2026, 9, 1),
                                                                                EncodeDate(2027, 6, 30)),
            F3A);

  // The option of the student in 3A, its subject made with its national subject; none for the
  // skipped one.
  TXiRelationMatiereEleve& Options = *FBase->Table<TXiRelationMatiereEleve>();
  // An ASSERT, since the next line reads element 0. The file holds two options, for 105 and 103,
  // and only the first may come in.
  ASSERT_EQ(Options.NombreArticles(), 1u);
  const TypeRelationMatiereEleve O = Options.Lire(Options.ListeNumeros()[0]);
  EXPECT_EQ(O.NumeroEleve, Simple);
  EXPECT_EQ(O.Ordre, 2u);
  EXPECT_EQ(FBase->Table<TXiMatiere>()->Lire(O.NumeroMatiere).Libelle, u"ESPAGNOL LV2");

  // The kinship of the link, the civility and address of the guardian (a foreign town split).
  const Cardinal Mere = ResponsableDeNom(u"MERE");
  // Stops here because Mere is used as an article number below. The loop that follows checks
  // nothing if no link names her, but the DOUBLE case above already requires that link.
  ASSERT_NE(Mere, 0u);
  for (Cardinal N : Relations().ListeNumeros()) {
    const TypeRelationEleveResponsable R = Relations().Lire(N);
    if (R.NumeroResponsable == Mere) {
      EXPECT_NE(R.NumeroLienParente, 0u);
      EXPECT_EQ(FBase->Table<TXiLienParente>()->Lire(R.NumeroLienParente).LibelleLong, u"MERE");
    }
  }
  TypeCoordonnees C;
  Responsables().GetCoordonnees(Mere, C);
  EXPECT_EQ(C.Adresse1, u"5 HIGH STREET");
  EXPECT_EQ(C.CodePostal, u"12");
  // The town is read by this number on the next line, so a 0 must end the test first.
  ASSERT_NE(C.NumeroVille, 0u);
  EXPECT_EQ(FBase->Table<TXiVille>()->Lire(C.NumeroVille).Libelle, u"LONDON");
  EXPECT_FALSE(C.AdressePrivee);
  EXPECT_TRUE(Responsables().AdressePrivee(ResponsableDeNom(u"TUTEUR")));
}

TEST_F(TransfertElevesSconet, UneInterruptionOuUneExceptionAuMilieuNeChangentRien) {
  // Taken after SetUp, so it holds what the fixture itself creates and the comparisons show only
  // the run's effect.
  const String Avant = Etat();
  // Once a student is written.
  const auto EleveEcrit = [&] { return FBase->Table<TXiEleve>()->NombreArticles() > 0; };
  {
    // The run calls this while it works and stops on true. It turns true only once the student
    // table is no longer empty, so at least one write has to be undone for Etat to match. The
    // table must start empty, otherwise the first call would stop the run before anything was
    // written.
    FOptions.Interrompre = EleveEcrit;
    const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, nullptr);
    EXPECT_FALSE(Bilan.Reussi);
    EXPECT_TRUE(Bilan.Annule);
    EXPECT_EQ(Etat(), Avant);
  }
  {
    // Raises at the same point as the interruption above, which again needs an empty student
    // table: the first run must have been undone completely.
    FOptions.Interrompre = [&] {
      if (EleveEcrit()) throw std::runtime_error("panne");
      return false;
    };
    // The run reports what raised and ends refused.
    const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, nullptr);
    EXPECT_FALSE(Bilan.Reussi);
    ASSERT_FALSE(Bilan.Rapport.empty());
    EXPECT_EQ(Bilan.Rapport.back(), u"ERREUR : Traitement impossible !");
    EXPECT_EQ(Etat(), Avant);
  }
  // Without interruption the same files are written.
  FOptions.Interrompre = nullptr;
  // Shows that the two unchanged states above came from undoing and not from files that bring
  // nothing.
  EXPECT_TRUE(ImporterSconet(*FBase, FOptions, nullptr).Reussi);
  EXPECT_NE(Etat(), Avant);
}

TEST_F(TransfertElevesSconet, UneCorrespondanceNonConfirmeeLaisseLeCandidat) {
  // Known under another name, with the national number of the export's RENOMME.
  // The export also has him under his own key, found exactly, with another guardian.
  const Cardinal Connu = BaseCourante::Eleve(u"CONNU");
  {
    TXiEleve& Eleves = *FBase->Table<TXiEleve>();
    // The record is read whole, changed and written back, so its other fields survive. With given
    // name and birth date set to what the free function Eleve writes, 107 matches this student
    // exactly, while 106 has another name and shares the national number NN9.
    TypeEleve B = Eleves.Lire(Connu);
    B.NumeroNational = u"NN9";
    B.Prenom = u"Ana";
    B.InfoNaissance.Date = EncodeDate(2012, 2, 1);
    Eleves.ModifierArticleSansControle(Connu, B);
  }
  // The qualification is needed: inside the fixture, plain Eleve finds the member of BaseCourante
  // before the free function.
  Ecrire("Eleves.xml", Fichier("BEE_ELEVES", "<ELEVES>" + transfert_eleves::Eleve("107", "CONNU") +
                                                  transfert_eleves::Eleve("106", "RENOMME", "<ID_NATIONAL>NN9</ID_NATIONAL>") +
                                                  "</ELEVES>"));
  // One guardian per staging student, with different ranks, so the links of Connu reveal which of
  // the two was applied to him: PARRAIN comes through 106, TANTE through 107.
  Ecrire("Responsables.xml", Fichier("BEE_RESPONSABLES", "<PERSONNES>" + Personne("206", "PARRAIN") + Personne("207", "TANTE") +
                                                              "</PERSONNES><RESPONSABLES>" +
                                                              transfert_eleves::Lien("106", "206", "1") +
                                                              transfert_eleves::Lien("107", "207", "2") + "</RESPONSABLES>"));
  // The matcher made for the current base, its base with the built-in articles a stored base's
  // start-up makes.
  TUtilitaireCorrespondanceEleve Matcheur(FBase, tiSconet, TypeSetDonneeImportKRT{});
  // The correspondence has to be open before the next line takes its base to prepare it.
  Matcheur.OuvrirCorrespondanceEleve();
  PreparerEleves(*Matcheur.BaseXiCorrespondance());
  // Headless, no choice: the candidate gets nothing of the matched student, and keeps what the
  // one of his key brings.
  ASSERT_TRUE(ImporterSconet(*FBase, FOptions, nullptr, {{}, &Matcheur}).Reussi);
  // Without at least one candidate, the missing PARRAIN below would prove nothing about
  // unconfirmed matches.
  EXPECT_GE(Matcheur.NombreCorrespondanceEleve(), 1);
  EXPECT_EQ(LiensDe(Connu), (std::vector<std::pair<String, Cardinal>>{{u"TANTE", 2}}));
  EXPECT_EQ(ResponsableDeNom(u"PARRAIN"), 0u);
  // The unconfirmed candidate isn't created as a new student either.
  EXPECT_EQ(EleveDeNom(u"RENOMME"), 0u);
  // Confirmed: the staging student stands for him, his guardian linked.
  Integer Appels = 0;
  Matcheur.OuvrirCorrespondanceEleve();
  const auto Confirmer = [&](TUtilitaireCorrespondanceEleve& U) {
    ++Appels;
    // Compares addresses: the callback must receive the matcher passed to the run, not another
    // one.
    EXPECT_EQ(&U, &Matcheur);
    return std::vector<std::pair<Cardinal, Cardinal>>{{Connu, Connu}};
  };
  const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, nullptr, {Confirmer, &Matcheur});
  ASSERT_TRUE(Bilan.Reussi);
  EXPECT_EQ(Appels, 1);
  // TANTE was already linked by the first run and appears once, so repeating the import adds
  // PARRAIN without doubling her link.
  EXPECT_EQ(LiensDe(Connu), (std::vector<std::pair<String, Cardinal>>{{u"PARRAIN", 1}, {u"TANTE", 2}}));
  // Confirming the match links the guardian but leaves the stored name, although the export calls
  // him RENOMME.
  EXPECT_EQ(FBase->Table<TXiEleve>()->Lire(Connu).Nom, u"CONNU");
}

TEST_F(TransfertElevesSconet, LeJeuDExportCommis) {
  namespace fs = std::filesystem;
  const char* Racine = std::getenv("QV_DONNEES_NATIONALES");
  // Ends the test before a null pointer reaches fs::path, which requires a valid string.
  ASSERT_NE(Racine, nullptr);
  const fs::path Donnees = fs::path(Racine) / "sconet" / "donnees";
  ASSERT_TRUE(fs::exists(Donnees / "Eleves.xml")) << Donnees;
  ArticleEssai<TXiClasse>(*FBase, FIdent, [](TypeClasse& C) { C.Nom = u"6B"; });
  ArticleEssai<TXiGroupe>(*FBase, FIdent, [](TypeGroupe& G) { G.NomVELTRAC = G.NomKRT = u"G_ESP"; });
  // Drops the four pairs from SetUp, so the run reads only the set on disk and no root element is
  // listed twice.
  FOptions.Fichiers.clear();
  // Within the loop, Racine is the root element's name and hides the folder pointer above, which
  // is no longer needed once Donnees is built.
  for (const auto& [Racine, Nom] : std::vector<std::pair<String, const char*>>{{u"BEE_GEOGRAPHIQUE", "Geographie.xml"},
                                                                              {u"BEE_ETABLISSEMENTS", "Etablissements.xml"},
                                                                              {u"BEE_COMMUN", "Commun.xml"},
                                                                              {u"BEE_NOMENCLATURES", "Nomenclature.xml"},
                                                                              {u"BEE_STRUCTURES", "Structures.xml"},
                                                                              {u"BEE_ELEVES", "Eleves.xml"},
                                                                              {u"BEE_RESPONSABLES", "Responsables.xml"}})
    FOptions.Fichiers.emplace_back(Racine, String((Donnees / Nom).u16string()));
  const TBilanImportSconet Bilan = ImporterSconet(*FBase, FOptions, nullptr);
  ASSERT_TRUE(Bilan.Reussi) << (Bilan.Rapport.empty() ? std::string() : StringVersUtf8(Bilan.Rapport.back()));
  const Cardinal Elise =
      FBase->Table<TXiEleve>()->ChercherParNomPrenomNaissance(u"CŒURDEROY", u"Élise-€", EncodeDate(2012, 7, 14));
  // EleveDeNom can't serve here, as it fixes another given name and birth date. Œ and € don't
  // exist in ISO-8859-1, so text decoded that way could not produce this name and the search would
  // give 0.
  ASSERT_NE(Elise, 0u);
  EXPECT_EQ(FBase->Table<TXiEleve>()->Lire(Elise).IdentSconet, 1001u);
  EXPECT_EQ(FBase->Requetes<TRequetesEleveVlt>()->GetClasseDeLElevePourLaPeriode(Elise, EncodeDate(2026, 9, 1),
                                                                                EncodeDate(2027, 6, 30)),
            F3A);
  // The guardian bears the student's family name, so the pair shows that name with rank 1. An
  // extra link would fail the comparison too, since the whole list is compared.
  EXPECT_EQ(LiensDe(Elise), (std::vector<std::pair<String, Cardinal>>{{u"CŒURDEROY", 1}}));
}

}  // namespace transfert_eleves
}  // namespace test
}  // namespace qv
