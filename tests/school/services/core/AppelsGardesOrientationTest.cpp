// The server's own calls of the pupils' orientation entries' and teacher-edition bases' services
// of the current base: a creation makes the new entry current; a refusal answers false and leaves
// nothing of the call.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/services/assessment/AppelsGardesOrientation.h"
#include "school/services/assessment/ServiceBasesProfesseurs.h"
#include "school/services/assessment/ServicesOrientationEleve.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_BasesProfesseurs.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace test {
namespace {

class AppelsGardesOrientation : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    Creer<TServiceOrientationEleve>(Liste(), FBase);
    Creer<TServiceBasesProfesseurs>(Liste(), FBase);
    TypeEleve E{};
    E.Ident = 810;
    E.Nom = u"MARTIN";
    FEleve = FBase->Table<TXiEleve>()->CreerArticleSansControle(E);
  }
  TXiOrientationEleve& Entrees() { return *FBase->Table<TXiOrientationEleve>(); }
  Cardinal FEleve = 0;
};

TEST_F(AppelsGardesOrientation, CreationCouranteEtRefusSansTrace) {
  ASSERT_TRUE(CreerOrientationEleve(FEleve, CO_DemandeFamilleT2, 1, OSO_Internet));
  const Cardinal A = Entrees().Courant().NumeroArticleCourant();
  ASSERT_TRUE(Entrees().ArticleExiste(A));
  EXPECT_EQ(Entrees().Lire(A).OrigineSaisie, OSO_Internet);

  // Refused: pupil 0, a second entry of the same stage and rank, a missing entry; nothing changes.
  EXPECT_FALSE(CreerOrientationEleve(0, CO_DemandeFamilleT2, 2, OSO_Internet));
  EXPECT_FALSE(CreerOrientationEleve(FEleve, CO_DemandeFamilleT2, 1, OSO_Internet));
  TypeOrientationEleve R = Entrees().Lire(A);
  R.Commentaire = u"Lycée";
  EXPECT_FALSE(ModifierOrientationEleve(A + 50, R));
  EXPECT_FALSE(SupprimerOrientationEleve(A + 50));
  EXPECT_EQ(Entrees().NombreArticles(), 1);
  R.NumeroZone = 9999;  // a missing zone: the table refuses the whole change
  EXPECT_FALSE(ModifierOrientationEleve(A, R));
  EXPECT_TRUE(Entrees().Lire(A).Commentaire.empty());

  R.NumeroZone = 0;
  ASSERT_TRUE(ModifierOrientationEleve(A, R));
  EXPECT_EQ(Entrees().Lire(A).Commentaire, u"Lycée");
  ASSERT_TRUE(SupprimerOrientationEleve(A));
  EXPECT_EQ(Entrees().NombreArticles(), 0);

  TypeProfesseur P{};
  P.Ident = 811;
  const Cardinal Prof = FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  TypeBasesProfesseurs B{};
  B.NumeroProfesseur = Prof;
  const Cardinal Base = FBase->Table<TXiBasesProfesseurs>()->Creer(B);
  EXPECT_TRUE(SupprimerBasesProfesseursTableau({}));
  EXPECT_FALSE(SupprimerBasesProfesseursTableau({Base, Base + 50}));
  EXPECT_FALSE(FBase->Table<TXiBasesProfesseurs>()->ArticleExiste(Base));  // each element apart
}

}  // namespace
}  // namespace test
}  // namespace qv
