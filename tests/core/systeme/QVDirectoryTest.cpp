/*
 * Runs TDirectory on a real temporary tree and reads the outcome back mostly through
 * std::filesystem or the file contents. The fixture builds the same source tree before each test,
 * so a test may delete or extend it freely. The copy and delete tests centre on what must be left
 * out or left alone: hidden folders, existing files, and whatever lies behind a link. The last
 * test needs no tree and works through environment variables, from which the special and
 * configuration folders are derived.
 */
#include "core/systeme/QVDirectory.h"

#include <gtest/gtest.h>

#include "core/objets/ObjetInterfacable.h"
#include "core/base/Progression.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Sums the steps instead of counting calls, so the total is the same whether files are reported
// singly or in groups.
class TProgressionTest : public TObjetInterfacable, public IProgression {
  QV_INTERFACES(TObjetInterfacable, IProgression)
 public:
  explicit TProgressionTest(bool ALiberation) : TObjetInterfacable(ALiberation) {}
  void Avancer(Integer ANombre) override { FPas += ANombre; }
  Integer FPas = 0;
};

class QVDirectory : public ::testing::Test {
 protected:
  // Each entry serves a rule: .cache is hidden, vide is empty, and profond is not empty yet holds
  // no file at any depth.
  void SetUp() override {
    D.Ecrire("src/a.txt", "a");
    D.Ecrire("src/sub/b.txt", "b");
    D.Ecrire("src/.cache/c.txt", "c");
    fs::create_directories(D.Chemin() / "src/vide");
    fs::create_directories(D.Chemin() / "src/profond/vide2");
  }
  // Follows links, so a link whose target is gone reads as absent. Checking the link itself takes
  // symlink_status.
  bool Existe(const std::string& A) const { return fs::exists(D.Chemin() / A); }
  test::DossierTemporaire D;
};

// An existing folder counts as success, a file of that name as failure. The folder is created with
// "/" and looked up with "\", so both delimiters must lead to the same place.
TEST_F(QVDirectory, CreateDirectoryAvecParents) {
  EXPECT_TRUE(TDirectory::CreateDirectory(D.Texte("x/y/z")));
  EXPECT_TRUE(TDirectory::Exists(D.Texte("x\\y\\z")));
  EXPECT_TRUE(TDirectory::CreateDirectory(D.Texte("x/y/z")));  // already there
  EXPECT_FALSE(TDirectory::CreateDirectory(u""));
  EXPECT_FALSE(TDirectory::CreateDirectory(D.Texte("src/a.txt")));
  EXPECT_FALSE(TDirectory::Exists(D.Texte("src/a.txt")));
}

TEST_F(QVDirectory, CopyDirectorySansRemplacerNiDossiersCaches) {
  // Puts a file in the way before the copy, with other content, so that a replacement would show.
  D.Ecrire("dst/a.txt", "ancien");
  auto Progression = CreerPossede<TProgressionTest>(false);
  TDirectory::CopyDirectory(D.Texte("src"), D.Texte("dst"), false, Progression.get());
  EXPECT_EQ(D.Lire("dst/a.txt"), "ancien");  // never replaced
  EXPECT_EQ(D.Lire("dst/sub/b.txt"), "b");
  EXPECT_FALSE(Existe("dst/.cache"));
  // Without the flag a folder comes into being only when a file is copied into it.
  EXPECT_FALSE(Existe("dst/vide"));
  EXPECT_FALSE(Existe("dst/profond"));
  // src/a.txt counts although the old file stays, src/sub/b.txt counts, and .cache/c.txt is not
  // met: 1 + 1 = 2.
  EXPECT_EQ(Progression->FPas, 2);  // one step per file met, copied or not
}

