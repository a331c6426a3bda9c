// The server's own calls of the appraisals' service of the current base: a creation makes the new
// appraisal current; a refusal answers false and leaves nothing of the call.
#include "tests/school/helpers/AideBaseCourante.h"

#include "school/services/assessment/AppelsGardesEvaluation.h"
#include "school/services/assessment/ServiceAppreciation.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/core/TableDor_Classe.h"

namespace qv {
namespace test {
namespace {

class AppelsGardesEvaluation : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    Creer<TServiceAppreciation>(Liste(), FBase);
    TypeClasse C{};
    C.Ident = 710;
    C.Nom = u"6A";
    FClasse = FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
  }
  TXiAppreciation& Appreciations() { return *FBase->Table<TXiAppreciation>(); }
  Cardinal FClasse = 0;
};

TEST_F(AppelsGardesEvaluation, CreationCouranteEtRefusSansTrace) {
  ASSERT_TRUE(CreerAppreciation(0, FClasse, 0, 1, 0, u"Bien"));
  const Cardinal A = Appreciations().Courant().NumeroArticleCourant();
  ASSERT_TRUE(Appreciations().ArticleExiste(A));
  EXPECT_EQ(Appreciations().Lire(A).Intitule, u"Bien");
  ASSERT_TRUE(CreerAppreciation(0, FClasse, 0, 2, 0, u"Assez bien"));
  const Cardinal B = Appreciations().Courant().NumeroArticleCourant();
  EXPECT_NE(B, A);

  // Refused: no class, a second appraisal of the same rank, a missing one; nothing changes.
  EXPECT_FALSE(CreerAppreciation(0, 0, 0, 3, 0, u"x"));
  EXPECT_FALSE(CreerAppreciation(0, FClasse, 0, 1, 0, u"x"));
  EXPECT_FALSE(ModifierAppreciationIntitule(9999, u"x"));
  EXPECT_FALSE(SupprimerAppreciation(9999));
  EXPECT_EQ(Appreciations().NombreArticles(), 2);
  EXPECT_FALSE(SupprimerAppreciationTableau({A, 9999}));
  EXPECT_FALSE(Appreciations().ArticleExiste(A));  // each element apart: the one found goes

  ASSERT_TRUE(ModifierAppreciationIntitule(B, u"Très bien"));
  EXPECT_EQ(Appreciations().Lire(B).Intitule, u"Très bien");
  EXPECT_TRUE(SupprimerAppreciationTableau({}));
  ASSERT_TRUE(SupprimerAppreciation(B));
  EXPECT_EQ(Appreciations().NombreArticles(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
