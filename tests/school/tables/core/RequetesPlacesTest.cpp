// The year grid of places over a week of 20 places a day from Monday, Saturday and Sunday
// closed, Wednesday afternoon free, the school year from Tuesday 1 September 2026 to 30 June
// 2027 (D0 Monday 31 August), the places labelled every half hour from 08:00 and the afternoon
// from place 10; Monday 2 November is a public holiday.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

#include "core/base/Exception.h"

#include "core/base/DateHeure.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/core/Requetes_Places.h"

namespace qv {
namespace {

TDateTime DateP(Word A, Word M, Word J) { return EncodeDate(A, M, J); }
TDateTime HeureP(Word AHeure, Word AMinute, Word ASeconde = 0, Word AMs = 0) { return EncodeTime(AHeure, AMinute, ASeconde, AMs); }

// A grid from Monday, sequences of an hour.
TypeValeursGrille ValeursGrille(const TypeJoursOuvres& AOuverts, Cardinal APlacesParSequence, Cardinal ASequencesParJour) {
  TypeValeursGrille V;
  V.JoursOuvres = AOuverts;
  V.PremierJourSemaine = 2;
  V.PlacesParSequence = APlacesParSequence;
  V.SequencesParJour = ASequencesParJour;
  V.DureeSequence = 1.0 / 24;
  return V;
}

class RequetesPlaces : public testing::Test {
 protected:
  RequetesPlaces()
      : FAnnee(&FGrille), FLibelle(&FGrille),
        FPlaces([](TDateTime ADate) { return ADate == DateP(2026, 11, 2); }, &FGrille, &FAnnee, &FLibelle) {
    Grille({true, true, true, true, true, false, false});
    for (Cardinal J = 0; J < 7; ++J) {
      FGrille.SetJourLibre(Matin, J, false);
      FGrille.SetJourLibre(ApresMidi, J, J == 2);
    }
    FGrille.SetPlaceDemiJourneeAbsence(10);
    FAnnee.SetPremiereEtDerniereDate(true, DateP(2027, 6, 30), DateP(2026, 9, 1));
    FLibelle.InitialiserValeurs();
  }
  void Grille(const TypeJoursOuvres& AOuverts) { FGrille.Initialiser(ValeursGrille(AOuverts, 2, 10)); }
  // The first place of a date, plus a place of the day.
  Integer Place(TDateTime ADate, Integer APlaceDuJour = 0) const {
    return FPlaces.PremierePlaceDeDate(ADate) + APlaceDuJour;
  }

