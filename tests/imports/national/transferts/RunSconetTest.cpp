// The SCONET import's choice of files and its run without display: files recognised by their head
// (the committed export, a zipped copy, a guardians' file without addresses, another export date
// or establishment, names that are not XML), the students' file required, the summary's lines and
// the operation recorded only for a run that succeeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "admin/LecteurZip.h"
#include "core/base/Unicode.h"
#include "imports/national/sconet/SelectionFichiersSconet.h"
#include "imports/national/transferts/ImportSconetEcole.h"
#include "imports/national/transferts/ServicesSconetEcole.h"
#include "imports/timetable/VltCorrespondanceKrT.h"
#include "school/services/teaching/ServiceInformationBase.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "tests/support/admin/ZipTestOutils.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

// An unset variable gives the relative path sconet/donnees rather than a null pointer passed to
// fs::path, so the tests then look under the working directory.
fs::path DossierSconet() {
  const char* Dossier = std::getenv("QV_DONNEES_NATIONALES");
  return fs::path(Dossier ? Dossier : "") / "sconet" / "donnees";
}
String Chemin(const fs::path& A) { return Utf8VersString(A.string()); }
// Read in binary, so line ends and bytes come through unchanged. A file that cannot be opened
// gives an empty string and no error, which makes a missing fixture show up later as a failed
// expectation.
std::string LireTout(const fs::path& A) {
  std::ifstream F(A, std::ios::binary);
  std::stringstream S;
  S << F.rdbuf();
  return S.str();
}
// The committed file with its text changed (each ADe replaced by AVers), written in AVers's folder.
fs::path Variante(const fs::path& ADossier, const char* ANom, const char* ASource, const std::string& ADe,
                  const std::string& AVers) {
  std::string T = LireTout(DossierSconet() / ASource);
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not replaced again. Parts of longer words change too: "ADRESSE" to "LIEU" turns ADRESSES
  // into LIEUS, in opening and closing tags alike, so the XML stays well formed.
  for (size_t P = T.find(ADe); P != std::string::npos; P = T.find(ADe, P + AVers.size())) T.replace(P, ADe.size(), AVers);
  // The stream is a temporary, closed at the end of this statement. The file is therefore complete
  // on disk before its path is returned.
  std::ofstream(ADossier / ANom, std::ios::binary) << T;
  return ADossier / ANom;
}

TSelectionFichiersSconet Selection() { return TSelectionFichiersSconet(&ExtraireArchiveSconet); }

const char* const KFichiers[] = {"Eleves.xml",    "Responsables.xml",   "Structures.xml", "Nomenclature.xml",
                                 "Commun.xml",    "Etablissements.xml", "Geographie.xml"};

// Ten paths go in: a .txt whose content looks like a students' file, a path that does not exist,
// the seven committed files and one of them again. Seven choices come out and neither message is
// filled, so an ignored name is not reported as an error.
TEST(SelectionFichiersSconet, LExportDuDepotEtLesNomsIgnores) {
  DossierTemporaire D;
  std::ofstream(D.Chemin() / "notes.txt") << "<BEE_ELEVES/>";
  std::vector<String> Choisis{Chemin(D.Chemin() / "notes.txt"), Chemin(D.Chemin() / "absent.xml")};
  for (const char* N : KFichiers) Choisis.push_back(Chemin(DossierSconet() / N));
  // The students' file twice keeps one choice.
  Choisis.push_back(Chemin(DossierSconet() / "Eleves.xml"));
  TSelectionFichiersSconet S(&ExtraireArchiveSconet);
  String Archive;
  EXPECT_EQ(S.Valider(Choisis, Archive), u"");
  EXPECT_EQ(Archive, u"");
  // The loop covers one line for each kind, found or not, so it fails as soon as a single kind was
  // not recognised, and names it by its root element.
  for (const TLigneFichierSconet& L : S.Lignes()) {
    EXPECT_TRUE(L.Choisi) << StringVersUtf8(L.Racine);
    EXPECT_EQ(L.UAJ, u"0750001A") << StringVersUtf8(L.Racine);
  }
  EXPECT_EQ(S.FichiersChoisis().size(), 7u);
  EXPECT_TRUE(S.ImportPossible(true, false));
  EXPECT_TRUE(S.ImportPossible(false, true));
  // Both options off: "Importer" stays disabled.
  EXPECT_FALSE(S.ImportPossible(false, false));
  String Message;
  EXPECT_TRUE(S.ControlerImport(Message)) << StringVersUtf8(Message);
  // A second students' file replaces the first.
  const fs::path Autre = Variante(D.Chemin(), "eleves2.xml", "Eleves.xml", "ELEVE_ID=\"1001\"", "ELEVE_ID=\"1002\"");
  // Valider adds to what the selection already holds. The same object is used again on purpose,
  // since a fresh one could not show the replacement.
  S.Valider({Chemin(Autre)}, Archive);
  EXPECT_EQ(S.Ligne(u"BEE_ELEVES").Chemin, Chemin(Autre));
}

