// The server's own calls of the students' bonuses' and period mentions' services of the current
// base: a creation makes the new record current, the "Courante" forms act on it; a refusal
// answers false and leaves nothing of the call.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/services/assessment/AppelsGardesNotationEleves.h"
#include "school/services/assessment/ServicesReglagesPeriodes.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {
namespace test {
namespace {

// Holds one student, one period, one setting of that period and one mention, the least that both
// kinds of creation need. The four numbers share the type Cardinal, so the compiler won't notice
// two of them being swapped.
class AppelsGardesNotationEleves : public BaseCourante {
 protected:
  // The base fixture goes first, since the lines after it use Liste() and FBase.
  void SetUp() override {
    BaseCourante::SetUp();
    Creer<TServiceRelationEleveService>(Liste(), FBase);
    Creer<TServiceRelationPeriodeNotationEleve>(Liste(), FBase);
    TypeEleve E{};
    E.Ident = 720;
    E.Nom = u"Martin";
    FEleve = FBase->Table<TXiEleve>()->CreerArticleSansControle(E);
    TypePeriodeNotation P{};
    P.Ident = 721;
    P.Libelle = u"Bac blanc";
    FPeriode = FBase->Table<TXiPeriodeNotation>()->CreerArticleSansControle(P);
    TypeRelationPeriodeNotationService R{};
    R.Ident = 722;
    // Ties the setting to the period. Bonuses are created with the number of this setting,
    // mentions with the number of the period itself.
    R.NumeroPeriodeNotation = FPeriode;
    FReglage = FBase->Table<TXiRelationPeriodeNotationService>()->CreerArticleSansControle(R);
    TypeMention M{};
    M.Ident = 723;
    M.Libelle = u"Félicitations";
    FMention = FBase->Table<TXiMention>()->CreerArticleSansControle(M);
  }
  TXiRelationEleveService& Bonus() { return *FBase->Table<TXiRelationEleveService>(); }
  TXiRelationPeriodeNotationEleve& Mentions() { return *FBase->Table<TXiRelationPeriodeNotationEleve>(); }
  Cardinal FEleve = 0, FPeriode = 0, FReglage = 0, FMention = 0;
};

TEST_F(AppelsGardesNotationEleves, CreationCouranteEtRefusSansTrace) {
  ASSERT_TRUE(CreerRelationEleveService(FEleve, FReglage, 128));
  const Cardinal B = Bonus().Courant().NumeroArticleCourant();
  ASSERT_TRUE(Bonus().ArticleExiste(B));
  // Takes no number: it reaches B because the creation above left B current. The next change names
  // B, and both must end in the same record, 256 then 64.
  ASSERT_TRUE(ModifierRelationEleveServiceCouranteBonus(256));
  EXPECT_EQ(Bonus().Lire(B).Bonus, 256);
  ASSERT_TRUE(ModifierRelationEleveServiceBonus(B, 64));
  EXPECT_EQ(Bonus().Lire(B).Bonus, 64);

  // Refused: no student, no setting, a missing bonus; nothing changes.
  EXPECT_FALSE(CreerRelationEleveService(0, FReglage, 1));
  // Student and setting are zeroed one at a time, so each refusal has a single cause.
  EXPECT_FALSE(CreerRelationEleveService(FEleve, 0, 1));
  EXPECT_FALSE(ModifierRelationEleveServiceBonus(9999, 1));
  EXPECT_FALSE(SupprimerRelationEleveService(9999));
  // One record left means that neither refused creation added a bonus and that the refused
  // deletion took none away.
  EXPECT_EQ(Bonus().NombreArticles(), 1);
  EXPECT_TRUE(SupprimerRelationEleveServiceTableau({}));
  // An empty array has nothing to fail on and answers true; one missing number is enough for
  // false.
  EXPECT_FALSE(SupprimerRelationEleveServiceTableau({9999}));
  // Also shows that the refusals above left a current bonus to delete.
  ASSERT_TRUE(SupprimerRelationEleveServiceCourante());
  EXPECT_EQ(Bonus().NombreArticles(), 0);
  EXPECT_FALSE(SupprimerRelationEleveServiceCourante());  // gone: nothing current

  // Same student and period as the accepted call below, so the mention 0 is what gets refused.
  EXPECT_FALSE(CreerRelationPeriodeNotationEleve(FEleve, FPeriode, 0));
  ASSERT_TRUE(CreerRelationPeriodeNotationEleve(FEleve, FPeriode, FMention));
  const Cardinal M = Mentions().Courant().NumeroArticleCourant();
  EXPECT_EQ(Mentions().Lire(M).NumeroMention, FMention);
  EXPECT_FALSE(SupprimerRelationPeriodeNotationEleve(9999));
  ASSERT_TRUE(SupprimerRelationPeriodeNotationEleve(M));
  EXPECT_EQ(Mentions().NombreArticles(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