// The flag brings empty folders at any depth, here profond/vide2, but does not let hidden ones
// through. The progress object may be null.
TEST_F(QVDirectory, CopyDirectoryAvecLesDossiersVides) {
  TDirectory::CopyDirectory(D.Texte("src"), D.Texte("dst"), true, nullptr);
  EXPECT_EQ(D.Lire("dst/sub/b.txt"), "b");
  EXPECT_TRUE(fs::is_directory(D.Chemin() / "dst/vide"));
  EXPECT_TRUE(fs::is_directory(D.Chemin() / "dst/profond/vide2"));
  EXPECT_FALSE(Existe("dst/.cache"));
}

TEST_F(QVDirectory, CopyDirectoryTermineSurUneBoucleOuDansSaPropreArborescence) {
  // The link leads back to src, so following it would descend through sub/boucle/sub/boucle
  // without end. It is left out of the copy altogether.
  fs::create_directory_symlink(D.Chemin() / "src", D.Chemin() / "src/sub/boucle");
  TDirectory::CopyDirectory(D.Texte("src"), D.Texte("dst"), false, nullptr);
  EXPECT_EQ(D.Lire("dst/sub/b.txt"), "b");
  EXPECT_FALSE(Existe("dst/sub/boucle"));

  fs::create_directory(D.Chemin() / "src/copie");  // a destination inside the source
  // The walk over src meets copie, the destination itself. Copying it would create copie/copie,
  // then a deeper one each time; the empty-folder flag is on so that even a bare copie/copie would
  // show.
  TDirectory::CopyDirectory(D.Texte("src"), D.Texte("src/copie"), true, nullptr);
  EXPECT_EQ(D.Lire("src/copie/a.txt"), "a");
  EXPECT_EQ(D.Lire("src/copie/sub/b.txt"), "b");
  EXPECT_FALSE(Existe("src/copie/copie"));
}

// The mask is applied to the entries directly inside the folder. dossier.tmp matches and goes with
// all its content, even plus.bin, which does not match. Having nothing to delete is a success,
// whether no name matches or the folder is absent.
TEST_F(QVDirectory, DeleteContentAvecFiltreEnleveAussiLesDossiers) {
  D.Ecrire("t/x.tmp", "1");
  D.Ecrire("t/garde.txt", "2");
  D.Ecrire("t/dossier.tmp/dedans.txt", "3");
  D.Ecrire("t/dossier.tmp/sous/plus.bin", "4");
  EXPECT_TRUE(TDirectory::DeleteContent(D.Texte("t"), u"*.tmp"));
  EXPECT_FALSE(Existe("t/x.tmp"));
  EXPECT_FALSE(Existe("t/dossier.tmp"));
  EXPECT_TRUE(Existe("t/garde.txt"));
  EXPECT_TRUE(TDirectory::DeleteContent(D.Texte("t"), u"*.rien"));
  EXPECT_TRUE(TDirectory::DeleteContent(D.Texte("absent"), u"*.*"));
}

// One link is met during a recursive delete and the other is the argument itself. Both must go
// while b.txt, reachable through either, stays.
TEST_F(QVDirectory, DeleteNeSuitPasLesLiens) {
  fs::create_directory_symlink(D.Chemin() / "src/sub", D.Chemin() / "lien");
  fs::create_directory_symlink(D.Chemin() / "src/sub", D.Chemin() / "src/profond/lien");
  EXPECT_TRUE(TDirectory::Delete(D.Texte("src/profond"), true));
  EXPECT_FALSE(Existe("src/profond"));
  EXPECT_EQ(D.Lire("src/sub/b.txt"), "b");
  EXPECT_TRUE(TDirectory::Delete(D.Texte("lien"), true));
  EXPECT_FALSE(fs::exists(fs::symlink_status(D.Chemin() / "lien")));
  EXPECT_EQ(D.Lire("src/sub/b.txt"), "b");

  EXPECT_FALSE(TDirectory::Delete(D.Texte("src"), false));  // not empty
  EXPECT_TRUE(TDirectory::Delete(D.Texte("src"), true));
  EXPECT_FALSE(Existe("src"));
  // An absent folder is a failure here, whereas DeleteContent accepts one.
  EXPECT_FALSE(TDirectory::Delete(D.Texte("src"), true));
}

