// A teacher's courses week by week: the teachers of a course, the weeks of a span visited (one
// week, none past week 55), a half-day marked free never visited, a callback ending the walk.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include "school/services/teaching/VltCoursProfesseur.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {
namespace {

class VltCoursProfesseur : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    TypeProfesseur P{};
    FBase->Table<TXiProfesseur>()->InitialiserContenu(P);
    P.Ident = 4001;
    P.Nom = u"MARTIN";
    FProf = FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
    ASSERT_TRUE(FBase->Table<TXiProfesseur>()->Courant().Acceder(FProf));
  }
  // A course on open places, in every week of the year.
  Cardinal Cours(Cardinal APlace, Cardinal ADuree) {
    TypeCours C{};
    FBase->Table<TXiCours>()->InitialiserContenu(C);
    C.Ident = ++FIdent;
    C.Place = APlace;
    C.Duree = ADuree;
    C.DomaineCours = DomaineAnneeComplete;
    return FBase->Table<TXiCours>()->CreerArticleSansControle(C);
  }
  void Relier(Cardinal ACours) {
    TypeRelationCoursRessource L{};
    FBase->Table<TXiRelationCoursRessource>()->InitialiserContenu(L);
    L.Ident = ++FIdent;
    L.NumeroCours = ACours;
    L.GenreRessource = Professeur;
    L.NumeroRessource = FProf;
    L.DomaineRelation = DomaineAnneeComplete;
    ASSERT_NE(FBase->Table<TXiRelationCoursRessource>()->CreerArticleSansControle(L), 0u);
  }
  // The weeks visited between the places, in order.
  std::vector<Integer> Semaines(Cardinal ADebut, Cardinal AFin, bool AStop = false, bool AAvecIndisponibles = false) {
    std::vector<Integer> R;
    ParcourirCoursDuProfesseurCourantEntrePlaces(
        [&](void* D) {
          R.push_back(static_cast<TypeSemaineEtDonnee*>(D)->Semaine);
          return AStop;
        },
        ADebut, AFin, AAvecIndisponibles, true, nullptr);
    return R;
  }
  Cardinal FProf = 0, FIdent = 3000;
  static constexpr Cardinal W = 140;  // places of a week, over its seven days
};

TEST_F(VltCoursProfesseur, LesProfesseursDUnCours) {
  const Cardinal Seul = Cours(20, 2);
  TypeEnsembleCardinal P;
  ProfesseursDuCours(Seul, P);
  EXPECT_EQ(P.Count(), 0);
  EXPECT_FALSE(ProfesseurEnseigneDansCours(FProf, Seul)) << "no teacher link";
  Relier(Seul);
  ProfesseursDuCours(Seul, P);
  EXPECT_TRUE(P.Contient(FProf));
  EXPECT_TRUE(ProfesseurEnseigneDansCours(FProf, Seul));
  EXPECT_FALSE(ProfesseurEnseigneDansCours(0, Seul));
  EXPECT_FALSE(ProfesseurEnseigneDansCours(FProf, 0));
  EXPECT_FALSE(ProfesseurEnseigneDansCours(FProf, Seul + 50));
  Integer Vus = 0;
  EXPECT_FALSE(ParcourirCoursDuProfesseurCourant([&](void*) { return ++Vus, false; }, nullptr));
  EXPECT_EQ(Vus, 1);
}

// The current course's teachers in number order, whatever order their links were made in.
TEST_F(VltCoursProfesseur, LesNomsDesProfesseursDuCoursCourant) {
  const Cardinal C = Cours(20, 2);
  ASSERT_TRUE(FBase->Table<TXiCours>()->Courant().Acceder(C));
  EXPECT_EQ(StrProfesseursDuCoursCourant(MNP_Nom, u", "), u"");
  TypeProfesseur P{};
  FBase->Table<TXiProfesseur>()->InitialiserContenu(P);
  P.Ident = 4002;
  P.Nom = u"BERNARD";
  const Cardinal Bernard = FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  TypeRelationCoursRessource L{};
  FBase->Table<TXiRelationCoursRessource>()->InitialiserContenu(L);
  L.Ident = ++FIdent;
  L.NumeroCours = C;
  L.GenreRessource = Professeur;
  L.NumeroRessource = Bernard;
  L.DomaineRelation = DomaineAnneeComplete;
  ASSERT_NE(FBase->Table<TXiRelationCoursRessource>()->CreerArticleSansControle(L), 0u);
  Relier(C);
  EXPECT_EQ(StrProfesseursDuCoursCourant(MNP_Nom, u" / "), u"MARTIN / BERNARD");
  EXPECT_EQ(FBase->Table<TXiCours>()->Courant().NumeroArticleCourant(), C);
}

TEST_F(VltCoursProfesseur, LesSemainesDuneEtendue) {
  Relier(Cours(20, 2));  // Tuesday, first two places
  // Inside week 3 only; a span starting on Monday of week 3 and ending on its Tuesday.
  EXPECT_EQ(Semaines(2 * W, 2 * W + 25), std::vector<Integer>{3});
  // Ending before the course's places on its day: not met.
  EXPECT_TRUE(Semaines(2 * W, 2 * W + 19).empty());
  EXPECT_EQ(Semaines(2 * W, 4 * W + 30), (std::vector<Integer>{3, 4, 5}));
  // Week 56 never.
  EXPECT_TRUE(Semaines(55 * W, 55 * W + 100).empty());
  // The first callback answering true ends the walk.
  Relier(Cours(60, 1));
  EXPECT_EQ(Semaines(2 * W, 4 * W + 100, true).size(), 1u);
}

TEST_F(VltCoursProfesseur, UneSemaineAnnuleeSeulementSurDemande) {
  const Cardinal C = Cours(20, 2);
  Relier(C);
  TypeAnnulationCours A{};
  A.Ident = ++FIdent;
  A.NumeroCours = C;
  A.GenreCauseAnnulation = cacManuelle;
  A.NumeroCauseAnnulation = FIdent;
  A.DomaineAnnulation.Inclure(4);
  ASSERT_NE(FBase->Table<TXiAnnulationCours>()->CreerArticleSansControle(A), 0u);
  EXPECT_EQ(Semaines(2 * W, 4 * W + 30), (std::vector<Integer>{3, 5}));
  EXPECT_EQ(Semaines(2 * W, 4 * W + 30, false, true), (std::vector<Integer>{3, 4, 5}));
}

TEST_F(VltCoursProfesseur, UneDemiJourneeLibreNestJamaisVisitee) {
  const TRequetesPlaces& P = *FBase->Requetes<TRequetesPlaces>();
  // Wednesday afternoon is marked free by the grid's defaults.
  const Integer Mercredi = P.PlaceAnnuelleDePlaceEtSemaine(2 * 20 + 15, 3);
  ASSERT_FALSE(P.EstPlaceTravaillee(Mercredi));
  Relier(Cours(2 * 20 + 15, 1));
  EXPECT_TRUE(Semaines(0, 10 * W).empty());
}

}  // namespace
}  // namespace qv
