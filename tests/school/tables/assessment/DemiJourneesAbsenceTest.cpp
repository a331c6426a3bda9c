// The half-day counts of students' absences and the exemptions they take off, on a small grid:
// eight places a day from 8:00 (an hour each), the afternoon from place 4, Monday to Friday
// open, no half-day free, Wednesday 16 September 2026 a holiday. Week 1 starts on Monday 31
// August 2026 (place 0); Monday 7 September is place 56, Friday 11 place 88, Monday 14 place 112.
#include "../timetable/AideCalendrier.h"
#include "../timetable/AideRelationsCours.h"

#include "core/base/DateHeure.h"
#include "school/tables/life/Requetes_AbsenceEleve.h"
#include "school/tables/life/Requetes_Dispense.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

constexpr Cardinal cLundi7 = 56, cMardi8 = 64, cMercredi9 = 72, cVendredi11 = 88, cLundi14 = 112, cMardi15 = 120,
                   cJeudi17 = 136;

class DemiJourneesAbsence : public TAideRelationsCours {
 protected:
  DemiJourneesAbsence() {
    TypeValeursGrille V;
    V.JoursOuvres = {true, true, true, true, true, false, false};
    V.PremierJourSemaine = 2;
    V.PlacesParSequence = 1;
    V.SequencesParJour = 8;
    V.DureeSequence = 1.0 / 24;
    FGrille.Initialiser(V);
    FGrille.SetPlaceDemiJourneeAbsence(4);
    for (Cardinal H = 0; H < 2; ++H)
      for (Cardinal J = 0; J < 7; ++J) FGrille.SetJourLibre(H, J, false);  // no free half-day
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, Date(2027, 6, 30), Date(2026, 9, 1));
    FBase->Parametres<TParametresLibelle>()->InitialiserValeurs();
    TypeJourFerie LFerie{};
    LFerie.DateDebut = LFerie.DateFin = Date(2026, 9, 16);
    FBase->Table<TXiJourFerie>()->Creer(LFerie);
    FParametres.SetDemiJourneeBruteBulletin(false);
    FEleve = Article(*test::TableEleves(*FBase), 41, [](TypeEleve& E) { E.Nom = u"ALICE"; });
    F6A = UneClasse(21, u"6A");
    TypeRelationRessourceEleve L{};
    L.Ident = 1;
    L.GenreRessource = TypeGenreRessource::Classe;
    L.NumeroRessource = F6A;
    L.NumeroEleve = FEleve;
    L.DateDebut = Date(2026, 9, 1);
    L.DateFin = Date(2027, 6, 30);
    EXPECT_NE(FBase->Table<TXiRelationRessourceEleve>()->CreerArticleSansControle(L), 0u);
  }
  ~DemiJourneesAbsence() override { DefinirHorloge(nullptr); }

  Cardinal Absence(Cardinal ADebut, Cardinal AFin, Cardinal AMotif = 0) {
    TypeAbsenceEleve A;
    FAbsences.InitialiserContenu(A);
    A.NumeroEleve = FEleve;
    A.PlaceDebut = ADebut;
    A.PlaceFin = AFin;
    A.NumeroMotif = AMotif;
    return FAbsences.Creer(A);
  }
  // A placed course of the class at an open place of the week, in the subject.
  Cardinal CoursDe6A(Cardinal AMatiere, Cardinal APlace, Cardinal ADuree,
                     TypeEtatCours AEtat = TypeEtatCours::Pose) {
    const Cardinal C = Cours(APlace, ADuree);
    TypeCours L = FCours.Lire(C);
    L.Etat = AEtat;
    L.NumeroMatiere = AMatiere;
    FCours.ModifierArticleSansControle(C, L);
    Relier(C, TypeGenreRessource::Classe, F6A);
    return C;
  }
  Cardinal Dispense(Cardinal AMatiere, TDateTime ADebut, TDateTime AFin) {
    TypeDispense D;
    FDispenses.InitialiserContenu(D);
    D.NumeroEleve = FEleve;
    D.NumeroMatiere = AMatiere;
    D.DateDebut = ADebut;
    D.DateFin = AFin;
    return FDispenses.Creer(D);
  }
  void Horloge(TDateTime AMaintenant) {
    DefinirHorloge([AMaintenant] { return AMaintenant; });
  }

  TParametresGrille& FGrille = *FBase->Parametres<TParametresGrille>();
  TParametresAbsenceEleve& FParametres = *FBase->Parametres<TParametresAbsenceEleve>();
  TXiAbsenceEleve& FAbsences = *FBase->Table<TXiAbsenceEleve>();
  TXiMotifAbsenceEleve& FMotifs = *FBase->Table<TXiMotifAbsenceEleve>();
  TXiDispense& FDispenses = *FBase->Table<TXiDispense>();
  TRequetesAbsenceEleve& FRequetes = *FBase->Requetes<TRequetesAbsenceEleve>();
  TRequetesDispense& FRequetesDispense = *FBase->Requetes<TRequetesDispense>();
  Cardinal FEleve = 0, F6A = 0;
};