// sub.vlt is a folder with a matching name, which separates the files-only listings (last argument
// true) from those that also give folders. Results are bare names in order, masks ignore case, and
// "*.*" takes names without a dot such as profond.
TEST_F(QVDirectory, ListagesEtComptes) {
  D.Ecrire("src/z.vlt", "z");
  D.Ecrire("src/sub/c.vlt", "c");
  D.Ecrire("src/sub.vlt/d.vlt", "d");
  EXPECT_EQ(TDirectory::GetDirectories(D.Texte("src")),
            (TStringDynArray{u"profond", u"sub", u"sub.vlt", u"vide"}));
  EXPECT_EQ(TDirectory::GetFiles(D.Texte("src"), u"*.*", true), (TStringDynArray{u"a.txt", u"z.vlt"}));
  EXPECT_EQ(TDirectory::GetFiles(D.Texte("src"), u"*.VLT", false), (TStringDynArray{u"sub.vlt", u"z.vlt"}));
  EXPECT_EQ(TDirectory::GetFiles(D.Texte("src"), u"*.*", false),
            (TStringDynArray{u"a.txt", u"profond", u"sub", u"sub.vlt", u"vide", u"z.vlt"}));
  EXPECT_EQ(TDirectory::FilesCount(D.Texte("src")), 2);
  EXPECT_EQ(TDirectory::FilesCount(D.Texte("absent")), 0);
  // The filter applies to folder names too: sub/c.vlt is not counted, sub.vlt/d.vlt is.
  EXPECT_EQ(TDirectory::AllFilesCount(D.Texte("src"), u"*.vlt", true), 2);
  // Without recursion z.vlt alone is left. With it and "*.*", the five are a.txt, z.vlt,
  // sub/b.txt, sub/c.vlt and sub.vlt/d.vlt.
  EXPECT_EQ(TDirectory::AllFilesCount(D.Texte("src"), u"*.vlt", false), 1);
  EXPECT_EQ(TDirectory::AllFilesCount(D.Texte("src"), u"*.*", true), 5);  // .cache left out
}

TEST_F(QVDirectory, DossiersSpeciauxEtDeConfiguration) {
  // HOME holds for the whole test; the inner scopes change the variables that take precedence over
  // it. std::nullopt makes a variable undefined.
  test::VariableTemporaire Maison("HOME", "/home/prof");
  {
    test::VariableTemporaire Donnees("XDG_DATA_HOME", std::nullopt);
    test::VariableTemporaire Config("XDG_CONFIG_HOME", std::nullopt);
    test::VariableTemporaire Serveur("QV_DOSSIER_CONFIG", std::nullopt);
    EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_APPDATA), u"/home/prof/.local/share");
    EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_PERSONAL), u"/home/prof");
    // A folder number that is not known gives an empty string, not a default folder.
    EXPECT_EQ(TDirectory::SpecialFolder(0x7777), u"");
    EXPECT_EQ(RepertoireConfigurationServeur(), u"/home/prof/.config/Quorvale");
  }
  {
    test::VariableTemporaire Donnees("XDG_DATA_HOME", "/donnees");
    // The closing "/" must not be doubled when the application folder is appended.
    test::VariableTemporaire Config("XDG_CONFIG_HOME", "/config/");
    test::VariableTemporaire Serveur("QV_DOSSIER_CONFIG", std::nullopt);
    EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_LOCAL_APPDATA), u"/donnees");
    EXPECT_EQ(RepertoireConfigurationServeur(), u"/config/Quorvale");
  }
  {
    test::VariableTemporaire Donnees("XDG_DATA_HOME", "relatif");  // not absolute: ignored
    // This variable names the complete folder: it is returned as written, with nothing appended.
    test::VariableTemporaire Serveur("QV_DOSSIER_CONFIG", "/srv/qv");
    EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_APPDATA), u"/home/prof/.local/share");
    EXPECT_EQ(RepertoireConfigurationServeur(), u"/srv/qv");
  }
}

}  // namespace
}  // namespace qv
