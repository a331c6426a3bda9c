// The server's own calls of the internship sessions' and offers' services of the current base, as
// one table: each call done answers true (a creation making the new session current), a refused
// one answers false and leaves the base as it was, an empty array calls nothing and answers true.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include <functional>

#include "school/services/life/AppelsGardesSessionsOffresStage.h"
#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"

namespace qv {
namespace test {
namespace {

using AppelsGardesSessionsOffresStage = BaseCourante;

TEST_F(AppelsGardesSessionsOffresStage, ChaqueAppelGardeSelonSonGenre) {
  auto& Sessions = *FBase->Table<TXiSessionDeStage>();
  auto& Dates = *FBase->Table<TXiDatesSession>();
  auto& Offres = *FBase->Table<TXiOffreDeStage>();
  const Cardinal Type = FBase->Table<TXiTypeDeStage>()->Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, u"Atelier"});
  const Cardinal Session = Sessions.Creer(TypeSessionDeStage{0, u"Hiver", Type});
  const Cardinal Entreprise = FBase->Table<TXiEntreprise>()->Creer([] {
    TypeEntreprise E{};
    E.RaisonSociale = u"Lenoir";
    return E;
  }());
  const Cardinal Sujet = FBase->Table<TXiSujetDeStage>()->Creer(TypeSujetDeStage{0, u"Vente"});
  const Cardinal Offre = Offres.Creer(TypeOffreDeStage{0, Entreprise, Type, Sujet, u"", u"", 1});
  const Cardinal Absente = 9999;
  // What each call may change, read before and after it.
  const auto Etat = [&] {
    return std::vector<size_t>{Sessions.NombreArticles(), Dates.NombreArticles(), Offres.NombreArticles()};
  };
  struct TCas {
    const char* Nom;
    std::function<bool()> Refuse, Fait;
    std::function<bool()> Vide;  // none for a call without array
  };
  const TCas Cas[] = {
      {"CreerSessionDeStageSurModele", [&] { return CreerSessionDeStageSurModele(TypeSessionDeStage{0, u"Printemps", 0}); },
       [&] {
         return CreerSessionDeStageSurModele(TypeSessionDeStage{0, u"Printemps", Type}) &&
                Sessions.Lire(Sessions.Courant().NumeroArticleCourant()).Libelle == u"Printemps";
       },
       nullptr},
      {"ModifierSessionDeStageDates", [&] { return ModifierSessionDeStageDates(Absente, {{46500, 46510}}); },
       [&] {
         return ModifierSessionDeStageDates(Session, {{46500, 46510}}) && Dates.GetListeDatesDeSession(Session).size() == 1;
       },
       nullptr},
      {"SupprimerOffreDeStageTableau", [&] { return SupprimerOffreDeStageTableau({Absente}); },
       [&] { return SupprimerOffreDeStageTableau({Offre}) && !Offres.ArticleExiste(Offre); },
       [&] { return SupprimerOffreDeStageTableau({}); }},
      {"SupprimerSessionDeStageTableau", [&] { return SupprimerSessionDeStageTableau({Absente}); },
       [&] { return SupprimerSessionDeStageTableau({Session}) && !Sessions.ArticleExiste(Session); },
       [&] { return SupprimerSessionDeStageTableau({}); }},
  };
  for (const TCas& K : Cas) {
    SCOPED_TRACE(K.Nom);
    const std::vector<size_t> Avant = Etat();
    EXPECT_FALSE(K.Refuse());
    EXPECT_EQ(Etat(), Avant);
    if (K.Vide) {
      EXPECT_TRUE(K.Vide());
      EXPECT_EQ(Etat(), Avant);
    }
    EXPECT_TRUE(K.Fait());
    EXPECT_NE(Etat(), Avant);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