struct TCasDemiJournees {
  const char* Nom;
  Cardinal Debut, Fin;
  Integer Brutes, Calculees;
};

// Whole days, half-days, parts of half-days, a weekend and a holiday crossed.
TEST_F(DemiJourneesAbsence, DemiJourneesBrutesEtCalculees) {
  const TCasDemiJournees LCas[] = {
      {"a whole Monday", cLundi7, cLundi7 + 7, 2, 200},
      {"Monday afternoon", cLundi7 + 4, cLundi7 + 7, 1, 100},
      {"the first half of Monday morning", cLundi7, cLundi7 + 1, 1, 50},
      {"across noon", cLundi7 + 2, cLundi7 + 5, 2, 100},
      {"Monday 3 to Tuesday 2: three half-days touched, two covered", cLundi7 + 3, cMardi8 + 2, 3, 200},
      {"Friday 2 to Monday 1 over the weekend", cVendredi11 + 2, cLundi14 + 1, 3, 200},
      {"Tuesday to Thursday over the holiday", cMardi15, cJeudi17 + 7, 4, 400},
      {"on the holiday only", cMardi15 + 8, cMardi15 + 15, 0, 0},
      {"on the weekend only", cVendredi11 + 8, cVendredi11 + 23, 0, 0},
      {"a closed Saturday to a worked Monday morning", cVendredi11 + 8, cLundi14 + 3, 1, 100},
  };
  for (const TCasDemiJournees& C : LCas) {
    const Cardinal A = Absence(C.Debut, C.Fin);
    EXPECT_EQ(FRequetes.GetNombreDemiJourneesBrutes(A), C.Brutes) << C.Nom;
    EXPECT_EQ(FRequetes.GetDemiJourneesCalculees(A), C.Calculees) << C.Nom;
    FAbsences.Supprimer(A);
  }
  // Bounds cut the run; a table of free half-days leaves Monday morning out.
  const Cardinal A = Absence(cLundi7, cMardi8 + 7);
  EXPECT_EQ(FRequetes.GetNombreDemiJourneesBrutes(A, cMardi8, TRequetesAbsenceEleve::cPlaceFinAnnee), 2);
  EXPECT_EQ(FRequetes.GetDemiJourneesCalculees(A, 0, cLundi7 + 5), 150);
  TypeDemiJoursLibres LLibres{};
  LLibres[0][0] = true;
  EXPECT_EQ(FRequetes.GetNombreDemiJourneesBrutes(A, LLibres), 3);
  EXPECT_EQ(FRequetes.GetDemiJourneesCalculees(A, LLibres), 300);
  EXPECT_EQ(FRequetes.GetNombreDemiJourneesBrutes(0), 0);
  EXPECT_EQ(FRequetes.GetDemiJourneesCalculees(0), 0);
}

// A grid whose afternoon (or morning) has no place counts a whole day as one half-day, whole.
TEST_F(DemiJourneesAbsence, DemiJourneeSansPlace) {
  const Cardinal A = Absence(cLundi7, cLundi7 + 7), B = Absence(cMardi8 + 2, cMardi8 + 5);
  for (const Cardinal PDJ : {0u, 8u}) {
    FGrille.SetPlaceDemiJourneeAbsence(PDJ);
    EXPECT_EQ(FRequetes.GetNombreDemiJourneesBrutes(A), 1) << PDJ;
    EXPECT_EQ(FRequetes.GetDemiJourneesCalculees(A), 100) << PDJ;
    EXPECT_EQ(FRequetes.GetDemiJourneesCalculees(B), 50) << PDJ;
  }
}

// The report card's duration: raw or calculated as the parameters say, 0 for an exemption's
// reason.
TEST_F(DemiJourneesAbsence, DureeSurAnnee) {
  const Cardinal A = Absence(cLundi7 + 3, cMardi8 + 2);
  EXPECT_EQ(FRequetes.GetDureeAbsenceSurAnnee(A), 200);
  FParametres.SetDemiJourneeBruteBulletin(true);
  EXPECT_EQ(FRequetes.GetDureeAbsenceSurAnnee(A), 300);
  TypeMotifAbsenceEleve M;
  FMotifs.InitialiserContenu(M);
  M.Libelle = u"EXAMEN";
  M.Dispense = true;
  const Cardinal LDispense = FMotifs.Creer(M);
  EXPECT_EQ(FRequetes.GetDureeAbsenceSurAnnee(Absence(cLundi14, cMardi15 + 7, LDispense)), 0);
  EXPECT_EQ(FRequetes.GetDureeAbsenceSurAnnee(0), 0);
}

