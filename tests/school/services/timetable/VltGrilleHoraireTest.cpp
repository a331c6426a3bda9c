// The hour labels of the week grid: the label at or before a place, a day's boundary, the place
// of a time of day, and the completion of the labels (unset times, equal starts spread, a shown
// label left alone).
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include <vector>

#include "tests/support/core/config/JournauxEssai.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/timetable/VltGrilleHoraire.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"

namespace qv {
namespace {

constexpr TDateTime cMinute = 1.0 / 1440.0;

class VltGrilleHoraire : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    PJ = Grille().PlacesParJour();
    ASSERT_GE(PJ, 8);
  }
  TParametresGrille& Grille() { return *FBase->Parametres<TParametresGrille>(); }
  TParametresLibelle& Libelles() { return *FBase->Parametres<TParametresLibelle>(); }
  TDateTime Debut(Integer P) { return Libelles().GetHeure(H_Debut, static_cast<Cardinal>(P)); }
  TDateTime Fin(Integer P) { return Libelles().GetHeure(H_Fin, static_cast<Cardinal>(P)); }
  // Every place from 08:00 by places of the grid, every label hidden.
  void LibellesReguliers() {
    DansTransaction(FBase, [&] {
      Libelles().RemplirLibellesHorairesParDefaut();  // one label per place of the grid, and one more
      for (Integer P = 0; P <= PJ; ++P) {
        const TDateTime D = 8.0 / 24 + P * Grille().MinutesParPlace() * cMinute;
        Libelles().SetHeureLibelleHoraire(H_Debut, P, D);
        Libelles().SetHeureLibelleHoraire(H_Fin, P, D + Grille().MinutesParPlace() * cMinute);
        for (Cardinal S : {Ecran, Imprimante}) Libelles().SetAfficherHeureLibelleHoraire(H_Debut, P, S, false);
      }
    });
  }
  bool Completer() {
    bool R = false;
    DansTransaction(FBase, [&] { R = CompleterHorairesGrille(); });
    return R;
  }
  Integer PJ = 0;
};

TEST_F(VltGrilleHoraire, LibellesDesBornesDesPlaces) {
  LibellesReguliers();
  EXPECT_EQ(LibelleDebutPlaceDuJour(PJ + 2), Libelles().GetLibelleHoraire(H_Debut, 2));
  EXPECT_EQ(LibelleBorneAvantPlace(PJ + 2), Libelles().GetLibelleHoraire(H_Debut, 2));
  // The first place of the second day: the end of the first day's last place.
  EXPECT_EQ(LibelleBorneAvantPlace(PJ), Libelles().GetLibelleHoraire(H_Fin, static_cast<Cardinal>(PJ - 1)));
  EXPECT_EQ(HeureBornePlace(3), Debut(3));
  EXPECT_EQ(HeureBornePlace(PJ), Fin(PJ - 1));
  EXPECT_EQ(HeureBornePlace(PJ + 1), 0);
}

TEST_F(VltGrilleHoraire, PlaceDuJourDUneHeure) {
  const Integer M = Grille().MinutesParPlace();
  const Integer PPS = static_cast<Integer>(Grille().GetPlacesParSequence());
  ASSERT_GT(M, 0);
  const TDateTime S = 8.0 / 24, F = 17.0 / 24, Jour = 46000;
  struct Cas {
    TDateTime Heure, Debut, Fin;
    Integer Place;
  };
  const Cas LCas[] = {
      {Jour + 7.5 / 24, S, F, 0},                                         // before the start
      {Jour + S, S, F, 0},                                                // the start itself
      {Jour + S + 90 * cMinute, S, F, 30 / M + PPS},                      // an hour and a half later
      {Jour + 18.0 / 24, S, F, PJ},                                       // after the end
      {Jour + 18.0 / 24, F, S, 0},                                        // after the end of a grid ending first
  };
  for (const Cas& X : LCas) EXPECT_EQ(PlaceDuJourDeHeure(X.Fin, X.Debut, X.Heure), X.Place) << X.Heure;
}

TEST_F(VltGrilleHoraire, DesPlacesSansDureeNeDivisentRien) {
  // A sequence of one minute in four places: places of 0 minutes.
  TypeValeursGrille V;
  TParametresGrille::ValeursParDefautGrille(V);
  V.PlacesParSequence = 4;
  V.DureeSequence = cMinute;
  Grille().Initialiser(V);
  ASSERT_EQ(Grille().MinutesParPlace(), 0);
  EXPECT_EQ(PlaceDuJourDeHeure(17.0 / 24, 8.0 / 24, 46000 + 9.0 / 24), 0);
  EXPECT_FALSE(Completer());
}

TEST_F(VltGrilleHoraire, CompletionDesHoraires) {
  LibellesReguliers();
  const TDateTime D3 = Debut(3), D6 = Debut(6);
  // Starts 3 to 5 equal and hidden: 4 and 5 spread between start(3) and start(6); an unset end
  // takes the start plus a place; every change through the service.
  DansTransaction(FBase, [&] {
    Libelles().SetHeureLibelleHoraire(H_Debut, 4, D3);
    Libelles().SetHeureLibelleHoraire(H_Debut, 5, D3);
    Libelles().SetHeureLibelleHoraire(H_Fin, 7, 0);
  });
  EXPECT_FALSE(Completer());
  EXPECT_NEAR(Debut(4), D3 + (D6 - D3) / 3, 1e-9);
  EXPECT_NEAR(Debut(5), D3 + 2 * (D6 - D3) / 3, 1e-9);
  EXPECT_NEAR(Fin(7), Debut(8), 1e-9);
  EXPECT_NEAR(Debut(PJ), Fin(PJ - 1), 1e-9);
  // Once complete, nothing more to change.
  const auto Horaires = [&] {
    std::vector<TDateTime> H;
    for (Integer P = 0; P <= PJ; ++P) H.insert(H.end(), {Debut(P), Fin(P)});
    return H;
  };
  const std::vector<TDateTime> Completes = Horaires();
  EXPECT_FALSE(Completer());
  EXPECT_EQ(Horaires(), Completes);
  // A shown equal start stops the walk there: it keeps its time and the inconsistency is answered;
  // the hidden one after it is spread from it.
  DansTransaction(FBase, [&] {
    Libelles().SetHeureLibelleHoraire(H_Debut, 4, D3);
    Libelles().SetHeureLibelleHoraire(H_Debut, 5, D3);
    Libelles().SetAfficherHeureLibelleHoraire(H_Debut, 4, Ecran, true);
  });
  test::TJournauxEssaiPublies Journaux;
  EXPECT_TRUE(Completer());
  EXPECT_EQ(std::count_if(Journaux->FEntrees.begin(), Journaux->FEntrees.end(),
                          [](const String& E) { return E.starts_with(u"Base|Information|Il existe une incohérence"); }),
            1);
  EXPECT_EQ(Debut(4), D3);
  EXPECT_NEAR(Debut(5), D3 + (D6 - D3) / 2, 1e-9);
}

TEST_F(VltGrilleHoraire, UnUnsetDebutDeJourneePrendLaSequenceSuivante) {
  LibellesReguliers();
  const Integer PPS = static_cast<Integer>(Grille().GetPlacesParSequence());
  const TDateTime L = (Grille().MinutesParSequence() / PPS) * cMinute;
  DansTransaction(FBase, [&] { Libelles().SetHeureLibelleHoraire(H_Debut, 0, 0); });
  Completer();
  EXPECT_NEAR(Debut(0), Debut(PPS) - PPS * L, 1e-9);
}

}  // namespace
}  // namespace qv
