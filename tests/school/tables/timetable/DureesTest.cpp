// Durations per resource and subject, the duration texts in both display modes, the conversions
// to grid places and the rounding of a duration to whole time steps.
#include "school/tables/timetable/Type_MatiereDuree.h"
#include "school/tables/timetable/UtilitaireDor_Duree.h"

#include "core/base/Unicode.h"
#include "core/objets/Times.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

namespace qv {
namespace {

TypeDuree Heures(Double A) { return TypeDuree::Creer(A / 24.0); }
TypeDuree Minutes(Integer A) { return TypeDuree::CreerDepuisUnites(1440, A); }

TEST(MatiereDuree, SommesParRessourceEtMatiere) {
  TListeMatiereDureeParRessource L;
  L.AjouterUneMatiereAUneRessource(7, 3, Heures(1));
  L.AjouterUneMatiereAUneRessource(7, 3, Minutes(30));
  L.AjouterUneMatiereAUneRessource(7, 4, Heures(2));
  EXPECT_EQ(L.DureePourLaRessourceEtLaMatiere(7, 3), Minutes(90));
  EXPECT_EQ(L.DureePourLaRessource(7), Minutes(210));
  EXPECT_EQ(L.MatiereMaxDureeDeRessource(7), 4u);
  EXPECT_EQ(L.DureePourLaRessourceEtLaMatiere(7, 9), TypeDuree{});
  EXPECT_EQ(L.DureePourLaRessource(8), TypeDuree{});
  EXPECT_TRUE(L.NumerosMatieresDeRessource(8).empty());
  EXPECT_EQ(L.NumerosRessource(), TCardinalDynArray{7});
  // Absent, or only zero durations: no subject.
  EXPECT_EQ(L.MatiereMaxDureeDeRessource(8), 0u);
  L.AjouterUneMatiereAUneRessource(9, 5, TypeDuree{});
  EXPECT_EQ(L.MatiereMaxDureeDeRessource(9), 0u);
  L.Vider();
  EXPECT_TRUE(L.NumerosRessource().empty());
}

TEST(OutilDuree, PlacesEtMinutes) {
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlaces(Heures(3), TypeDuree{}), 2147483647);
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlaces(Heures(3.5), Heures(1)), 3);
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlacesSH(Minutes(45), 2), 2);  // 1.5 rounded half up
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlacesSH(Minutes(75), 2), 3);  // 2.5 rounded half up
  EXPECT_EQ(TOutilDuree::NombrePlacesSHEnDuree(3, 2), Minutes(90));
  EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(u"n'importe quoi"), 0);
  EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(TOutilDuree::DureeMinutesEnChaine(95)), 95);
}

TEST(OutilDuree, TextesSelonLeModeDAffichage) {
  const String H(1, TCustomTime::Reglages().FLettreHeure);
  const String Sep(1, TCustomTime::Reglages().FSeparateurCentiemes);
  EXPECT_EQ(TOutilDuree::ModeAffichageDurees(), 0);
  EXPECT_EQ(TOutilDuree::DureeMinutesEnChaine(90), u"1" + H + u"30");
  TOutilDuree::SetModeAffichageDureesPourTest(1);
  EXPECT_EQ(TOutilDuree::DureeMinutesEnChaine(90), u"1" + Sep + u"50");
  EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(u"1" + Sep + u"50"), 90);
  EXPECT_EQ(TOutilDuree::DureeMinutesEnChaineHeuresEtMinutes(90), u"1" + H + u"30");
  TOutilDuree::SetModeAffichageDureesPourTest(0);

  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(Minutes(90)), u"1" + Sep + u"5");
  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(Heures(2)), u"2");
  EXPECT_EQ(TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(TypeDuree::Creer(std::numeric_limits<Double>::quiet_NaN())), u"");
}

TEST(OutilDuree, FormateursLiberesALaFinalisation) {
  const TCustomFormateurDuree* Avant = &TOutilDuree::FormateurDebogage();
  EXPECT_EQ(&TOutilDuree::FormateurDebogage(), Avant);
  TClasseFinalisable::FinaliserTout();
  // Made again on the next use, and the finalisation asked again.
  EXPECT_EQ(TOutilDuree::DureeEnChaineDebug(TypeDuree{}), u"0");
}

void FinaliserRien() {}

// The finalisation handler is registered by the first holder made; the formatters, made after
// it, are freed by it at exit after the statics made since have been destroyed. A process that
// wrote a duration ends cleanly all the same. The child starts afresh, so that no earlier test
// has made the formatters.
TEST(OutilDureeDeathTest, UnProcessusQuiAEcritUneDureeSeTermineNormalement) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TClasseFinalisable::DemanderFinalisation(&FinaliserRien);
        std::fprintf(stderr, "[%s]\n", StringVersUtf8(TOutilDuree::DureeMinutesEnChaine(90)).c_str());
        std::exit(0);
      },
      testing::ExitedWithCode(0), "\\[1.30\\]");
}

TEST(OutilDuree, ArrondiSelonPasHoraire) {
  constexpr auto Defaut = ArrondisSelonPasHoraire({asph_Defaut});
  constexpr auto Exces = ArrondisSelonPasHoraire({asph_Exces});
  constexpr auto Inferieur = ArrondisSelonPasHoraire({asph_ExcesSiInferieurPasHoraire});
  constexpr auto Prevision = ArrondisSelonPasHoraire({asph_Defaut, asph_ExcesSiInferieurPasHoraire});
  constexpr auto PlusProche = ArrondisSelonPasHoraire({asph_PlusProche});
  struct Cas {
    Double Pas;  // steps of the duration
    TypeArrondisSelonPasHoraire Arrondis;
    Cardinal Attendu;
  };
  const Cas LCas[] = {
      {3, Defaut, 3},         {3, Exces, 3},        {3, Prevision, 3},   {3, 0, 3},
      {2.5, Defaut, 2},       {2.5, Exces, 3},      {2.5, PlusProche, 2}, {2.5, 0, 2},  // halves to even
      {3.5, PlusProche, 4},   {2.4, Inferieur, 2},  {2.6, Inferieur, 3},
      {0.5, Defaut, 0},       {0.5, Prevision, 1},  {0.5, Inferieur, 1}, {0.5, Exces, 1},
      {0.5, PlusProche, 0},   {0, Prevision, 0},
  };
  const TypeDuree Pas = Minutes(55);
  for (const Cas& C : LCas) {
    SCOPED_TRACE(testing::Message() << C.Pas << " pas, arrondis " << int(C.Arrondis));
    EXPECT_EQ(TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(Pas * C.Pas, Pas, C.Arrondis), C.Attendu);
    EXPECT_EQ(TOutilDuree::DureeArrondieSelonPasHoraire(Pas * C.Pas, Pas, C.Arrondis), Pas * C.Attendu);
  }
  EXPECT_EQ(TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(Heures(2), TypeDuree{}, Prevision), 0u);
  // 3 places of 30 minutes are 1.5 places of an hour: down to 1.
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(3, Minutes(30), Heures(1), Prevision), 1);
}

}  // namespace
}  // namespace qv