// Each variant changes one thing in a committed file, so a message can be traced to a single
// cause. The table then combines them with unchanged files.
TEST(SelectionFichiersSconet, FichiersIncorrects) {
  DossierTemporaire D;
  const fs::path SansAdresse = Variante(D.Chemin(), "resp.xml", "Responsables.xml", "ADRESSE", "LIEU");
  const fs::path AutreDate = Variante(D.Chemin(), "struct.xml", "Structures.xml", "05/09/2026", "06/09/2026");
  const fs::path AutreUAJ = Variante(D.Chemin(), "nomenc.xml", "Nomenclature.xml", "0750001A", "0930002B");
  const fs::path MemeUAJ = Variante(D.Chemin(), "commun.xml", "Commun.xml", "0750001A", " 0750001a ");
  struct Cas {
    const char* Nom;
    std::vector<fs::path> Fichiers;
    String Message;
    bool Etablissements, Dates;
  } const Table[] = {
      {"guardians without addresses", {DossierSconet() / "Eleves.xml", SansAdresse},
       u"Le fichier des responsables doit comporter les adresses.", false, false},
      // Three files, one of another date: the message once.
      {"another export date", {DossierSconet() / "Eleves.xml", DossierSconet() / "Nomenclature.xml", AutreDate},
       u"La date d'export des fichiers doit être identique.", false, true},
      {"another establishment", {DossierSconet() / "Eleves.xml", AutreUAJ},
       u"Les fichiers doivent concerner le même établissement.", true, false},
      {"both", {DossierSconet() / "Eleves.xml", AutreUAJ, AutreDate},
       u"Les fichiers doivent concerner le même établissement.\r\nLa date d'export des fichiers doit être identique.", true,
       true},
      // The code compared trimmed and upper-cased; the geography's is not compared at all.
      {"same establishment written otherwise", {DossierSconet() / "Eleves.xml", MemeUAJ, DossierSconet() / "Geographie.xml"},
       u"", false, false},
  };
  // A selection keeps its choices from one Valider to the next, so each case starts from its own;
  // otherwise the other date of one case would still count in the following ones.
  for (const Cas& C : Table) {
    TSelectionFichiersSconet S = Selection();
    std::vector<String> Choisis;
    for (const fs::path& F : C.Fichiers) Choisis.push_back(Chemin(F));
    String Archive;
    EXPECT_EQ(S.Valider(Choisis, Archive), C.Message) << C.Nom;
    EXPECT_EQ(S.EtablissementsDifferents(), C.Etablissements) << C.Nom;
    EXPECT_EQ(S.DatesDifferentes(), C.Dates) << C.Nom;
    // A message alone does not block the import. In the first case the guardians' file is turned
    // down with a message, yet both flags are false and the import stays possible with the
    // students' file.
    EXPECT_EQ(S.ImportPossible(true, true), !C.Etablissements && !C.Dates) << C.Nom;
  }
  // The guardians' kind was left as it was.
  TSelectionFichiersSconet S = Selection();
  String Archive;
  S.Valider({Chemin(SansAdresse)}, Archive);
  EXPECT_FALSE(S.Ligne(u"BEE_RESPONSABLES").Choisi);
}

