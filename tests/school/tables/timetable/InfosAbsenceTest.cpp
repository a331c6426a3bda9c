// What lies under a resource absence: its half-days (a morning ends with the half-board period,
// the weekend passed over) and the runs of its teacher's courses, without the places at which the
// course's classes are themselves away when the absences' priority is asked, a week without
// course passed over, the walk bounded by places or stopped by its step.
#include <gtest/gtest.h>

#include <tuple>

#include "AideAnnulationsEtSubstituts.h"

#include "school/tables/timetable/InfosAbsence.h"

namespace qv {
namespace {

class InfosAbsence : public TAideAnnulationsEtSubstituts {
 protected:
  InfosAbsence() {
    FBase->Parametres<TParametresGrille>()->SetDemiPensionDebutFin(9, 11);
    TypeMotifAbsenceRessource M{};
    M.Libelle = u"Sortie";
    for (const TypeGenreRessource G : {Professeur, Groupe, TypeGenreRessource::Classe, PartieDivision})
      M.StatutMotif[G] = Accompagnateur;
    FMotif = FBase->Table<TXiMotifAbsenceRessource>()->Creer(M);
  }
  // Annual places: 20 a day, day 0 the Monday 2026-08-31; day 35 is week 6's Monday.
  static constexpr Cardinal Jour(Cardinal AJour, Cardinal APlace = 0) { return AJour * 20 + APlace; }
  static TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
    TypeDomaine D;
    for (const Integer S : ASemaines) D.Inclure(S);
    return D;
  }
  using TDemiJournee = std::tuple<Cardinal, Cardinal, TypeDemiJournee>;
  std::vector<TDemiJournee> DemiJournees(Cardinal AAbsence) {
    TInfosAbsences Infos(FBase.get(), AAbsence, false, 0);
    std::vector<TDemiJournee> R;
    Cardinal D = 0, F = 0;
    TypeDemiJournee J = Matin;
    for (bool Encore = Infos.PremiereDemiJournee(D, F, J); Encore && R.size() < 20;
         Encore = Infos.DemiJourneeSuivante(D, F, J))
      R.emplace_back(D, F, J);
    return R;
  }
  // The runs of the walk: (course, first week place, length, week).
  using TRun = std::tuple<Cardinal, Cardinal, Cardinal, Integer>;
  std::vector<TRun> Runs(Cardinal AAbsence, bool APriorite, Cardinal AMin = 0, Cardinal AMax = 0) {
    TInfosAbsences Infos(FBase.get(), AAbsence, APriorite, 0);
    std::vector<TRun> R;
    Infos.ParcourirCours(
        [&](const TInfosCoursSurAbsence& ARun, Cardinal ANumeroAbsence, Cardinal ACours) {
          EXPECT_EQ(ANumeroAbsence, AAbsence);
          R.emplace_back(ACours, ARun.FPlace, ARun.FDuree, ARun.FSemaine);
          return false;
        },
        StatutsCoursSousAbsence(), AMin, AMax);
    return R;
  }

  Cardinal FMotif = 0;
};

TEST_F(InfosAbsence, LesDemiJourneesDUneAbsence) {
  // One morning, ended before the absence's own end would allow.
  EXPECT_EQ(DemiJournees(Absence(FDupont, Jour(35), Jour(35, 5), FMotif)),
            (std::vector<TDemiJournee>{{Jour(35), Jour(35, 5), Matin}}));
  // Friday afternoon to Monday noon: the weekend passed over.
  EXPECT_EQ(DemiJournees(Absence(FMartin, Jour(39, 10), Jour(42, 10), FMotif)),
            (std::vector<TDemiJournee>{{Jour(39, 10), Jour(39, 19), ApresMidi}, {Jour(42), Jour(42, 10), Matin}}));
  EXPECT_THROW(DemiJournees(999), EExceptionArticleInexistant);
}

TEST_F(InfosAbsence, LesCoursSousLAbsenceSelonLaPrioriteDesAbsencesDesClasses) {
  // Monday from place 0 to 3, the teacher and class 6A.
  const Cardinal C = CoursDe(0, 4, FDupont);
  const Cardinal A = Absence(FDupont, Jour(35), Jour(35, 19), FMotif);
  struct TCas {
    const char* Nom;
    Cardinal FinSortie;  // 0: the class is not away
    bool Priorite;
    std::vector<TRun> Attendus;
  } Cas[] = {
      {"the class present", 0, true, {{C, 0, 4, 6}}},
      {"the class away over the whole course, the priority asked", 3, true, {}},
      {"the class away over its first two places", 1, true, {{C, 2, 2, 6}}},
      {"the class away, the priority not asked", 3, false, {{C, 0, 4, 6}}},
  };
  for (const TCas& K : Cas) {
    SCOPED_TRACE(K.Nom);
    const Cardinal Sortie = K.FinSortie ? AbsenceDe(TypeGenreRessource::Classe, F6A, Jour(35), Jour(35, K.FinSortie), FMotif) : 0;
    EXPECT_EQ(Runs(A, K.Priorite), K.Attendus);
    if (Sortie) FAbsences.Supprimer(Sortie);
  }
  TInfosAbsences Infos(FBase.get(), A, false, 0);
  EXPECT_EQ(Infos.GetCoursSousAbsencePourPlaceEtSemaine(2, 6, StatutsCoursSousAbsence()), C);
  EXPECT_EQ(Infos.GetCoursSousAbsencePourPlaceEtSemaine(10, 6, StatutsCoursSousAbsence()), 0u);
}

TEST_F(InfosAbsence, UneSemaineSansCoursNArretePasLeParcours) {
  // Weeks 6 to 8; the course and its links in weeks 6 and 8 only.
  const Cardinal C = Cours(20, 2, Semaines({6, 8}));
  Relier(C, Professeur, FDupont, Semaines({6, 8}));
  const Cardinal A = Absence(FDupont, Jour(35), Jour(53, 19), FMotif);
  EXPECT_EQ(Runs(A, false), (std::vector<TRun>{{C, 20, 2, 6}, {C, 20, 2, 8}}));
  // Bounded by places: week 8's run alone, then week 6's alone.
  EXPECT_EQ(Runs(A, false, Jour(49)), (std::vector<TRun>{{C, 20, 2, 8}}));
  EXPECT_EQ(Runs(A, false, 0, Jour(40)), (std::vector<TRun>{{C, 20, 2, 6}}));
  // A step that stops the walk: true after the first run.
  TInfosAbsences Infos(FBase.get(), A, false, 0);
  Integer Appels = 0;
  EXPECT_TRUE(Infos.ParcourirCours([&](const TInfosCoursSurAbsence&, Cardinal, Cardinal) { return ++Appels == 1; },
                                   StatutsCoursSousAbsence(), 0, 0));
  EXPECT_EQ(Appels, 1);
  TypeStatutsCours Annules;
  Annules.Inclure(EnseignementAnnule);
  EXPECT_FALSE(Infos.ParcourirCours([](const TInfosCoursSurAbsence&, Cardinal, Cardinal) { return true; }, Annules, 0, 0));
}

}  // namespace
}  // namespace qv
