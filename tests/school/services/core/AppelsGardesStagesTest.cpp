// The server's own calls of the internships' service of the current base, as one table: each
// call's kind and answer; a call answering false leaves the base as it was; an empty array calls
// nothing and answers true.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <functional>
#include <limits>
#include <tuple>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/AppelsGardesStages.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {
namespace test {
namespace {

class AppelsGardesStages : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    TypeEleve E{};
    E.Ident = 820;
    E.Nom = u"MARTIN";
    FModele.NumeroEleve = FBase->Table<TXiEleve>()->CreerArticleSansControle(E);
    const Cardinal Type = FBase->Table<TXiTypeDeStage>()->Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, u"Atelier"});
    FModele.NumeroSessionDeStage = FBase->Table<TXiSessionDeStage>()->Creer(TypeSessionDeStage{0, u"Printemps", Type});
    FModele.NumeroEntreprise =
        CreerArticleVide(FBase->Table<TXiEntreprise>(), [](TypeEntreprise& X) { X.RaisonSociale = u"Lenoir"; });
    FModele.NumeroSujetDeStage = FBase->Table<TXiSujetDeStage>()->Creer(TypeSujetDeStage{0, u"Vente"});
  }
  TXiStage& Stages() { return *FBase->Table<TXiStage>(); }
  // What the calls may change: the internships, their subjects' details and their date ranges.
  auto Etat() {
    std::vector<String> Details;
    for (const Cardinal N : Stages().ListeNumeros()) Details.push_back(Stages().Lire(N).SujetDetaille);
    return std::tuple(Details, FBase->Table<TXiDatesStage>()->NombreArticles());
  }
  TypeStage FModele{};
};

TEST_F(AppelsGardesStages, ChaqueAppelSelonSonGenre) {
  ASSERT_TRUE(CreerStageSurModele(FModele));
  const Cardinal S = Stages().Courant().NumeroArticleCourant();
  ASSERT_TRUE(Stages().ArticleExiste(S));
  ASSERT_TRUE(CreerStageSurModele(FModele));
  const Cardinal Autre = Stages().Courant().NumeroArticleCourant();
  ASSERT_NE(Autre, S);
  TypeStage SansSujet = FModele;
  SansSujet.NumeroSujetDeStage = 0;
  const double Infini = std::numeric_limits<double>::infinity();
  struct TCas {
    const char* Nom;
    std::function<bool()> Appel;
    bool Attendu;
    bool Inchange;  // the base as it was after the call
  };
  const TCas Cas[] = {
      {"C, a subject 0 refused by the table", [&] { return CreerStageSurModele(SansSujet); }, false, true},
      {"P, the dates", [&] { return ModifierStageDates(S, {{46300, 46304}}); }, true, false},
      {"P, the dates of a missing internship", [&] { return ModifierStageDates(S + 50, {{46300, 46304}}); }, false, true},
      {"P, an endless range", [&] { return ModifierStageDates(S, {{46300, Infini}}); }, false, true},
      {"P, the detailed subject", [&] { return ModifierStageSujetDetaille(S, u"Vitrines"); }, true, false},
      {"P, the detailed subject of a missing internship", [&] { return ModifierStageSujetDetaille(S + 50, u"X"); }, false, true},
      {"T, an empty array", [&] { return SupprimerStageTableau({}); }, true, true},
      // Each element apart: the existing one goes, the missing one answers false.
      {"T, an internship and a missing one", [&] { return SupprimerStageTableau({Autre, S + 50}); }, false, false},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const auto Avant = Etat();
    EXPECT_EQ(C.Appel(), C.Attendu);
    if (C.Inchange) {
      EXPECT_EQ(Etat(), Avant);
    }
  }
  EXPECT_EQ(Stages().Lire(S).SujetDetaille, u"Vitrines");
  EXPECT_EQ(FBase->Table<TXiDatesStage>()->GetListeNumerosParStage(S).size(), 1u);
  EXPECT_FALSE(Stages().ArticleExiste(Autre));
  ASSERT_TRUE(SupprimerStageTableau({S}));
  EXPECT_EQ(Stages().NombreArticles(), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