// One selection is carried through the whole scenario, and the steps depend on their order:
// structures alone, students added, structures' file deleted, its choice withdrawn, everything
// reset.
TEST(SelectionFichiersSconet, ElevesObligatoiresEtFichierDisparu) {
  DossierTemporaire D;
  // Copies are used because the test deletes one of them later; the committed files must stay in
  // place for the other tests.
  fs::copy_file(DossierSconet() / "Structures.xml", D.Chemin() / "s.xml");
  fs::copy_file(DossierSconet() / "Eleves.xml", D.Chemin() / "e.xml");
  TSelectionFichiersSconet S = Selection();
  String Archive, Message;
  S.Valider({Chemin(D.Chemin() / "s.xml")}, Archive);
  EXPECT_FALSE(S.ControlerImport(Message));
  EXPECT_EQ(Message, u"Import impossible !\r\nLe fichier xml contenant les élèves est obligatoire.");
  S.Valider({Chemin(D.Chemin() / "e.xml")}, Archive);
  EXPECT_TRUE(S.ControlerImport(Message));
  // The file goes after it was accepted, which shows that ControlerImport looks at the disk again
  // when called and does not rely on what Valider saw.
  fs::remove(D.Chemin() / "s.xml");
  EXPECT_FALSE(S.ControlerImport(Message));
  EXPECT_EQ(Message, u"Le fichier " + Chemin(D.Chemin() / "s.xml") + u" n'existe pas !");
  // The first withdrawal finds a choice and returns true, the second finds none and returns false.
  // With the missing file no longer chosen, the control passes again on the students' file alone.
  EXPECT_TRUE(S.Retirer(u"BEE_STRUCTURES"));
  EXPECT_FALSE(S.Retirer(u"BEE_STRUCTURES"));
  EXPECT_TRUE(S.ControlerImport(Message));
  S.Reinitialiser();
  EXPECT_FALSE(S.ReinitialisationPossible());
}

TEST(SelectionFichiersSconet, UneArchiveDUnSeulFichierXML) {
  DossierTemporaire D;
  const fs::path Temporaire = D.Chemin() / "tmp";
  fs::create_directory(Temporaire);
  const char* Avant = std::getenv("TMPDIR");
  // Copied into a string before setenv, because the pointer from getenv may no longer be valid
  // once the variable is changed.
  const std::string AncienTmp = Avant ? Avant : "";
  setenv("TMPDIR", Temporaire.c_str(), 1);
  // The destructor puts TMPDIR back on every way out, including the early return of a failed
  // ASSERT. An empty former value leads to unsetenv. Being declared after D, it is destroyed
  // first, so the variable no longer points into D's folder when D goes.
  struct TRetablir {
    std::string Ancien;
    ~TRetablir() {
      if (Ancien.empty())
        unsetenv("TMPDIR");
      else
        setenv("TMPDIR", Ancien.c_str(), 1);
    }
  } Retablir{AncienTmp};
  const std::string Eleves = LireTout(DossierSconet() / "Eleves.xml");
  // Members are written in the order given, and Terminer is called before the path is handed back,
  // so the caller gets a finished archive.
  auto Archive = [&](const char* ANom, const std::vector<std::pair<String, std::string>>& AMembres) {
    TEcrivainZip Ecrivain(Chemin(D.Chemin() / ANom));
    for (const auto& [Nom, Contenu] : AMembres) Ecrivain.AjouterOctets(Nom, Contenu);
    Ecrivain.Terminer();
    return Chemin(D.Chemin() / ANom);
  };
  // The upper-case extensions, the subfolder and the text file beside it must not prevent
  // recognition: what counts is that one member is XML. The next archive holds two and is refused.
  const String Bon = Archive("eleves.ZIP", {{u"export/ELEVES.XML", Eleves}, {u"lisez-moi.txt", "x"}});
  const String Deux = Archive("deux.zip", {{u"a.xml", Eleves}, {u"b.xml", Eleves}});
  {
    // The inner block ends the selection's life before the temporary folder is checked; while S
    // lives, the unpacked file is still there, as the exists test below requires.
    TSelectionFichiersSconet S = Selection();
    String Message;
    S.Valider({Deux}, Message);
    EXPECT_FALSE(S.Ligne(u"BEE_ELEVES").Choisi);
    EXPECT_FALSE(Message.empty());
    S.Valider({Bon}, Message);
    const TLigneFichierSconet L = S.Ligne(u"BEE_ELEVES");
    ASSERT_TRUE(L.Choisi);
    // The line keeps two paths: CheminZIP is the archive the user chose, Chemin the file unpacked
    // from it, which lasts no longer than the selection.
    EXPECT_EQ(L.CheminZIP, Bon);
    EXPECT_TRUE(fs::exists(StringVersUtf8(L.Chemin)));
    // The run is given the archive, which it unpacks again.
    EXPECT_EQ(S.FichiersChoisis(), (std::vector<std::pair<String, String>>{{u"BEE_ELEVES", Bon}}));
  }
  // Freed, the selection leaves nothing in the temporary folder.
  EXPECT_TRUE(fs::is_empty(Temporaire));
}

