// The internships' tutor link and the follow-up entries' guarded calls over the current base.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/services/life/VltRelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SuiviStage.h"

namespace qv {
namespace test {
namespace {

// Checks the tutor link's look-up, then takes one follow-up entry through creation, change and
// deletion by free functions that answer with a Boolean. Each answer is set against what the table
// holds afterwards, so a call that reports one thing and does another is caught. The fixture's
// helper stores the records these calls refer to, which must exist first.
class SuivisStage : public BaseCourante {
 protected:
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  Cardinal FIdent = 9000;
};

// An entry made, changed and deleted; a call the service refuses answers false and changes
// nothing; the tutor link found only for its own internship and tutor.
TEST_F(SuivisStage, AppelsGardesEtLienTuteur) {
  const Cardinal Stage = Article<TXiStage>([](TypeStage&) {});
  const Cardinal Objet = Article<TXiObjetDossier>([](TypeObjetDossier&) {});
  const Cardinal Tuteur = Article<TXiMaitreDeStage>([](TypeMaitreDeStage& M) { M.Nom = u"PETIT"; });
  const Cardinal Autre = Article<TXiMaitreDeStage>([](TypeMaitreDeStage& M) { M.Nom = u"GRAND"; });
  const Cardinal Lien = Article<TXiRelationStageMaitreDeStage>([&](TypeRelationStageMaitreDeStage& R) {
    R.NumeroStage = Stage;
    R.NumeroMaitreDeStage = Tuteur;
  });
  EXPECT_EQ(TRelationStageMaitreDeStage::GetArticleNumero(Stage, Tuteur), Lien);
  // Autre is a stored tutor without a link, so the 0 comes from the pair not matching, not from an
  // unknown tutor.
  EXPECT_EQ(TRelationStageMaitreDeStage::GetArticleNumero(Stage, Autre), 0u);
  EXPECT_EQ(TRelationStageMaitreDeStage::GetArticleNumero(Stage + 1, Tuteur), 0u);

  // Starts at 7 so that the 0 read after the refused creation shows the call itself resets the
  // number.
  Cardinal Suivi = 7;
  EXPECT_FALSE(CreerSuiviStage(Stage + 1, Objet, 46000, Suivi)) << "no such internship";
  EXPECT_EQ(Suivi, 0u);
  ASSERT_TRUE(CreerSuiviStage(Stage, Objet, 46000, Suivi));
  auto& Suivis = *FBase->Table<TXiSuiviStage>();
  EXPECT_EQ(Suivis.Lire(Suivi).NumeroStage, Stage);
  EXPECT_TRUE(ModifierDateSuiviStage(Suivi, 46001));
  EXPECT_TRUE(ModifierCommentaireSuiviStage(Suivi, u"Visite"));
  EXPECT_FALSE(ModifierObjetDossierSuiviStage(Suivi, 0)) << "the object is required";
  EXPECT_FALSE(ModifierLieuDossierSuiviStage(Suivi, 99)) << "no such place";
  // Read once after two accepted and two refused changes: the new date and comment must be there,
  // and the object must still be Objet despite the attempt to set 0.
  const TypeSuiviStage S = Suivis.Lire(Suivi);
  EXPECT_EQ(S.Date, 46001);
  EXPECT_EQ(S.Commentaire, u"Visite");
  EXPECT_EQ(S.NumeroObjetDossier, Objet);
  EXPECT_TRUE(SupprimerSuiviStage(Suivi));
  EXPECT_FALSE(Suivis.ArticleExiste(Suivi));
  EXPECT_FALSE(SupprimerSuiviStage(Suivi));
}

}  // namespace
}  // namespace test
}  // namespace qv
