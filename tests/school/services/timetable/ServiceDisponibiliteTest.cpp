// The availabilities' service: the addition and removal keeping each kind of an article merged
// (the merge and split cases as one table), the all-zero week set deleting, and the change of
// school year with and without kept periods (the reset computing records over the new year's
// working weeks).
#include "tests/support/core/objets/AideDomaines.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "school/services/timetable/I_ServiceDisponibilite.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

namespace qv {
namespace test {
namespace {


// One record of the teacher as the tests compare them: kind, first and last place, weeks.
using TypeDispoVue = std::tuple<TypeGenreDisponibilite, Cardinal, Cardinal, TypeDomaine>;

class ServiceDisponibilite : public ServicesEleves {
 protected:
  ServiceDisponibilite() {
    PreparerAnnee(*FBase);
    TypeProfesseur P{};
    P.Ident = 900;
    P.Nom = u"DUPONT";
    FProf = FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  }
  TRef<IServiceDisponibilite> Service() { return GetServiceDisponibilite(Liste()); }
  TXiDisponibilite& Dispos() { return Table<TXiDisponibilite>(); }
  Cardinal Creer(TypeGenreDisponibilite AGenre, Cardinal ADebut, Cardinal AFin, TypeDomaine AW,
                 TypeGenreArticleDispo AArticle = GA_Professeur, Cardinal ANumero = 0) {
    Cardinal N = 0;
    Service()->Creer(AArticle, ANumero ? ANumero : FProf, AGenre, ADebut, AFin, AW, N);
    return N;
  }
  std::vector<TypeDispoVue> DuProfesseur() {
    std::vector<TypeDispoVue> R;
    for (const Cardinal N : Dispos().NumerosDisponibilitesDeArticle(FProf, GA_Professeur)) {
      const TypeDisponibilite D = Dispos().Lire(N);
      R.emplace_back(D.GenreDisponibilite, D.PlaceDebut, D.PlaceFin, D.DomaineDisponibilite);
    }
    std::sort(R.begin(), R.end(), [](const TypeDispoVue& A, const TypeDispoVue& B) {
      return std::tie(std::get<0>(A), std::get<1>(A), std::get<2>(A)) <
             std::tie(std::get<0>(B), std::get<1>(B), std::get<2>(B));
    });
    return R;
  }