  TParametresGrille FGrille;
  TParametresAnnee FAnnee;
  TParametresLibelle FLibelle;
  TRequetesPlaces FPlaces;
};

TEST_F(RequetesPlaces, Conversions) {
  EXPECT_EQ(FAnnee.GetPremiereDateSemaine(), DateP(2026, 8, 31));
  EXPECT_EQ(FPlaces.DateDePlace(0), DateP(2026, 8, 31));
  EXPECT_EQ(FPlaces.PremierePlaceDeDate(DateP(2026, 8, 30)), -20);
  Integer Semaine = 0;
  bool Ouvert = true;
  // A Saturday place of the second week.
  EXPECT_EQ(FPlaces.PlaceEtSemaineDePlaceAnnuelle(140 + 5 * 20 + 3, Semaine, Ouvert), 100);
  EXPECT_EQ(Semaine, 2);
  EXPECT_FALSE(Ouvert);
  EXPECT_EQ(FPlaces.PlaceEtSemaineDePlaceAnnuelle(140 + 3 * 20 + 4, Semaine, Ouvert), 64);
  EXPECT_TRUE(Ouvert);
  EXPECT_EQ(FPlaces.PlaceSemaineDePlaceOuvree(45), 45);
  EXPECT_EQ(FPlaces.PlaceSemaineDePlaceOuvree(65), 65);
  EXPECT_EQ(FPlaces.PlaceAnnuelleDePlaceEtSemaine(65, 3), 65 + 2 * 140);
  EXPECT_EQ(FPlaces.DateDePlaceOuvreeEtSemaine(65, 3), DateP(2026, 9, 17));
  Integer Rang = 0;
  EXPECT_EQ(FPlaces.JourDePlaceOuvree(65, Rang), 3);
  EXPECT_EQ(Rang, 3);
  EXPECT_EQ(FPlaces.JourDePlaceOuvree(100, Rang), 5);  // no sixth open day: N for both
  EXPECT_EQ(Rang, 5);
  EXPECT_EQ(FPlaces.DateHeureDePlace(Place(DateP(2026, 9, 1), 3), false), DateP(2026, 9, 1) + HeureP(9, 30));
  EXPECT_EQ(FPlaces.DateHeureDePlace(Place(DateP(2026, 9, 1), 3), true), DateP(2026, 9, 1) + HeureP(10, 0));
  EXPECT_EQ(FPlaces.DebutDemiJourneeDePlace(Place(DateP(2026, 9, 1), 13)), Place(DateP(2026, 9, 1), 10));
  EXPECT_EQ(FPlaces.DebutDemiJourneeDePlace(Place(DateP(2026, 9, 1), 3)), Place(DateP(2026, 9, 1)));
  // Wednesday closed as well: the open place 65 (the fourth open day, Friday) is place 85.
  Grille({true, true, false, true, true, false, false});
  EXPECT_EQ(FPlaces.PlaceSemaineDePlaceOuvree(65), 85);
  EXPECT_EQ(FPlaces.PlaceOuvreeDePlaceSemaine(85, Ouvert), 65);
  EXPECT_TRUE(Ouvert);
  EXPECT_EQ(FPlaces.PlaceOuvreeDePlaceSemaine(45, Ouvert), 80);
  EXPECT_FALSE(Ouvert);
}

TEST_F(RequetesPlaces, JoursEtPlacesTravailles) {
  const Integer MercrediApresMidi = Place(DateP(2026, 9, 2), 12);
  EXPECT_TRUE(FPlaces.EstJourTravailleDePlace(MercrediApresMidi));
  EXPECT_TRUE(FPlaces.EstDemiJourneeLibre(MercrediApresMidi));
  EXPECT_FALSE(FPlaces.EstPlaceTravaillee(MercrediApresMidi));
  EXPECT_TRUE(FPlaces.EstPlaceTravaillee(Place(DateP(2026, 9, 2), 9)));
  EXPECT_TRUE(FPlaces.EstPlaceApresMidi(MercrediApresMidi));
  EXPECT_FALSE(FPlaces.EstPlaceDuJourApresMidi(9));
  struct TCas {
    TDateTime Date;
    bool AvecFeries, Travaillee;
  };
  const TCas Cas[] = {
      {DateP(2026, 8, 31), true, false},  // an open day before the year's first date
      {DateP(2026, 9, 1), true, true},    {DateP(2027, 6, 30), true, true},
      {DateP(2027, 7, 1), true, false},   // after its last date
      {DateP(2026, 9, 5), true, false},   // a Saturday
      {DateP(2026, 11, 2), true, false},  {DateP(2026, 11, 2), false, true},  // the holiday
  };
  for (const TCas& C : Cas) EXPECT_EQ(FPlaces.EstDateTravaillee(C.AvecFeries, C.Date), C.Travaillee) << C.Date;
  // Before the year no half-day is free.
  EXPECT_FALSE(FPlaces.EstDemiJourneeLibre(Place(DateP(2027, 7, 7), 12)));
}

TEST_F(RequetesPlaces, PlacesTravailleesVoisines) {
  struct TCas {
    const char* Nom;
    Integer Depart;
    bool Suivante, ParDemiJournee;
    Integer Attendue;
  };
  const TCas Cas[] = {
      {"Friday to Monday", Place(DateP(2026, 9, 4), 19), true, false, Place(DateP(2026, 9, 7))},
      {"Friday to Tuesday over the holiday", Place(DateP(2026, 10, 30), 19), true, false, Place(DateP(2026, 11, 3))},
      {"Wednesday morning to Thursday by half-days", Place(DateP(2026, 9, 2), 9), true, true, Place(DateP(2026, 9, 3))},
      {"Wednesday morning to its afternoon by days", Place(DateP(2026, 9, 2), 9), true, false, Place(DateP(2026, 9, 2), 10)},
      {"Monday back to Friday", Place(DateP(2026, 9, 7)), false, false, Place(DateP(2026, 9, 4), 19)},
      {"Thursday back to Wednesday's morning by half-days", Place(DateP(2026, 9, 3)), false, true, Place(DateP(2026, 9, 2), 9)},
      {"from long before the year to its first day", -100000, true, false, Place(DateP(2026, 9, 1))},
      {"from long after the year back to its last day", 1000000, false, false, Place(DateP(2027, 6, 30), 19)},
  };
  for (const TCas& C : Cas) {
    const Integer Obtenue = C.Suivante ? FPlaces.PlaceTravailleeSuivante(C.Depart, C.ParDemiJournee)
                                       : FPlaces.PlaceTravailleePrecedente(C.Depart, C.ParDemiJournee);
    EXPECT_EQ(Obtenue, C.Attendue) << C.Nom;
  }
  EXPECT_EQ(FPlaces.PlaceTravailleeOuSuivante(Place(DateP(2026, 9, 5), 4)), Place(DateP(2026, 9, 7)));
  EXPECT_EQ(FPlaces.PlaceTravailleeOuPrecedente(Place(DateP(2026, 9, 5), 4)), Place(DateP(2026, 9, 4), 19));
  EXPECT_EQ(FPlaces.PlaceTravailleeOuSuivante(Place(DateP(2026, 9, 4), 4)), Place(DateP(2026, 9, 4), 4));
}

TEST_F(RequetesPlaces, HeuresEtDecalages) {
  struct TCas {
    TDateTime Heure;
    Integer Place;
  };
  const TCas Cas[] = {{HeureP(7, 0), 0}, {HeureP(8, 0), 0}, {HeureP(9, 15, 0, 600), 2}, {HeureP(9, 29, 59, 999), 2}, {HeureP(9, 30), 3},
                      {HeureP(17, 59), 19}, {HeureP(18, 0), 19}, {HeureP(22, 0), 19}};
  for (const TCas& C : Cas) EXPECT_EQ(FPlaces.PlaceDuJourDeHeure(C.Heure), C.Place) << C.Heure;
  EXPECT_EQ(FPlaces.PlaceDeDateHeure(DateP(2026, 9, 1) + HeureP(9, 45)), Place(DateP(2026, 9, 1), 3));
  const Integer Lundi = Place(DateP(2026, 9, 7));
  EXPECT_EQ(FPlaces.DecalerPlaceDansJour(Lundi + 19, 5, 0), Lundi + 20);
  EXPECT_EQ(FPlaces.DecalerPlaceDansJour(Lundi + 3, 5, 0), Lundi + 8);
  EXPECT_EQ(FPlaces.DecalerPlaceDansJour(Lundi, -5, 2), Lundi - 2);
  EXPECT_EQ(FPlaces.DecalerPlaceDansJour(Lundi + 7, -5, 2), Lundi + 2);
  EXPECT_EQ(FPlaces.DecalerPlaceDansJour(0, -5, 2), 0);  // never below the year grid's first place
}

TEST_F(RequetesPlaces, SemainesFeriees) {
  TypeDomaine Semaines;
  Semaines.InclureIntervalle(9, 11);
  TypeDomaine Attendues;
  Attendues.Inclure(10);
  EXPECT_EQ(FPlaces.SemainesFerieesDePlace(3, Semaines), Attendues);
  EXPECT_EQ(FPlaces.SemainesFerieesDePlace(23, Semaines), DomaineVide);
  EXPECT_EQ(FPlaces.SemainesFerieesDePlace(3, DomaineVide), DomaineVide);
}

TEST(RequetesPlacesSansGrille, RienNeDivise) {
  TParametresGrille Grille;
  TParametresAnnee Annee(&Grille);
  TParametresLibelle Libelle(&Grille);
  const TRequetesPlaces Places(nullptr, &Grille, &Annee, &Libelle);
  Integer Semaine = 0, PlaceSemaine = 0;
  bool Ouvert = true;
  EXPECT_EQ(Places.PlaceEtSemaineDePlaceAnnuelle(45, Semaine, Ouvert), 0);
  EXPECT_EQ(Places.SemaineDePlace(45, PlaceSemaine), 0);
  EXPECT_EQ(Places.PlaceSemaineDePlaceOuvree(45), 0);
  EXPECT_EQ(Places.PlaceDuJourDeHeure(HeureP(9, 0)), 0);
  EXPECT_EQ(Places.DecalerPlaceDansJour(45, 3, 0), 0);
  EXPECT_FALSE(Places.EstPlaceTravaillee(45));
  EXPECT_EQ(Places.PlaceTravailleeSuivante(45, true), 45);
}

// A grid of 100 000 000 places a day (10 000 sequences of 10 000 places, Monday to Friday open):
// a week holds 700 000 000 places and the first place of the fourth week, 2 100 000 000, is
// still a place number. What passes the range of place numbers is refused rather than wrapped
// round: the fifth week, a day 22 days away from D0, the last place of the day 21 days after it, a
// move past the last place number, the school year's places.
TEST(RequetesPlacesGrandeGrille, CeQuiDepasseLesNumerosDePlaceEstRefuse) {
  TParametresGrille Grille;
  Grille.Initialiser(ValeursGrille({true, true, true, true, true, false, false}, 10000, 10000));
  TParametresAnnee Annee(&Grille);
  Annee.SetPremiereEtDerniereDate(true, DateP(2027, 6, 30), DateP(2026, 9, 1));
  TParametresLibelle Libelle(&Grille);
  const TRequetesPlaces Places(nullptr, &Grille, &Annee, &Libelle);
  const TDateTime D0 = Annee.GetPremiereDateSemaine();
  constexpr Integer Max = std::numeric_limits<Integer>::max();
  const struct {
    const char* Nom;
    std::function<Integer()> Calcul;
    std::optional<Integer> Attendu;  // none: refused
  } Cas[] = {
      {"4e semaine", [&] { return Places.PlaceAnnuelleDePlaceEtSemaine(0, 4); }, 2100000000},
      {"5e semaine", [&] { return Places.PlaceAnnuelleDePlaceEtSemaine(0, 5); }, std::nullopt},
      {"55e semaine", [&] { return Places.PlaceAnnuelleDePlaceEtSemaine(0, 55); }, std::nullopt},
      {"date en 4e semaine", [&] { return Integer(Places.DateDePlaceOuvreeEtSemaine(0, 4) - D0); }, 21},
      {"date en 5e semaine", [&] { return Integer(Places.DateDePlaceOuvreeEtSemaine(0, 5) - D0); }, std::nullopt},
      {"D0 + 21", [&] { return Places.PremierePlaceDeDate(D0 + 21); }, 2100000000},
      {"D0 + 22", [&] { return Places.PremierePlaceDeDate(D0 + 22); }, std::nullopt},
      {"D0 - 22", [&] { return Places.PremierePlaceDeDate(D0 - 22); }, std::nullopt},
      {"D0 + 21 a 23 h", [&] { return Places.PlaceDeDateHeure(D0 + 21 + HeureP(23, 0)).value_or(0); }, std::nullopt},
      {"decalage", [&] { return Places.DecalerPlaceDansJour(Max, Max, 0); }, std::nullopt},
      {"place suivante", [&] { return Places.PlaceTravailleeSuivante(0, false); }, std::nullopt},
  };
  for (const auto& C : Cas) {
    if (C.Attendu)
      EXPECT_EQ(C.Calcul(), *C.Attendu) << C.Nom;
    else
      EXPECT_THROW(C.Calcul(), ERangeError) << C.Nom;
  }
}

// Around the first and the last place number, the moves to worked places refuse instead of
// wrapping round.
TEST_F(RequetesPlaces, LesDeplacementsAuxBornesDesNumerosSontRefuses) {
  EXPECT_THROW(FPlaces.PlaceTravailleeSuivante(std::numeric_limits<Integer>::max(), false), ERangeError);
  EXPECT_THROW(FPlaces.PlaceTravailleePrecedente(std::numeric_limits<Integer>::min(), true), ERangeError);
  EXPECT_EQ(FPlaces.PlaceTravailleeSuivante(-1000, false), Place(DateP(2026, 9, 1)));
}

}  // namespace
}  // namespace qv