// Hostile archives: refused before their member is read, nothing written outside the private
// unpacking folder, which is gone once the selection is freed.
TEST(SelectionFichiersSconet, ArchivesHostilesRefusees) {
  DossierTemporaire D;
  const fs::path Temporaire = D.Chemin() / "tmp";
  fs::create_directory(Temporaire);
  const char* Avant = std::getenv("TMPDIR");
  const std::string AncienTmp = Avant ? Avant : "";
  setenv("TMPDIR", Temporaire.c_str(), 1);
  struct TRetablir {
    std::string Ancien;
    ~TRetablir() {
      if (Ancien.empty())
        unsetenv("TMPDIR");
      else
        setenv("TMPDIR", Ancien.c_str(), 1);
    }
  } Retablir{AncienTmp};
  const std::string Eleves = LireTout(DossierSconet() / "Eleves.xml");
  std::vector<test::EntreeZipTest> Nombreuses;
  for (int I = 0; I < 200'000; ++I) Nombreuses.push_back({"v/" + std::to_string(I), ""});
  // The valid students' file comes after the 200,000 empty entries and is the one XML member, so
  // the refusal has to come from the number of entries and not from a lack of XML.
  Nombreuses.push_back({"ELEVES.XML", Eleves});
  struct Cas {
    const char* Nom;
    std::vector<test::EntreeZipTest> Entrees;
    bool TailleMentie = false;
  } const Table[] = {
      {"a name going up", {{"../x.XML", Eleves}}},
      {"an absolute name", {{"/etc/x.XML", Eleves}}},
      {"a link", {{"ELEVES.XML", "/etc/passwd", true}}},
      {"200,000 entries", Nombreuses},
      {"a lying size", {{"ELEVES.XML", Eleves}}, true},
  };
  for (const Cas& C : Table) {
    // The same name is written again for each case, so the folder's expected content stays "tmp"
    // and "z.zip" throughout the table.
    const fs::path Zip = D.Chemin() / "z.zip";
    test::EcrireZip(Zip.string(), C.Entrees);
    if (C.TailleMentie) {
      std::string Octets = LireTout(Zip);
      // The member's uncompressed size, in its local header and in the central directory, made 10.
      const size_t Central = Octets.find(std::string("PK\1\2", 4));
      ASSERT_NE(Central, std::string::npos);
      // In the ZIP format the uncompressed size is at byte 22 of a local header, here the one at
      // the start of the file, and at byte 24 of a central directory entry. Both are changed so
      // that they agree with each other and differ only from the real data. The value is four
      // little-endian bytes, 0a 00 00 00 for 10, and the explicit length 4 keeps the zero bytes in
      // the string.
      for (size_t P : {size_t(22), Central + 24}) Octets.replace(P, 4, std::string("\x0a\0\0\0", 4));
      std::ofstream(Zip, std::ios::binary | std::ios::trunc) << Octets;
    }
    {
      TSelectionFichiersSconet S = Selection();
      String Message;
      S.Valider({Chemin(Zip)}, Message);
      EXPECT_FALSE(S.Ligne(u"BEE_ELEVES").Choisi) << C.Nom;
      EXPECT_FALSE(Message.empty()) << C.Nom;
    }
    EXPECT_TRUE(fs::is_empty(Temporaire)) << C.Nom;
    // A member written one level too high could land in "tmp", in D's folder or in its parent. The
    // check above covers the first, this listing the second and the last expectation the third.
    // The names are sorted because directory_iterator gives no fixed order.
    std::vector<std::string> Restants;
    for (const auto& E : fs::directory_iterator(D.Chemin())) Restants.push_back(E.path().filename().string());
    std::sort(Restants.begin(), Restants.end());
    EXPECT_EQ(Restants, (std::vector<std::string>{"tmp", "z.zip"})) << C.Nom;
    EXPECT_FALSE(fs::exists(D.Chemin().parent_path() / "x.XML")) << C.Nom;
  }
}

// The lines come from the difference between two sets of counts, taken position by position, so
// equal sets give no line at all.
TEST(DonneesImporteesSconet, LignesAuSingulierEtAuPluriel) {
  TComptesSconet Avant{};
  TComptesSconet Apres{};
  EXPECT_TRUE(LignesDonneesImporteesSconet(Avant, Apres).empty());
  Apres[0] = 1;  // one student
  Apres[5] = 2;  // two towns
  EXPECT_EQ(LignesDonneesImporteesSconet(Avant, Apres), (std::vector<String>{u"1 élève", u"2 lieux"}));
  Avant = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
  // Against 5 everywhere, position 1 gains 2, position 3 gains 1, position 4 gains 2, position 7
  // gains 1 and position 11 gains 3, which makes the five lines in that order. The last position
  // drops from 5 to 4 and gives no line: a loss is not reported.
  Apres = {5, 7, 5, 6, 7, 5, 5, 6, 5, 5, 5, 8, 4};
  EXPECT_EQ(LignesDonneesImporteesSconet(Avant, Apres),
            (std::vector<String>{u"2 responsables", u"1 régime élève", u"2 pays", u"1 lien de parenté", u"3 formations (MEF)"}));
}

// The second option matters only when the first is true; with the first false, both values give
// the update operation.
TEST(DonneesImporteesSconet, OperationSelonLesOptions) {
  EXPECT_EQ(OperationImportSconet(true, true), IBO_CreationSCO);
  EXPECT_EQ(OperationImportSconet(true, false), IBO_ImportSCO);
  EXPECT_EQ(OperationImportSconet(false, true), IBO_ImportSCOMaj);
  EXPECT_EQ(OperationImportSconet(false, false), IBO_ImportSCOMaj);
}

// Stands for a user who closes the correspondence screen, so a run can be cancelled without any
// display.
class TChoixAnnuleSconet : public IChoixCorrespondanceKrT {
 public:
  Integer Choisir(TCorrespondanceKrT&) override { return cCorrespondanceAnnulee; }
};

class RunSconet : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    Creer<TServiceInformationBase>(Liste(), FNetBase, FBase);
  }
  // Counts the records of the three SCONET operations and leaves out other kinds, so whatever else
  // the base has recorded does not disturb the expectations.
  Integer Operations() {
    TXiInformationBase& T = *FBase->Table<TXiInformationBase>();
    Integer N = 0;
    for (Cardinal I : T.ListeNumeros())
      if (T.Lire(I).Operation == IBO_ImportSCO || T.Lire(I).Operation == IBO_ImportSCOMaj ||
          T.Lire(I).Operation == IBO_CreationSCO)
        ++N;
    return N;
  }
  DossierTemporaire FDossier;
};