  Cardinal FProf = 0;
};

// Each case: the records there before, one addition or removal, the records after.
struct CasFusion {
  const char* Nom;
  std::vector<TypeDispoVue> Avant;
  bool Ajout;
  TypeDispoVue Operation;
  std::vector<TypeDispoVue> Apres;
};

TEST_F(ServiceDisponibilite, AjoutEtRetraitFusionnentEtDecoupent) {
  const TypeDomaine S1a10 = Intervalle(1, 10), S12 = Semaines({1, 2}), S23 = Semaines({2, 3});
  const std::vector<CasFusion> Cas = {
      {"une indisponibilité dure écarte la souple de ses places",
       {{GD_IndisponibiliteSouple, 15, 25, S1a10}}, true, {GD_IndisponibiliteDure, 10, 20, S1a10},
       {{GD_IndisponibiliteSouple, 21, 25, S1a10}, {GD_IndisponibiliteDure, 10, 20, S1a10}}},
      {"un voeu sous une indisponibilité souple n'est pas ajouté",
       {{GD_IndisponibiliteSouple, 5, 8, S12}}, true, {GD_Voeu, 5, 8, S12},
       {{GD_IndisponibiliteSouple, 5, 8, S12}}},
      {"un voeu sous une indisponibilité dure seule est ajouté",
       {{GD_IndisponibiliteDure, 5, 8, S12}}, true, {GD_Voeu, 5, 8, S12},
       {{GD_Voeu, 5, 8, S12}, {GD_IndisponibiliteDure, 5, 8, S12}}},
      {"deux plages contiguës des mêmes semaines n'en font qu'une",
       {{GD_Priorite1, 9, 12, S12}}, true, {GD_Priorite1, 5, 8, S12}, {{GD_Priorite1, 5, 12, S12}}},
      {"deux plages contiguës d'autres semaines restent deux",
       {{GD_Priorite1, 9, 12, S23}}, true, {GD_Priorite1, 5, 8, S12},
       {{GD_Priorite1, 5, 8, S12}, {GD_Priorite1, 9, 12, S23}}},
      {"un chevauchement d'autres semaines se découpe en trois",
       {{GD_Voeu, 8, 15, S23}}, true, {GD_Voeu, 5, 12, S12},
       {{GD_Voeu, 5, 7, S12}, {GD_Voeu, 8, 12, Semaines({1, 2, 3})}, {GD_Voeu, 13, 15, S23}}},
      {"un retrait au milieu laisse les bords et les autres semaines",
       {{GD_Voeu, 5, 15, S12}}, false, {GD_Voeu, 8, 10, Semaines({1})},
       {{GD_Voeu, 5, 7, S12}, {GD_Voeu, 8, 10, Semaines({2})}, {GD_Voeu, 11, 15, S12}}},
      {"un retrait de toutes les semaines supprime", {{GD_Voeu, 5, 15, S12}}, false, {GD_Voeu, 1, 30, S12}, {}},
  };
  for (const CasFusion& C : Cas) {
    SCOPED_TRACE(C.Nom);
    for (const Cardinal N : Dispos().NumerosDisponibilitesDeArticle(FProf, GA_Professeur)) Dispos().Supprimer(N);
    for (const auto& [Genre, Debut, Fin, W] : C.Avant) Creer(Genre, Debut, Fin, W);
    const auto& [Genre, Debut, Fin, W] = C.Operation;
    if (C.Ajout)
      Service()->AjouterArticleNumero(GA_Professeur, FProf, Genre, Debut, Fin, W);
    else
      Service()->EnleverArticleNumero(GA_Professeur, FProf, Genre, Debut, Fin, W);
    EXPECT_EQ(DuProfesseur(), C.Apres);
  }
}

TEST_F(ServiceDisponibilite, DomaineVideSupprimeEtNumerosAbsentsRefuses) {
  const Cardinal N = Creer(GD_Voeu, 3, 4, Semaines({5}));
  Service()->ModifierDomaine(N, Semaines({5, 6}));
  EXPECT_EQ(Dispos().Lire(N).DomaineDisponibilite, Semaines({5, 6}));
  // Weeks outside 1..52 only are no weeks.
  Service()->ModifierDomaine(N, TypeDomaine(uint64_t(1) | (uint64_t(1) << 60)));
  EXPECT_FALSE(Dispos().ArticleExiste(N));
  EXPECT_ANY_THROW(Service()->ModifierDomaine(N, Semaines({1})));
  EXPECT_ANY_THROW(Service()->Supprimer(0));
  // An article that its kind's table lacks is refused.
  EXPECT_ANY_THROW(Creer(GD_Voeu, 1, 2, Semaines({1}), GA_Professeur, FProf + 99));
  // The array deletion records the failures only, and stops at the first under AnnulerSiErreur.
  const Cardinal A = Creer(GD_Voeu, 1, 2, Semaines({1})), B = Creer(GD_Voeu, 5, 6, Semaines({1}));
  EXPECT_ANY_THROW(Service()->SupprimerTableau({A, B + 50}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(Dispos().ArticleExiste(A));
  Service()->SupprimerTableau({A, B + 50, B}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Dispos().ArticleExiste(A));
  EXPECT_FALSE(Dispos().ArticleExiste(B));
}

TEST_F(ServiceDisponibilite, ChangementDAnneeAvecPeriodesConservees) {
  TypeDomainesFrequences Frequences{};
  Frequences[H] = Intervalle(1, 40);
  const Cardinal Toute = Creer(GD_Voeu, 1, 2, Intervalle(1, 52)), Fin = Creer(GD_Voeu, 3, 4, Intervalle(45, 50));
  TypeCours C{};
  C.Ident = 950;
  const Cardinal Cours = FBase->Table<TXiCours>()->CreerArticleSansControle(C);
  const Cardinal DuCours = Creer(GD_Voeu, 1, 2, Intervalle(45, 50), GA_Cours, Cours);
  Service()->MAJDisposRessourcesSurChangementAnneeScolaire(true, Intervalle(1, 40), Intervalle(1, 40), 40, 52, Frequences);
  EXPECT_EQ(Dispos().Lire(Toute).DomaineDisponibilite, Intervalle(1, 40));
  EXPECT_FALSE(Dispos().ArticleExiste(Fin));
  EXPECT_EQ(Dispos().Lire(DuCours).DomaineDisponibilite, Intervalle(45, 50));
}

// Without kept periods each resource is computed again from its grid: over the new year's
// working weeks, a hard unavailability over places 3 to 5 comes back as one record over both
// fortnights of the new year (no week at all would delete it and create nothing).
TEST_F(ServiceDisponibilite, ChangementDAnneeSansPeriodesRecalculeSurLesSemainesOuvrees) {
  TypeDomaine Impaires, Paires;
  for (Integer S = 1; S <= 40; ++S) (S % 2 ? Impaires : Paires).Inclure(S);
  FBase->Parametres<TParametresAnnee>()->SetDomaineFrequence(QZ1, Impaires);
  FBase->Parametres<TParametresAnnee>()->SetDomaineFrequence(QZ2, Paires);
  TypeDomainesFrequences Frequences{};
  Frequences[H] = Intervalle(1, 40);
  Frequences[QZ1] = Impaires;
  Frequences[QZ2] = Paires;
  Creer(GD_IndisponibiliteDure, 3, 5, Intervalle(1, 52));
  Service()->MAJDisposRessourcesSurChangementAnneeScolaire(false, Intervalle(1, 40), Intervalle(1, 40), 40, 52, Frequences);
  EXPECT_EQ(DuProfesseur(), (std::vector<TypeDispoVue>{{GD_IndisponibiliteDure, 3, 5, Intervalle(1, 40)}}));
}

}  // namespace
}  // namespace test
}  // namespace qv
