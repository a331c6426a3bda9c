// Week alternations in a school base: a new alternation's defaults, codes and origins in their
// indexes, built-in alternations neither modifiable nor deletable, and their recorded numbers
// across a rollback and after emptying.
#include "school/tables/core/BaseXiVlt.h"

#include "core/base/Exception.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_Alternance.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Each test starts with a new base and adds alternations through one helper that skips the checked
// creation but still meets the unique indexes, so duplicates raise. Two things are kept apart: the
// origin written in a row, which the index lookups use, and the number recorded for an origin,
// which decides whether an alternation is protected. That is why a test creates the row first and
// then records its number with SetNumeroParOrigine.
class Alternances : public testing::Test {
 protected:
  // The ident advances even when the creation raises: in CodesEtOrigines the refused second "A"
  // uses up 2, so "E1" gets 3.
  Cardinal Alternance(const char16_t* ACode, TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur) {
    TypeAlternance A{};
    FAlternances.InitialiserContenu(A);
    A.Code = ACode;
    A.OrigineCreation = AOrigine;
    A.Ident = ++FIdent;
    return FAlternances.CreerArticleSansControle(A);
  }

  Cardinal FIdent = 0;

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiAlternance& FAlternances = *FBase->Table<TXiAlternance>();
};

TEST_F(Alternances, NouvelleAlternance) {
  TypeAlternance A{};
  A.Code = u"X";
  A.Numerateur = 3;
  A.DomaineAlternance.Inclure(4);
  // Code, numerator and weeks were given other values above, so the checks show that they are
  // reset and not merely left at zero.
  FAlternances.InitialiserContenu(A);
  EXPECT_EQ(A.OrigineCreation, OCA_Utilisateur);
  EXPECT_EQ(A.Code, u"");
  EXPECT_EQ(A.Numerateur, 0u);
  EXPECT_EQ(A.ChoixFrequence, TypeChoixFrequencePlace{H});
  EXPECT_TRUE(A.DomaineAlternance.EstVide());
}

TEST_F(Alternances, CodesEtOrigines) {
  const Cardinal LA = Alternance(u"A");
  EXPECT_THROW(Alternance(u"A"), EExceptionCreationImpossible);  // the code is unique
  const Cardinal LExpl1 = Alternance(u"E1", OCA_Expl_Hebdo), LExpl2 = Alternance(u"E2", OCA_Expl_Hebdo);
  EXPECT_NE(LExpl2, 0u);
  const Cardinal LQ1 = Alternance(u"Q1", OCA_Pre_Q1);
  EXPECT_THROW(Alternance(u"Q1bis", OCA_Pre_Q1), EExceptionCreationImpossible);  // one per built-in origin
  EXPECT_NE(Alternance(u"B"), 0u);  // users' alternations are not in the origin index

  Cardinal N = 99;
  // Two rows share this origin, and the lookup gives the one created first.
  EXPECT_EQ(FAlternances.ChercherParOrigine(OCA_Expl_Hebdo), LExpl1);
  EXPECT_TRUE(FAlternances.ExisteOrigine(OCA_Pre_Q1, N));
  EXPECT_EQ(N, LQ1);
  // N still holds LQ1 from the lookup before, so the 0 read next shows that a failed lookup clears
  // its result.
  EXPECT_FALSE(FAlternances.ExisteOrigine(OCA_Utilisateur, N));
  EXPECT_EQ(N, 0u);
  EXPECT_FALSE(FAlternances.ExisteOrigine(OCA_Pre_Q2, N));
  EXPECT_TRUE(FAlternances.ExisteCode(u"A", N));
  EXPECT_EQ(N, LA);
  EXPECT_FALSE(FAlternances.ExisteCode(u"Z", N));
  EXPECT_EQ(N, 0u);
}

TEST_F(Alternances, PredefiniesEtTransactions) {
  const Cardinal LH = Alternance(u"H", OCA_Pre_H), LUtilisateur = Alternance(u"U");
  FAlternances.SetNumeroParOrigine(OCA_Pre_H, LH);
  EXPECT_FALSE(FAlternances.EstModifiable(LH));
  EXPECT_FALSE(FAlternances.EstSupprimable(LH));
  EXPECT_TRUE(FAlternances.EstModifiable(LUtilisateur));
  EXPECT_TRUE(FAlternances.EstModifiable(57));  // not an article
  EXPECT_TRUE(FAlternances.EstSupprimable(57));
  // An origin with no recorded number reads as 0, so 0 itself must not be matched against those
  // entries and taken for a built-in alternation.
  EXPECT_FALSE(FAlternances.EstAlternancePredefinie(0));

  // A value outside the enumeration is refused and stores nothing.
  EXPECT_THROW(FAlternances.SetNumeroParOrigine(static_cast<TypeOrigineCreationAlternance>(15), LUtilisateur),
               ERangeError);
  EXPECT_THROW(FAlternances.GetNumeroParOrigine(static_cast<TypeOrigineCreationAlternance>(200)), ERangeError);
  EXPECT_TRUE(FAlternances.EstModifiable(LUtilisateur));

  TypeTransactionXi LTransaction = FAlternances.DebuterTransaction();
  FAlternances.SetNumeroParOrigine(OCA_Pre_Q, LUtilisateur);
  // With the recorded number cleared, LH becomes modifiable although its row still carries
  // OCA_Pre_H.
  FAlternances.SetNumeroParOrigine(OCA_Pre_H, 0);
  EXPECT_FALSE(FAlternances.EstModifiable(LUtilisateur));
  EXPECT_TRUE(FAlternances.EstModifiable(LH));
  // Rolling back restores both entries: OCA_Pre_Q returns to 0 and OCA_Pre_H to LH, and protection
  // follows them.
  LTransaction.Annuler();
  EXPECT_EQ(FAlternances.GetNumeroParOrigine(OCA_Pre_Q), 0u);
  EXPECT_EQ(FAlternances.GetNumeroParOrigine(OCA_Pre_H), LH);
  EXPECT_TRUE(FAlternances.EstModifiable(LUtilisateur));

  // Recorded again because the rollback left 0 here. Without it, the check on OCA_Pre_Q after
  // emptying would pass even if Vider kept the recorded numbers.
  FAlternances.SetNumeroParOrigine(OCA_Pre_Q, LUtilisateur);
  FAlternances.Vider();
  EXPECT_EQ(FAlternances.GetNumeroParOrigine(OCA_Pre_Q), 0u);
  EXPECT_EQ(FAlternances.GetNumeroParOrigine(OCA_Pre_H), 0u);
}

}  // namespace
}  // namespace qv