// An open absence ends at the last worked place at or before the clock's present.
TEST_F(DemiJourneesAbsence, AbsenceOuverte) {
  const Cardinal A = Absence(cMardi8, TXiAbsenceEleve::cPlaceFinOuverte);
  Horloge(Date(2026, 9, 9) + 10.5 / 24);  // Wednesday, 10:30: place 2 of the day
  EXPECT_EQ(FRequetes.GetPlaceFinEffective(A), cMercredi9 + 2);
  EXPECT_EQ(FRequetes.GetNombreDemiJourneesBrutes(A), 3);
  EXPECT_EQ(FRequetes.GetDemiJourneesCalculees(A), 275);
  Horloge(Date(2026, 9, 12) + 10.0 / 24);  // Saturday: back to Friday's last place
  EXPECT_EQ(FRequetes.GetPlaceFinEffective(A), cVendredi11 + 7);
  EXPECT_EQ(FRequetes.GetNombreDemiJourneesBrutes(A), 8);
  Horloge(Date(2026, 9, 7) + 9.0 / 24);  // before it starts
  EXPECT_EQ(FRequetes.GetNombreDemiJourneesBrutes(A), 0);
  EXPECT_EQ(FRequetes.GetDemiJourneesCalculees(A), 0);
  EXPECT_EQ(FRequetes.GetPlaceFinEffective(Absence(cLundi7, 70)), 70u);
  EXPECT_EQ(FRequetes.GetPlaceFinEffective(0), 0u);
}

// With courses asked, a half-day counts only with a course the student is not exempted from.
TEST_F(DemiJourneesAbsence, DemiJourneesAvecCours) {
  FParametres.SetPriseEnCompteCoursCalculDansDJ(true);
  CoursDe6A(FMaths, 0, 2);     // Monday morning
  CoursDe6A(FFrancais, 5, 2);  // Monday afternoon
  CoursDe6A(FFrancais, 10, 2);  // Tuesday morning
  const Cardinal A = Absence(cLundi7, cMardi8 + 7);
  EXPECT_EQ(FRequetes.GetNombreDemiJourneesBrutes(A), 3);
  EXPECT_EQ(FRequetes.GetDemiJourneesCalculees(A), 300);
  Dispense(FMaths, Date(2026, 9, 1), Date(2026, 9, 30));
  bool M = true, AM = false;
  FRequetes.GetCoursDansDemiJournees(FEleve, Date(2026, 9, 7), M, AM);
  EXPECT_FALSE(M);
  EXPECT_TRUE(AM);
  EXPECT_EQ(FRequetes.GetNombreDemiJourneesBrutes(A), 2);
  // A course from the morning into the afternoon holds both.
  CoursDe6A(FFrancais, 8 + 3, 2);
  FRequetes.GetCoursDansDemiJournees(FEleve, Date(2026, 9, 8), M, AM);
  EXPECT_TRUE(M && AM);
}

// The calculated count takes off the places of the courses he is exempted from, inside the
// absence only; a cancelled week takes nothing off.
TEST_F(DemiJourneesAbsence, PlacesDispenseesOtees) {
  const Cardinal LLundi = CoursDe6A(FMaths, 0, 2), LMardi = CoursDe6A(FMaths, 8, 2);
  CoursDe6A(FFrancais, 2, 2);
  const Cardinal A = Absence(cLundi7, cLundi7 + 7);
  const Cardinal D = Dispense(FMaths, Date(2026, 9, 7), Date(2026, 9, 8));
  EXPECT_EQ(FRequetes.GetNombreDemiJourneesBrutes(A), 2);
  EXPECT_EQ(FRequetes.GetDemiJourneesCalculees(A), 150);  // Tuesday's exempted course not taken off
  TypeDureeDispense R;
  FRequetesDispense.CompterPlacesDispensees(D, R, Date(2026, 9, 1), Date(2026, 9, 30));
  EXPECT_EQ(R.NombrePlaces, 4u);
  EXPECT_EQ(R.NombrePlacesMatin, 4u);
  // A window from Monday's afternoon leaves Monday's morning course out.
  FRequetesDispense.GetPlacesDispenseesDEleve(FEleve, R, Date(2026, 9, 7) + 13.0 / 24, Date(2026, 9, 30));
  EXPECT_EQ(R.NombrePlaces, 2u);
  EXPECT_EQ(R.Debut, Date(2026, 9, 7) + 13.0 / 24);
  // Monday's course cancelled in week 2.
  TypeAnnulationCours LAnnulation{};
  LAnnulation.NumeroCours = LLundi;
  LAnnulation.GenreCauseAnnulation = cacManuelle;
  LAnnulation.DomaineAnnulation = Semaines(2, 2);
  FBase->Table<TXiAnnulationCours>()->Creer(LAnnulation);
  EXPECT_EQ(FRequetes.GetDemiJourneesCalculees(A), 200);
  FRequetesDispense.CompterPlacesDispensees(D, R, Date(2026, 9, 1), Date(2026, 9, 30));
  EXPECT_EQ(R.NombrePlaces, 2u);
  (void)LMardi;
}

