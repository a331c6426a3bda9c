/*
 * Checks the path functions: joining, wildcard and caseless comparison, environment variables, the
 * pieces of a name, version text, and the confinement of a relative path to a root folder. Most
 * tests are tables walked by one loop that prints the failing input. Comparisons expected to be
 * symmetric are run in both directions. Files are created just where existence or links matter;
 * the other cases work on the text or on the environment.
 */
#include "core/systeme/QVPath.h"

#include <gtest/gtest.h>

#include "core/objets/Version.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

String Courant() { return S(std::filesystem::current_path().string()); }

TEST(QVPath, MakeJointOuGardeLeNomAbsolu) {
  // A name starting with a delimiter replaces the folder, even "C:\Bases". An empty folder adds
  // nothing, so the name stays relative.
  struct Cas {
    String Dossier, Nom, Attendu;
  } Cas_[] = {
      {u"/bases", u"/x.vlt", u"/x.vlt"},             // a name with its own root wins
      {u"/bases", u"x.vlt", u"/bases/x.vlt"},
      {u"/bases/", u"x.vlt", u"/bases/x.vlt"},       // no second delimiter
      {u"", u"x.vlt", u"x.vlt"},
      {u"C:\\Bases", u"\\\\srv\\x.vlt", u"//srv/x.vlt"},  // Windows delimiters read as "/"
      {u"\\srv\\bases", u"sous\\x.vlt", u"/srv/bases/sous/x.vlt"},
  };
  for (const auto& C : Cas_) EXPECT_EQ(TPath::Make(C.Dossier, C.Nom), C.Attendu) << StringVersUtf8(C.Nom);
  // With the last argument true the result is absolute and its ".." resolved: dir/sub/../x.vlt
  // becomes dir/x.vlt under the current folder.
  EXPECT_EQ(TPath::Make(u"dir\\sub", u"..\\x.vlt", true), Courant() + u"/dir/x.vlt");
}

TEST(QVPath, Correspondent) {
  struct Cas {
    String A, B;
    bool Attendu;
  } Cas_[] = {
      {u"*.VLT", u"base.vlt", true},
      {u"ba?e.vlt", u"BASE.VLT", true},
      {u"a.vlt", u"b.vlt", false},
      {u"base.*", u"BASE.vlt", true},
      {u"élève.vlt", u"ÉLÈVE.VLT", true},
      {u"a*b", u"ab", true},
      {u"ab*", u"ab", true},
      {u"*a", u"b*", true},  // "ba" matches both
      {u"", u"", true},
      // A shorter name that matches the start of a longer one does not correspond to it, and
      // characters after a star must still be matched.
      {u"ab", u"abc", false},
      {u"a*c", u"ab", false},
      {u"a*bc", u"ac", false},
      {u"x?", u"x", false},
      // With a folder part on both sides the absolute forms are compared.
      {u"/d/sous/../*.vlt", u"\\d\\base.vlt", true},
      {u"/d/*.vlt", u"/e/base.vlt", false},
      {u"/d/*.vlt", u"base.vlt", true},  // only one has a folder: names compared
  };
  for (const auto& C : Cas_) {
    EXPECT_EQ(TPath::Correspondent(C.A, C.B), C.Attendu) << StringVersUtf8(C.A) << " / " << StringVersUtf8(C.B);
    // The same pair exchanged: the answer must not depend on which side holds the mask.
    EXPECT_EQ(TPath::Correspondent(C.B, C.A), C.Attendu) << StringVersUtf8(C.B) << " / " << StringVersUtf8(C.A);
  }
}

