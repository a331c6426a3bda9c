/*
 * Checks TFile and the free functions for names, copies and bounded reads against real files on a
 * POSIX system. Each test works in the fixture's own temporary folder and, where the library
 * cannot create the needed state, asks the system directly for links, pipes, permissions or file
 * times. Failure is mostly told by the return value: false, 0, an empty string or an enum value,
 * with errno holding the system's code after a failed Delete. SameFile is the exception and throws
 * when a file cannot be opened.
 */
#include "core/systeme/QVFile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cerrno>
#include <memory>

#include "core/base/Exception.h"
#include "core/systeme/QVPath.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// googletest builds a new fixture for each test, so the folder starts empty. DroitReelDEcrire
// depends on this when it checks that nothing is left.
class QVFile : public ::testing::Test {
 protected:
  test::DossierTemporaire D;
};

// A link to a folder is deleted as a link, whereas the real folder is refused.
TEST_F(QVFile, DeleteEnleveUnFichierEtUnLienSansToucherSaCible) {
  D.Ecrire("f.txt", "x");
  D.Ecrire("cible/garde.txt", "y");
  fs::create_directory_symlink(D.Chemin() / "cible", D.Chemin() / "lien");
  EXPECT_TRUE(TFile::Delete(D.Texte("f.txt")));
  EXPECT_FALSE(fs::exists(D.Chemin() / "f.txt"));
  EXPECT_TRUE(TFile::Delete(D.Texte("lien")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(D.Chemin() / "lien")));
  EXPECT_EQ(D.Lire("cible/garde.txt"), "y");
  // A folder is not a file: refused, with the system's code.
  errno = 0;
  // errno was set to 0 first because successful calls do not reset it; an old code would otherwise
  // satisfy the next check.
  EXPECT_FALSE(TFile::Delete(D.Texte("cible")));
  EXPECT_NE(errno, 0);
  EXPECT_FALSE(TFile::Delete(D.Texte("absent")));
  EXPECT_EQ(errno, ENOENT);
}

TEST_F(QVFile, ExistsNeVoitQueLesFichiers) {
  D.Ecrire("f.txt", "x");
  EXPECT_TRUE(TFile::Exists(D.Texte("f.txt")));
  EXPECT_FALSE(TFile::Exists(D.Texte()));
  EXPECT_FALSE(TFile::Exists(D.Texte("absent")));
}

TEST_F(QVFile, SameFileCompareTailleEtOctets) {
  D.Ecrire("a", "abc");
  D.Ecrire("b", "abc");
  // Same size as "a" with another last byte, while "d" starts with the same bytes but is longer.
  // Neither size nor common start is enough.
  D.Ecrire("c", "abd");
  D.Ecrire("d", "abcd");
  D.Ecrire("vide1", "");
  D.Ecrire("vide2", "");
  EXPECT_TRUE(TFile::SameFile(D.Texte("a"), D.Texte("b")));
  EXPECT_FALSE(TFile::SameFile(D.Texte("a"), D.Texte("c")));
  EXPECT_FALSE(TFile::SameFile(D.Texte("a"), D.Texte("d")));
  EXPECT_TRUE(TFile::SameFile(D.Texte("vide1"), D.Texte("vide2")));
  std::string Grand(200000, 'z');
  D.Ecrire("g1", Grand);
  // The difference lies far into the file, so a comparison that stopped after a first block would
  // wrongly find the two equal.
  Grand[150000] = 'y';
  D.Ecrire("g2", Grand);
  EXPECT_FALSE(TFile::SameFile(D.Texte("g1"), D.Texte("g2")));
  // A missing file raises an error, so it cannot be confused with a file that differs.
  EXPECT_THROW(TFile::SameFile(D.Texte("a"), D.Texte("absent")), EFOpenError);
}

TEST_F(QVFile, DatesEtTailleDeLaPremiereEntree) {
  // Held by pointer so that the variable can be ended by hand before the last tzset. The C library
  // keeps the zone it has read, so tzset must follow each change of TZ.
  auto Fuseau = std::make_unique<test::VariableTemporaire>("TZ", "UTC0");
  tzset();
  D.Ecrire("base1.vlt", "12345");
  D.Ecrire("base2.vlt", "1");
  // The first entry is the access time, the second the modification time.
  const struct timespec Temps[2] = {{1630485000, 0}, {1630485000, 0}};  // 2021-09-01 08:30 UTC
  ASSERT_EQ(utimensat(AT_FDCWD, (D.Chemin() / "base1.vlt").c_str(), Temps, 0), 0);

  // TDateTime counts days from 30 December 1899. The timestamp is 18871 days and 8.5 hours after 1
  // January 1970, which is day 25569: 18871 + 25569 = 44440, plus 8.5/24.
  const TDateTime Attendu = 44440 + 8.5 / 24;
  EXPECT_NEAR(TFile::LastWriteTime(D.Texte("base1.vlt")), Attendu, 1e-9);
  EXPECT_NEAR(TFile::LastWriteTime(D.Texte("BASE?.*")), Attendu, 1e-9);  // first match by name
  // The size of base1.vlt, the first match, not the total of 6 for both files.
  EXPECT_EQ(TFile::GetSize(D.Texte("*.vlt")), 5);
  EXPECT_EQ(TFile::GetSize(D.Texte("base2.vlt")), 1);
  // utimensat does not set a creation time, so a lower bound is all that can be checked.
  EXPECT_GT(TFile::CreationTime(D.Texte("base2.vlt")), 44440);
  EXPECT_EQ(TFile::LastWriteTime(D.Texte("absent*")), 0);
  EXPECT_EQ(TFile::CreationTime(D.Texte("absent")), 0);
  EXPECT_EQ(TFile::GetSize(D.Texte("absent")), 0);
  EXPECT_EQ(TFile::GetSize(D.Texte() + u"/"), 0);  // no name
  // The variable ends first, then tzset reads the zone again. In the other order the later tests
  // would keep running in UTC.
  Fuseau.reset();
  tzset();
}

