/*
 * Checks a set of strings kept in ordinal order without duplicates: insertion, positions counted
 * from either end, copies that stay independent, and storage reuse. Here Vider keeps the storage
 * and Liberer releases it.
 */
#include <gtest/gtest.h>

#include "core/base/EnsembleString.h"
#include "core/base/Exception.h"

namespace qv {
namespace {

TEST(EnsembleString, AjouterGardeOrdreOrdinalSansDoublon) {
  TypeEnsembleString E;
  E.Vider();
  EXPECT_TRUE(E.Ajouter(u"b"));
  EXPECT_TRUE(E.Ajouter(u"a"));
  EXPECT_FALSE(E.Ajouter(u"b"));
  EXPECT_TRUE(E.Ajouter(u"B"));  // capitals before small letters
  // Order follows the character codes: B is 66, a is 97 and b is 98.
  EXPECT_EQ(E.VersTableau(), (TStringDynArray{u"B", u"a", u"b"}));
  EXPECT_TRUE(E.Contient(u"a"));
  EXPECT_FALSE(E.Contient(u"A"));
}

TEST(EnsembleString, PositionsEtEtendue) {
  TypeEnsembleString E;
  E.Affecter({u"b", u"a"});
  EXPECT_EQ(E.GetElement(-1), u"b");
  EXPECT_EQ(E.GetElement(0), u"a");
  // Two values allow positions -2 to 1; the first position beyond each end must raise.
  EXPECT_THROW(E.GetElement(2), ERangeError);
  EXPECT_THROW(E.GetElement(-3), ERangeError);
}

TEST(EnsembleString, CopieIndependanteEtUnion) {
  TypeEnsembleString A;
  A.AjouterTableau({u"a", u"c"});
  const TypeEnsembleString Copie = A;
  A.Ajouter(u"b");
  EXPECT_EQ(Copie.VersTableau(), (TStringDynArray{u"a", u"c"}));
  A = Copie;
  // Unir accepts repeats and values already present, so only b is added.
  A.Unir({u"b", u"c", u"c"});
  EXPECT_EQ(A.VersTableau(), (TStringDynArray{u"a", u"b", u"c"}));
  EXPECT_EQ(Copie.Count(), 2);
}

TEST(EnsembleString, ViderGardeLeStockageLibererLeRend) {
  TypeEnsembleString E;
  EXPECT_TRUE(E.VersTableau().empty());
  for (const char16_t* T : {u"e", u"d", u"c", u"b", u"a", u"f", u"g", u"h", u"i"}) E.Ajouter(T);
  const Integer Capacite = E.Capacite();
  E.Vider();
  EXPECT_EQ(E.Count(), 0);
  EXPECT_EQ(E.Capacite(), Capacite);
  // The capacity is unchanged, so the search must be bounded by the count, now 0.
  EXPECT_FALSE(E.Contient(u"a"));
  E.Liberer();
  EXPECT_EQ(E.Capacite(), 0);
}

}  // namespace
}  // namespace qv