// Names are equal when their upper-case forms are. The dotless i and the plain "i" both become
// "I", so they match, while accents still tell "e" from "é".
TEST(QVPath, MemeNomSansCasse) {
  struct Cas {
    String A, B;
    bool Attendu;
  } Cas_[] = {
      {u".vlt", u".VLT", true},
      {u".vlt", u".vl", false},
      {u"élève", u"ÉLÈVE", true},
      {u"\u0131", u"I", true},  // a dotless i upper-cases to ASCII
      {u"\u0131", u"i", true},
      {u"e", u"é", false},
      {u"", u"", true},
  };
  for (const auto& C : Cas_) {
    EXPECT_EQ(detail::MemeNomSansCasse(C.A, C.B), C.Attendu) << StringVersUtf8(C.A) << " / " << StringVersUtf8(C.B);
    EXPECT_EQ(detail::MemeNomSansCasse(C.B, C.A), C.Attendu) << StringVersUtf8(C.B) << " / " << StringVersUtf8(C.A);
  }
}

// Here the first argument is a plain name and the second a mask. "*.*" accepts README, which has
// no dot, but "?" must take one character: it takes the "1" of base1.vlt and finds nothing in
// "base".
TEST(QVPath, MasquesDeListage) {
  struct Cas {
    String Nom, Masque;
    bool Attendu;
  } Cas_[] = {
      {u"base.vlt", u"*.VLT", true}, {u"README", u"*.*", true},   {u"a.b.c", u"*.*", true},
      {u"x.tmp", u"*.tmp", true},    {u"x.tmpa", u"*.tmp", false}, {u"base1.vlt", u"base?.*", true},
      {u"base", u"base?.*", false},  {u"abc", u"a*c*", true},      {u"abd", u"a*c", false},
  };
  for (const auto& C : Cas_) EXPECT_EQ(detail::CorrespondMasque(C.Nom, C.Masque), C.Attendu) << StringVersUtf8(C.Nom);
}

// In the "$" form the name stops at the first character that cannot belong to it, such as "/". The
// braces are needed when a letter follows, as in "${QV_TEST_VAR}x".
TEST(QVPath, VariablesDEnvironnement) {
  test::VariableTemporaire V("QV_TEST_VAR", "/var/val");
  test::VariableTemporaire Absente("QV_TEST_ABSENTE", std::nullopt);
  struct Cas {
    String Entree, Attendu;
  } Cas_[] = {
      {u"%QV_TEST_VAR%\\x", u"/var/val\\x"},
      {u"$QV_TEST_VAR/x", u"/var/val/x"},
      {u"${QV_TEST_VAR}x", u"/var/valx"},
      {u"%QV_TEST_ABSENTE%/x", u"%QV_TEST_ABSENTE%/x"},  // undefined: kept as written
      {u"$QV_TEST_ABSENTE/x", u"$QV_TEST_ABSENTE/x"},
      {u"${QV_TEST_ABSENTE}/x", u"${QV_TEST_ABSENTE}/x"},
      {u"100% et $ seul, ${ ouvert", u"100% et $ seul, ${ ouvert"},
      {u"%%QV_TEST_VAR%", u"%/var/val"},
  };
  // In "%%QV_TEST_VAR%" the first "%" encloses no name and stays; the second opens the variable,
  // hence "%/var/val". A sign that is never closed is also kept.
  for (const auto& C : Cas_)
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(C.Entree), C.Attendu) << StringVersUtf8(C.Entree);
}

// The result ends with "/" in both cases, so a file name can be appended directly.
TEST(QVPath, RepertoireTemporaire) {
  {
    test::VariableTemporaire V("TMPDIR", "/var/tmp/qv");
    EXPECT_EQ(TPath::RepertoireTemporaire(), u"/var/tmp/qv/");
  }
  {
    test::VariableTemporaire V("TMPDIR", std::nullopt);
    EXPECT_EQ(TPath::RepertoireTemporaire(), u"/tmp/");
  }
}