TEST_F(QVFile, ReplaceIllegalChars) {
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"a\\b/c:d*e?f\"g<h>i|j", u"_"), u"a_b_c_d_e_f_g_h_i_j");
  // The third argument adds characters to the forbidden ones. Here the space joins them and, with
  // an empty replacement, both spaces vanish.
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"2021 - 2022.vlt", u"", u" "), u"2021-2022.vlt");
}

// ExactFileCase returns the spelling found on disk. The folder "sous" does not exist, so "sous/.."
// has to be resolved in the text, not by the file system. No match, or a path without a file name,
// gives an empty string.
TEST_F(QVFile, ExactFileCaseEtExpandName) {
  D.Ecrire("Base.VLT", "x");
  const String Dossier = D.Texte() + u"/";
  EXPECT_EQ(TFile::ExactFileCase(D.Texte("sous/../base.vlt")), Dossier + u"Base.VLT");
  EXPECT_EQ(TFile::ExactFileCase(D.Texte("Base.VLT")), Dossier + u"Base.VLT");
  EXPECT_EQ(TFile::ExactFileCase(D.Texte("autre.vlt")), u"");
  EXPECT_EQ(TFile::ExactFileCase(Dossier), u"");
  EXPECT_EQ(TFile::ExpandName(u"x.vlt"), S(fs::current_path().string()) + u"/x.vlt");
  // A name that has a folder part stays relative and just gets its delimiters converted; the bare
  // name above receives the current folder.
  EXPECT_EQ(TFile::ExpandName(u"d\\x.vlt"), u"d/x.vlt");
}

// The right is tested by really writing a file, which must then be removed.
TEST_F(QVFile, DroitReelDEcrire) {
  EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(D.Texte()));
  EXPECT_TRUE(fs::is_empty(D.Chemin()));  // the probe file is gone
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(D.Texte("absent")));
}

// Two leading delimiters of either kind are needed. The lone "\" checks a text too short to hold a
// second one.
TEST_F(QVFile, EstCheminUNC) {
  EXPECT_TRUE(TFile::EstCheminUNC(u"\\\\serveur\\partage"));
  EXPECT_TRUE(TFile::EstCheminUNC(u"//serveur/partage"));
  EXPECT_FALSE(TFile::EstCheminUNC(u"/serveur"));
  EXPECT_FALSE(TFile::EstCheminUNC(u"\\"));
}

// Without an extension the file is created, empty, and its name returned. With one, just a free
// name comes back and nothing exists there yet. Three letters of the prefix are kept: "Sauvegarde"
// gives "Sau".
TEST_F(QVFile, NomFichierTemporaire) {
  const String SansExtension = TFile::NomFichierTemporaire(D.Texte(), u"Sauvegarde", u"");
  ASSERT_FALSE(SansExtension.empty());
  EXPECT_EQ(ExtractFilePath(SansExtension), D.Texte() + u"/");
  EXPECT_EQ(ExtractFileName(SansExtension).substr(0, 3), u"Sau");
  EXPECT_TRUE(TFile::Exists(SansExtension));
  EXPECT_EQ(TFile::GetSize(SansExtension), 0);

  const String AvecExtension = TFile::NomFichierTemporaire(D.Texte(), u"Sauvegarde", u".vlt");
  ASSERT_FALSE(AvecExtension.empty());
  EXPECT_EQ(ExtractFileExt(AvecExtension), u".vlt");
  EXPECT_FALSE(TPath::Exists(AvecExtension));
  EXPECT_NE(ChangeFileExt(AvecExtension, u""), ChangeFileExt(SansExtension, u""));

  {
    test::VariableTemporaire V("TMPDIR", StringVersUtf8(D.Texte("tmp")));
    // The folder must exist before the call, as an absent one gives an empty name. An empty folder
    // argument falls back to TMPDIR.
    fs::create_directory(D.Chemin() / "tmp");
    EXPECT_EQ(ExtractFilePath(TFile::NomFichierTemporaire(u"", u"q", u"")), D.Texte("tmp") + u"/");
  }
  EXPECT_EQ(TFile::NomFichierTemporaire(D.Texte("absent"), u"q", u""), u"");
}