TEST_F(RunSconet, ReussiIlEstInscritAnnuleRienNEstInscrit) {
  std::ofstream(FDossier.Chemin() / "n.xml")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><BEE_NOMENCLATURES><PARAMETRES><UAJ>0750001A</UAJ>"
         "<DATE_EXPORT>05/09/2026</DATE_EXPORT></PARAMETRES><DONNEES><REGIMES><REGIME CODE_REGIME=\"0\">"
         "<LIBELLE_COURT>EXTERN</LIBELLE_COURT><LIBELLE_LONG>EXTERNE LIBRE</LIBELLE_LONG></REGIME></REGIMES>"
         "</DONNEES></BEE_NOMENCLATURES>";
  TOptionsImportSconet Options;
  // This file carries one boarding scheme and nothing else to count, hence the single line "1
  // régime élève" expected below. The run gets no choices object and still succeeds.
  Options.Fichiers = {{u"BEE_NOMENCLATURES", FDossier.Fichier("n.xml")}};
  Options.ImporterNouvellesDonnees = true;
  const TResultatRunSconet R = ExecuterRunSconet(*FBase, Options, nullptr);
  ASSERT_TRUE(R.Bilan.Reussi);
  EXPECT_EQ(R.DonneesImportees, (std::vector<String>{u"1 régime élève"}));
  EXPECT_EQ(Operations(), 1);
  TXiInformationBase& T = *FBase->Table<TXiInformationBase>();
  const auto Numeros = T.ListeNumeros();
  // The count alone would accept any of the three operations; this checks that importing new data
  // alone was recorded as IBO_ImportSCO.
  EXPECT_TRUE(std::any_of(Numeros.begin(), Numeros.end(), [&](Cardinal N) { return T.Lire(N).Operation == IBO_ImportSCO; }));

  // A division the base lacks, its screen cancelled: nothing recorded, nothing gained.
  TChoixAnnuleSconet Annule;
  // Only the files are replaced; ImporterNouvellesDonnees is still true from the first run, and so
  // is the base with its one recorded operation.
  Options.Fichiers = {{u"BEE_STRUCTURES", Chemin(DossierSconet() / "Structures.xml")}};
  const TResultatRunSconet A = ExecuterRunSconet(*FBase, Options, &Annule);
  EXPECT_FALSE(A.Bilan.Reussi);
  EXPECT_TRUE(A.Bilan.Annule);
  EXPECT_TRUE(A.DonneesImportees.empty());
  // Still 1, the first run's record: the cancelled run added none. Annule tells this outcome apart
  // from a run that failed for another reason.
  EXPECT_EQ(Operations(), 1);
}

}  // namespace
}  // namespace test
}  // namespace qv
