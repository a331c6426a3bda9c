#include "core/systeme/QVStringList.h"

#include <gtest/gtest.h>

#include "core/base/Exception.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

TEST(QVStringList, TexteEnLignesEtRetour) {
  struct Cas {
    String Texte;
    TStringDynArray Lignes;
  } Cas_[] = {
      {u"", {u""}},
      {u"a", {u"a"}},
      {u"a\r\n", {u"a", u""}},
      {u"a\rb\nc\r\nd", {u"a\rb\nc", u"d"}},  // lone CR and LF stay inside their line
      {u"\r\n\r\n", {u"", u"", u""}},
      {u"\n\r\r\n", {u"\n\r", u""}},
  };
  for (const auto& C : Cas_) {
    TQVStringList Liste;
    Liste.LoadFromString(C.Texte);
    EXPECT_EQ(Liste.Lignes(), C.Lignes) << StringVersUtf8(C.Texte);
    EXPECT_EQ(Liste.SaveToString(), C.Texte);
  }
}

TEST(QVStringList, IndexHorsLimitesRefuse) {
  TQVStringList Liste({u"a"});
  EXPECT_THROW(Liste.Strings(1), EListError);
  EXPECT_THROW(Liste.Delete(-1), EListError);
  EXPECT_THROW(Liste.Insert(2, u"x"), EListError);
  Liste.Insert(1, u"b");
  EXPECT_EQ(Liste[1], u"b");
}

TEST(QVStringList, SauverEnUTF8AvecMarque) {
  test::DossierTemporaire D;
  TQVStringList Liste({u"élève", u"", u"fin"});
  Liste.SaveToFile(D.Texte("l.txt"));
  EXPECT_EQ(D.Lire("l.txt"), "\xEF\xBB\xBF\xC3\xA9l\xC3\xA8ve\r\n\r\nfin\r\n");
  D.Ecrire("existant.txt", "ancien contenu bien plus long");
  EXPECT_TRUE(TQVStringList({u"neuf"}).SauverEnFichierUTF8(D.Texte("existant.txt")));
  EXPECT_EQ(D.Lire("existant.txt"), "\xEF\xBB\xBFneuf\r\n");
  EXPECT_THROW(Liste.SaveToFile(D.Texte("absent/l.txt")), EFCreateError);
}

TEST(QVStringList, DeplacerPosition) {
  const TQVStringList Liste({u"abc", u"", u"de", u"f"});
  struct Cas {
    Integer Ligne, Colonne, Delta;
    Integer LigneAttendue, ColonneAttendue, Applique;
  } Cas_[] = {
      {0, 3, 1, 2, 1, 1},    // from the last character: next (non-empty) line, column 1
      {0, 1, 2, 0, 3, 2},
      {0, 1, 5, 3, 1, 5},    // the empty line holds no character
      {2, 1, -1, 0, 3, -1},  // back to the last character of the previous non-empty line
      {3, 1, 10, 3, 1, 0},   // stops at the last character of the list
      {2, 2, 10, 3, 1, 1},
      {0, 2, -5, 0, 1, -1},  // stops at column 1 of the first line
      {9, 1, 4, 3, 2, 4},    // a line beyond the list: end of the last line, delta unchanged
  };
  for (const auto& C : Cas_) {
    Integer L = C.Ligne, Col = C.Colonne;
    const Integer Applique = Liste.DeplacerPosition(L, Col, C.Delta);
    EXPECT_EQ(L, C.LigneAttendue) << C.Ligne << "," << C.Colonne << " " << C.Delta;
    EXPECT_EQ(Col, C.ColonneAttendue) << C.Ligne << "," << C.Colonne << " " << C.Delta;
    EXPECT_EQ(Applique, C.Applique) << C.Ligne << "," << C.Colonne << " " << C.Delta;
  }
}

TEST(QVStringList, SupprimerSectionEtDistance) {
  const TStringDynArray Texte{u"abcd", u"ef", u"", u"ghij"};
  struct Cas {
    Integer L1, C1, L2, C2;
    TStringDynArray Reste;
    Integer Supprimes;
  } Cas_[] = {
      {0, 2, 0, 4, {u"ad", u"ef", u"", u"ghij"}, 2},
      {0, 3, 1, 2, {u"abf", u"", u"ghij"}, 3},
      {0, 5, 1, 1, {u"abcdef", u"", u"ghij"}, 0},  // only the line break
      {0, 2, 3, 3, {u"aij"}, 7},
      {1, 2, 9, 1, {u"abcd", u"e"}, 5},            // an end line beyond the list: to the end
      {0, 1, 3, 5, {u""}, 10},
  };
  for (const auto& C : Cas_) {
    TQVStringList Liste(Texte);
    EXPECT_EQ(Liste.DistanceEntrePositions(C.L1, C.C1, C.L2, C.C2), C.Supprimes);
    EXPECT_EQ(Liste.DistanceEntrePositions(C.L2, C.C2, C.L1, C.C1), -C.Supprimes);
    EXPECT_EQ(Liste.SupprimerSection(C.L1, C.C1, C.L2, C.C2), C.Supprimes) << C.L1 << "," << C.C1;
    EXPECT_EQ(Liste.Lignes(), C.Reste) << C.L1 << "," << C.C1;
  }
  TQVStringList Liste(Texte);
  EXPECT_EQ(Liste.SupprimerSection(1, 2, 0, 1), 0);  // end before start: nothing
  EXPECT_EQ(Liste.Lignes(), Texte);
}

}  // namespace
}  // namespace qv