TEST(QVPath, ExistsEtPiecesDuChemin) {
  test::DossierTemporaire D;
  D.Ecrire("f.txt", "x");
  EXPECT_TRUE(TPath::Exists(D.Texte("f.txt")));
  // A folder counts as existing here, unlike with TFile::Exists.
  EXPECT_TRUE(TPath::Exists(D.Texte()));
  EXPECT_FALSE(TPath::Exists(D.Texte("absent")));
  EXPECT_FALSE(TPath::Exists(u""));

  // The folder part keeps its last delimiter, and the "\" before it is not converted.
  EXPECT_EQ(ExtractFilePath(u"a\\b/c.vlt"), u"a\\b/");
  EXPECT_EQ(ExtractFileName(u"a\\b/c.vlt"), u"c.vlt");
  // The dot belongs to the folder "a.d", so there is no extension. For the same reason
  // ChangeFileExt appends ".vlt" to this path instead of cutting at that dot.
  EXPECT_EQ(ExtractFileExt(u"/a.d/c"), u"");
  EXPECT_EQ(ExtractFileExt(u"/a/c.tar.gz"), u".gz");
  EXPECT_EQ(ChangeFileExt(u"/a.d/c", u".vlt"), u"/a.d/c.vlt");
  EXPECT_EQ(ChangeFileExt(u"/a/c.tmp", u".vlt"), u"/a/c.vlt");
}

// Truncating to three numbers also completes a shorter version with zeros, 21 giving 21_0_0, and
// keeps the application name. Formatting adds none: from index 1, {21, 3, 7} gives "3.7" and {21}
// gives nothing.
TEST(Version, TronquerEtEnChaine) {
  TypeVersion V{{21}, u"Serveur"};
  EXPECT_EQ(VersionEnChaine(TronquerVersion(V, 3), u"_"), u"21_0_0");
  EXPECT_EQ(VersionEnChaine(TronquerVersion(TypeVersion{{21, 3, 7, 9}, u""}, 2), u"."), u"21.3");
  EXPECT_EQ(TronquerVersion(V, 2).NomApplication, u"Serveur");
  EXPECT_EQ(VersionEnChaine(TypeVersion{{21, 3, 7}, u""}, u".", 1), u"3.7");
  EXPECT_EQ(VersionEnChaine(V, u".", 1), u"");
}

TEST(QVPath, CheminContenuDansRacine) {
  test::DossierTemporaire D;
  D.Ecrire("racine/42/a.doc", "x");
  D.Ecrire("dehors/secret", "x");
  // Both links sit inside the root but point outside it, so a check on the text of the path alone
  // would accept them.
  std::filesystem::create_directory_symlink(D.Chemin() / "dehors", D.Chemin() / "racine" / "lien");
  std::filesystem::create_symlink(D.Chemin() / "dehors" / "secret", D.Chemin() / "racine" / "fichierlien");
  const String Racine = D.Texte("racine");
  struct Cas {
    const char16_t* Relatif;
    const char* Attendu;  // below the root, or nullptr when refused
  };
  // An accepted path comes back under the root with "/" and without "./". The file itself may be
  // absent, as with nouveau.doc, since the path may serve to create it.
  const Cas Cas[] = {
      {u"42\\a.doc", "42/a.doc"},          // stored form with "\"
      {u"42/a.doc", "42/a.doc"},
      {u"42\\nouveau.doc", "42/nouveau.doc"},  // a file still to be made
      {u"./42/a.doc", "42/a.doc"},
      {u"", nullptr},
      {u".", nullptr},                      // the root itself
      {u"/etc/passwd", nullptr},
      {u"\\etc\\passwd", nullptr},
      {u"..\\x", nullptr},
      {u"a\\..\\..\\b", nullptr},
      {u"a/../b", nullptr},                 // no ".." at all, even one that stays inside
      {u"lien/secret", nullptr},            // a folder link out of the root
      {u"fichierlien", nullptr},            // a file link out of the root
  };
  for (const auto& C : Cas) {
    const String R = CheminContenuDansRacine(Racine, C.Relatif);
    if (C.Attendu)
      EXPECT_EQ(R, D.Texte(std::string("racine/") + C.Attendu)) << StringVersUtf8(C.Relatif);
    else
      EXPECT_TRUE(R.empty()) << StringVersUtf8(C.Relatif) << " -> " << StringVersUtf8(R);
  }
  // An empty root is refused even for a harmless name; otherwise "a" would have no folder to be
  // confined to.
  EXPECT_TRUE(CheminContenuDansRacine(u"", u"a").empty());
}

}  // namespace
}  // namespace qv
