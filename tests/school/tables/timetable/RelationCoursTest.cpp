// Father and child courses in a school base: the kinship of a course that is both child and
// father, a course without father, a father without children, one father per child, and a
// course's links found through the indexes.
#include "school/tables/core/BaseXiVlt.h"

#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCours.h"
#include "tables/XiCS.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv {
namespace {

TEST(RelationsCours, PereEtFils) {
  std::unique_ptr<TBaseXiVlt> LBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiCours& LCours = *LBase->Table<TXiCours>();
  TXiRelationCours& LRelations = *LBase->Table<TXiRelationCours>();
  Cardinal N[4] = {};
  for (Cardinal I = 0; I < 4; ++I) {
    TypeCours L{};
    L.Ident = I + 1;
    N[I] = LCours.CreerArticleSansControle(L);
  }
  auto Relier = [&](Cardinal APere, Cardinal AFils) {
    TypeRelationCours L{};
    L.NumeroCoursPere = APere;
    L.NumeroCoursFils = AFils;
    return LRelations.Creer(L);
  };
  // 0 is the father of 1, which is the father of 2.
  const Cardinal L01 = Relier(N[0], N[1]);
  const Cardinal L12 = Relier(N[1], N[2]);
  EXPECT_EQ(LRelations.ParenteDeCours(N[1]), CoursFils);
  EXPECT_EQ(LRelations.ParenteDeCours(N[0]), CoursPere);
  EXPECT_EQ(LRelations.ParenteDeCours(N[3]), CoursSimple);
  EXPECT_EQ(LRelations.CoursPere(N[0]), N[0]);
  EXPECT_EQ(LRelations.CoursPere(N[2]), N[1]);
  EXPECT_EQ(LRelations.NombreDeCoursFils(N[3]), 0);
  EXPECT_EQ(LRelations.NombreDeCoursFils(N[1]), 1);
  EXPECT_EQ(LRelations.RelationDeCoursFils(N[2]), L12);
  EXPECT_EQ(LRelations.RelationsDeCoursFils(N[2]), TCardinalDynArray{L12});
  // A course's links as father and as child, each once; none for a course without kin.
  TCardinalDynArray LDeUn = LRelations.RelationsDeCours(N[1]);
  std::sort(LDeUn.begin(), LDeUn.end());
  EXPECT_EQ(LDeUn, (TCardinalDynArray{std::min(L01, L12), std::max(L01, L12)}));
  EXPECT_EQ(LRelations.RelationsDeCours(N[0]), TCardinalDynArray{L01});
  EXPECT_TRUE(LRelations.RelationsDeCours(N[3]).empty());

  const Cardinal LAvant = LRelations.NombreArticles();
  EXPECT_ANY_THROW(Relier(N[3], N[2]));  // a second father
  EXPECT_ANY_THROW(Relier(0, N[3]));
  EXPECT_ANY_THROW(Relier(N[3], 99));
  EXPECT_EQ(LRelations.NombreArticles(), LAvant);
}

}  // namespace
}  // namespace qv