// The name is changed in place and the suffix goes before the extension. The version is completed
// to three numbers, 21 giving "_V_21_0_0", and the application name is not used. A bare name also
// becomes absolute, but a blank suffix leaves it exactly as it was.
TEST_F(QVFile, SuffixeEtVersionDansLeNom) {
  String Nom = u"/d/base.vlt";
  AjouterVersionAuNomDeFichier(TypeVersion{{21}, u"Serveur"}, Nom);
  EXPECT_EQ(Nom, u"/d/base_V_21_0_0.vlt");
  Nom = u"\\d\\base";
  AjouterSuffixeAuNomDeFichier(u"_copie", Nom);
  EXPECT_EQ(Nom, u"/d/base_copie");
  Nom = u"base.vlt";
  AjouterSuffixeAuNomDeFichier(u"_2", Nom);
  EXPECT_EQ(Nom, S(fs::current_path().string()) + u"/base_2.vlt");
  Nom = u"base.vlt";
  AjouterSuffixeAuNomDeFichier(u"  ", Nom);
  EXPECT_EQ(Nom, u"base.vlt");
}

// The last argument allows replacement. When it is false an existing target makes the call fail
// and keeps its content; a new target is copied either way.
TEST_F(QVFile, CopierFichierRespecteLeDrapeau) {
  D.Ecrire("source", "nouveau");
  D.Ecrire("cible", "ancien");
  EXPECT_FALSE(CopierFichier(D.Texte("source"), D.Texte("cible"), false));
  EXPECT_EQ(D.Lire("cible"), "ancien");
  EXPECT_TRUE(CopierFichier(D.Texte("source"), D.Texte("cible"), true));
  EXPECT_EQ(D.Lire("cible"), "nouveau");
  EXPECT_TRUE(CopierFichier(D.Texte("source"), D.Texte("neuve"), false));
  EXPECT_EQ(D.Lire("neuve"), "nouveau");
  EXPECT_FALSE(CopierFichier(D.Texte("absente"), D.Texte("x"), true));
}

TEST_F(QVFile, LireFichierOrdinaireNePrendQuUnFichierOrdinaireBorne) {
  D.Ecrire("f", "abcd");
  D.Ecrire("vide", "");
  fs::create_directory(D.Chemin() / "dossier");
  fs::create_symlink(D.Chemin() / "f", D.Chemin() / "lien");
  // Opening a pipe for reading normally blocks until a writer appears, and none ever does here. A
  // reader that waited would hang the test.
  ASSERT_EQ(::mkfifo((D.Chemin() / "tube").c_str(), 0600), 0);
  D.Ecrire("cle", "secret");
  fs::permissions(D.Chemin() / "cle", fs::perms::owner_read | fs::perms::owner_write);
  D.Ecrire("cle-ouverte", "secret");
  // The group may read this one, so it is refused when owner-only access is asked for and read
  // otherwise.
  fs::permissions(D.Chemin() / "cle-ouverte", fs::perms::owner_read | fs::perms::group_read);
  struct TypeCas {
    const char* Nom;
    size_t Max;
    bool ProprietaireSeul;
    TypeEchecLectureFichier Attendu;
    const char* Octets;
  };
  // The limit is inclusive: four bytes pass with 4 and fail with 3. A file that is too large
  // yields no bytes at all, not its first three.
  const TypeCas Cas[] = {
      {"f", 4, false, TypeEchecLectureFichier::Aucun, "abcd"},
      {"f", 3, false, TypeEchecLectureFichier::TropGrand, ""},
      {"vide", 0, false, TypeEchecLectureFichier::Aucun, ""},
      {"lien", 100, false, TypeEchecLectureFichier::Ouverture, ""},  // never through a link
      {"dossier", 100, false, TypeEchecLectureFichier::PasOrdinaire, ""},
      {"tube", 100, false, TypeEchecLectureFichier::PasOrdinaire, ""},  // and no wait for a writer
      {"absent", 100, false, TypeEchecLectureFichier::Ouverture, ""},
      {"cle", 100, true, TypeEchecLectureFichier::Aucun, "secret"},
      {"cle-ouverte", 100, true, TypeEchecLectureFichier::Proprietaire, ""},
      {"cle-ouverte", 100, false, TypeEchecLectureFichier::Aucun, "secret"},
  };
  for (const TypeCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // Both outputs start with old content, so the checks show that a failure empties the bytes and
    // a success empties the reason.
    TBytes Octets{1, 2, 3};
    String Raison = u"ancienne";
    EXPECT_EQ(LireFichierOrdinaire(D.Texte(C.Nom), C.Max, C.ProprietaireSeul, Octets, &Raison), C.Attendu);
    EXPECT_EQ(std::string(Octets.begin(), Octets.end()), C.Octets);
    EXPECT_EQ(Raison.empty(), C.Attendu == TypeEchecLectureFichier::Aucun);
  }
}

}  // namespace
}  // namespace qv