// Whether the student is exempted from a course: on the exemption's days only, placed courses
// only.
TEST_F(DemiJourneesAbsence, DispenseDUnCours) {
  const Cardinal LLundi = CoursDe6A(FMaths, 0, 2), LNonPose = CoursDe6A(FMaths, 2, 2, TypeEtatCours::APoser),
                 LFrancais = CoursDe6A(FFrancais, 4, 2);
  const Cardinal D = Dispense(FMaths, Date(2026, 9, 7), Date(2026, 9, 14));
  struct TCas {
    Cardinal Cours;
    TDateTime Date;
    bool Dispense;
  };
  const TCas LCas[] = {
      {LLundi, Date(2026, 9, 7), true},   {LLundi, Date(2026, 9, 14), true}, {LLundi, Date(2026, 9, 15), false},
      {LLundi, Date(2026, 9, 4), false},  {LNonPose, Date(2026, 9, 7), false}, {LFrancais, Date(2026, 9, 7), false},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(FRequetesDispense.EstDispenseDuCoursALaDate(FEleve, C.Cours, C.Date), C.Dispense)
        << C.Cours << " " << C.Date;
  EXPECT_EQ(FRequetesDispense.GetDispenseDuCoursSemaine(FEleve, LLundi, 2), D);
  EXPECT_EQ(FRequetesDispense.GetDispenseDuCoursSemaine(FEleve, LLundi, 3), D);
  EXPECT_EQ(FRequetesDispense.GetDispenseDuCoursSemaine(FEleve, LLundi, 4), 0u);
  EXPECT_TRUE(FRequetesDispense.EstDispenseDuCoursSemaine(FEleve, LLundi, 2));
  EXPECT_FALSE(FRequetesDispense.EstDispenseDuCoursSemaine(FEleve, LFrancais, 2));
  EXPECT_FALSE(FRequetesDispense.EstDispenseDuCoursSemaine(FEleve, 0, 2));
}

// Two absences follow each other over closed days and free half-days only.
TEST_F(DemiJourneesAbsence, AbsencesContinues) {
  const auto A = [&](Cardinal ADebut, Cardinal AFin, Cardinal AMotif = 0) {
    TypeAbsenceEleve L{};
    L.NumeroEleve = FEleve;
    L.PlaceDebut = ADebut;
    L.PlaceFin = AFin;
    L.NumeroMotif = AMotif;
    return L;
  };
  EXPECT_TRUE(FRequetes.SontAbsencesContinues(A(cLundi7, cLundi7 + 3), A(cLundi7 + 4, cLundi7 + 7)));
  EXPECT_TRUE(FRequetes.SontAbsencesContinues(A(cVendredi11, cVendredi11 + 7), A(cLundi14, cLundi14 + 7)));
  EXPECT_FALSE(FRequetes.SontAbsencesContinues(A(cVendredi11, cVendredi11 + 7), A(cLundi14, cLundi14 + 7, 3)));
  EXPECT_FALSE(FRequetes.SontAbsencesContinues(A(cVendredi11, cVendredi11 + 6), A(cLundi14, cLundi14 + 7)));
  // Tuesday to Thursday: continuous only when the whole Wednesday is free.
  const TypeAbsenceEleve LMardi = A(cMardi8, cMardi8 + 7), LJeudi = A(cMardi8 + 16, cMardi8 + 23);
  FGrille.SetJourLibre(1, 2, true);
  EXPECT_FALSE(FRequetes.SontAbsencesContinues(LMardi, LJeudi));
  FGrille.SetJourLibre(0, 2, true);
  EXPECT_TRUE(FRequetes.SontAbsencesContinues(LMardi, LJeudi));
}

}  // namespace
}  // namespace qv
