// The half-board control of a date and until when a meal absence may change, under a fixed
// clock: lunch until the afternoon's first place, dinner until the day's end, never after the
// year, a locked meal never; one control per date; the meal absences' lookups, one absence per
// student and date; whether a student takes a meal on a date.
#include <gtest/gtest.h>

#include "../timetable/AideCalendrier.h"

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "school/tables/life/Requetes_AbsenceRepas.h"
#include "school/tables/people/Requetes_RegimeEleve.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_ControleDemiPension.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

class ControleDemiPension : public testing::Test {
 protected:
  ControleDemiPension() {
    PreparerAnnee(*FBase);  // 20 places a day from 8:00, Monday to Friday, 2026-09-01 to 2027-06-30
    FBase->Parametres<TParametresGrille>()->SetPlaceDemiJourneeAbsence(10);  // the afternoon from 13:00
    FBase->Parametres<TParametresLibelle>()->InitialiserValeurs();
    FAncienne = DefinirHorloge([this] { return FMaintenant; });
  }
  ~ControleDemiPension() override { DefinirHorloge(FAncienne); }
  Cardinal Controle(TDateTime ADate, bool AMidiVerrouille, Cardinal AInscritsSoir = 0) {
    TypeControleDemiPension C{};
    C.Date = ADate;
    C.Verrouille[RepasMidi] = AMidiVerrouille;
    C.NombreInscrits[RepasSoir] = AInscritsSoir;
    return FControles.Creer(C);
  }

  Cardinal Eleve(Cardinal AIdent, Cardinal ARegime = 0, const TypeRegimeHebdomadaire& ASemaine = {}) {
    TypeEleve E{};
    E.Ident = AIdent;
    E.Nom = u"E" + IntToStr(Integer(AIdent));
    E.ScolariteActive.NumeroRegimeEleve = ARegime;
    E.RegimeHebdomadaire = ASemaine;
    return test::TableEleves(*FBase)->CreerArticleSansControle(E);
  }
  Cardinal AbsenceRepas(Cardinal AEleve, TDateTime ADate, TypeSetEtatAbsenceRepas AMidi, TypeSetEtatAbsenceRepas ASoir) {
    TypeAbsenceRepas A{};
    A.NumeroEleve = AEleve;
    A.DateRepas = ADate;
    A.GenreAbsenceRepas[RepasMidi] = AMidi;
    A.GenreAbsenceRepas[RepasSoir] = ASoir;
    return FBase->Table<TXiAbsenceRepas>()->Creer(A);
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiControleDemiPension& FControles = *FBase->Table<TXiControleDemiPension>();
  TRequetesAbsenceRepas& FRequetes = *FBase->Requetes<TRequetesAbsenceRepas>();
  TDateTime FMaintenant = 0;
  THorloge FAncienne;
};

TEST_F(ControleDemiPension, UnControleParDateEtSesRepas) {
  const TDateTime Jour = Date(2026, 9, 15);
  Cardinal N = 1;
  EXPECT_FALSE(FControles.EstRepasVerrouille(RepasMidi, Jour));
  EXPECT_FALSE(FControles.EstRepasSaisi(RepasSoir, N, Jour));
  EXPECT_EQ(N, 0u);
  const Cardinal C = Controle(Jour, true, 12);
  EXPECT_ANY_THROW(Controle(Jour, false));
  EXPECT_EQ(FControles.GetNumeroControle(Jour), C);
  EXPECT_TRUE(FControles.EstRepasVerrouille(RepasMidi, Jour));
  EXPECT_FALSE(FControles.EstRepasVerrouille(RepasSoir, Jour));
  EXPECT_TRUE(FControles.EstRepasSaisi(RepasSoir, N, Jour));
  EXPECT_EQ(N, C);
  EXPECT_FALSE(FControles.EstRepasSaisi(RepasMidi, N, Jour));
}

TEST_F(ControleDemiPension, UneAbsenceDeRepasChangeJusquALHeureDuRepas) {
  const TDateTime Jour = Date(2026, 9, 15);
  struct TCas {
    const char* Nom;
    TDateTime Maintenant, Date;
    TypeGenreRepasEleve Repas;
    bool Modifiable;
  };
  const TCas Cas[] = {
      {"lunch before the afternoon", Jour + EncodeTime(13, 0, 0, 0), Jour, RepasMidi, true},
      {"lunch in the afternoon", Jour + EncodeTime(13, 30, 0, 0), Jour, RepasMidi, false},
      {"dinner at the day's last place", Jour + EncodeTime(17, 59, 0, 0), Jour, RepasSoir, true},
      {"dinner the next morning", Jour + 1 + EncodeTime(9, 0, 0, 0), Jour, RepasSoir, false},
      {"a later date", Jour + EncodeTime(15, 0, 0, 0), Jour + 3, RepasMidi, true},
      {"after the year", Jour, Date(2027, 7, 1), RepasSoir, false},
      {"before the year", Jour, Date(2026, 8, 20), RepasMidi, true},
      {"the clock before the year", Date(2026, 8, 20), Jour, RepasSoir, false},
  };
  for (const TCas& C : Cas) {
    FMaintenant = C.Maintenant;
    EXPECT_EQ(FRequetes.EstAbsenceRepasModifiable(C.Repas, C.Date), C.Modifiable) << C.Nom;
  }
  // A locked meal never changes, before the year as during it.
  Controle(Jour, true);
  Controle(Date(2026, 8, 20), true);
  FMaintenant = Jour + EncodeTime(9, 0, 0, 0);
  EXPECT_FALSE(FRequetes.EstAbsenceRepasModifiable(RepasMidi, Jour));
  EXPECT_TRUE(FRequetes.EstAbsenceRepasModifiable(RepasSoir, Jour));
  EXPECT_FALSE(FRequetes.EstAbsenceRepasModifiable(RepasMidi, Date(2026, 8, 20)));
  EXPECT_TRUE(FRequetes.GetListeAbsencesRepasPrevuesModifiables(1, RepasMidi, Jour).empty());
}

// The regimes the students' current schooling uses, ascending and once each; 0 first only when
// asked and some student has none; a regime no student has is never listed.
TEST_F(ControleDemiPension, LesRegimesUtilisesAvecZeroDAbord) {
  auto& Regimes = *FBase->Table<TXiRegimeEleve>();
  auto Regime = [&](Cardinal AIdent, const char16_t* ALibelle) {
    TypeRegimeEleve R{};
    R.Ident = AIdent;
    R.LibelleCourt = R.LibelleLong = ALibelle;
    return Regimes.CreerArticleSansControle(R);
  };
  const Cardinal Externe = Regime(1, u"EXT"), DemiPension = Regime(2, u"DP");
  Regime(3, u"INT");
  auto& Requetes = *FBase->Requetes<TRequetesRegimeEleve>();
  Eleve(1, DemiPension);
  Eleve(2, Externe);
  Eleve(3, DemiPension);
  EXPECT_EQ(Requetes.GetListeRegimesUtilises(true), (TCardinalDynArray{Externe, DemiPension}));
  Eleve(4, 0);
  EXPECT_EQ(Requetes.GetListeRegimesUtilises(true), (TCardinalDynArray{0, Externe, DemiPension}));
  EXPECT_EQ(Requetes.GetListeRegimesUtilises(false), (TCardinalDynArray{Externe, DemiPension}));
}

// One article per student and date carries both meals; the planned ones from a date leave out the
// day before and those only missed; validated by its dinner alone; a missing article is neither.
TEST_F(ControleDemiPension, LesAbsencesDeRepasDUnEleve) {
  const TDateTime Jour = Date(2026, 9, 15);
  auto& Absences = *FBase->Table<TXiAbsenceRepas>();
  const Cardinal E = Eleve(1), Autre = Eleve(2);
  const Cardinal Veille = AbsenceRepas(E, Jour - 1, {EAR_Prevue}, {});
  const Cardinal DuJour = AbsenceRepas(E, Jour, {EAR_Prevue}, {EAR_Prevue, EAR_Validee});
  const Cardinal Effective = AbsenceRepas(E, Jour + 1, {EAR_Effective}, {EAR_Effective});
  const Cardinal Soir = AbsenceRepas(E, Jour + 2, {}, {EAR_Prevue});
  AbsenceRepas(Autre, Jour, {EAR_Prevue}, {EAR_Prevue});
  EXPECT_ANY_THROW(AbsenceRepas(E, Jour, {}, {EAR_Effective}));
  EXPECT_ANY_THROW(AbsenceRepas(99, Jour, {EAR_Prevue}, {}));  // no such student
  EXPECT_EQ(Absences.GetNumeroAbsenceRepas(E, Jour), DuJour);
  EXPECT_EQ(Absences.GetListeAbsencesRepasDEleve(E), (TCardinalDynArray{Veille, DuJour, Effective, Soir}));
  EXPECT_EQ(Absences.GetListeAbsencesRepasPrevuesDepuis(E, Jour), (TCardinalDynArray{DuJour, Soir}));
  EXPECT_EQ(Absences.GetListeAbsencesRepasPrevuesDeGenreDepuis(E, RepasMidi, Jour), (TCardinalDynArray{DuJour}));
  EXPECT_EQ(Absences.GetListeAbsencesRepasPrevuesDeGenreDepuis(E, RepasSoir, Jour), (TCardinalDynArray{DuJour, Soir}));
  EXPECT_TRUE(Absences.GetListeAbsencesRepasPrevuesDeGenreDepuis(E, static_cast<TypeGenreRepasEleve>(2), Jour).empty());
  EXPECT_TRUE(Absences.EstAbsenceRepasPrevue(E, RepasMidi, Jour));
  EXPECT_FALSE(Absences.EstAbsenceRepasPrevue(E, RepasMidi, Jour + 2));
  EXPECT_FALSE(Absences.EstAbsenceRepasPrevue(E, RepasSoir, Jour + 3));
  EXPECT_TRUE(Absences.EstAbsenceRepasValidee(DuJour));
  EXPECT_FALSE(Absences.EstAbsenceRepasValidee(Soir));
  EXPECT_TRUE(Absences.EstPrevueSoir(Soir));
  EXPECT_FALSE(Absences.EstPrevueMidi(Soir));
  for (const Cardinal Manquant : {0u, 999u}) {
    EXPECT_FALSE(Absences.EstAbsenceRepasValidee(Manquant));
    EXPECT_FALSE(Absences.EstPrevueMidi(Manquant) || Absences.EstPrevueSoir(Manquant));
  }
}

// A student takes a meal on a date when his current regime includes it and his weekly regime
// includes it on that date's grid day (the grid's week starts on Monday).
TEST_F(ControleDemiPension, UnEleveMangeSelonSonRegimeEtSonJour) {
  TypeRegimeEleve R{};
  R.Ident = 1;
  R.LibelleCourt = R.LibelleLong = u"DP";
  R.GenreRegime = {RepasMidi};
  const Cardinal DemiPension = FBase->Table<TXiRegimeEleve>()->CreerArticleSansControle(R);
  TypeRegimeHebdomadaire Semaine;
  for (Integer J = 0; J < 7; ++J) Semaine[static_cast<TypeJourGrille>(J)] = {RepasMidi, RepasSoir};
  Semaine[static_cast<TypeJourGrille>(2)] = {};  // no meal on Wednesdays
  const Cardinal E = Eleve(1, DemiPension, Semaine), SansRegime = Eleve(2, 0, Semaine),
                 RegimeManquant = Eleve(3, 77, Semaine);
  const TDateTime Mardi = Date(2026, 9, 15), Mercredi = Mardi + 1;
  auto& Requetes = *FBase->Requetes<TRequetesRegimeEleve>();
  struct TCas {
    const char* Nom;
    Cardinal Eleve;
    TypeGenreRepasEleve Repas;
    TDateTime Date;
    bool Mange;
  };
  const TCas Cas[] = {
      {"lunch on Tuesday", E, RepasMidi, Mardi, true},
      {"lunch on Wednesday", E, RepasMidi, Mercredi, false},
      {"dinner outside the regime", E, RepasSoir, Mardi, false},
      {"no regime", SansRegime, RepasMidi, Mardi, false},
      {"a missing regime", RegimeManquant, RepasMidi, Mardi, false},
      {"no such student", 999, RepasMidi, Mardi, false},
  };
  for (const TCas& C : Cas) EXPECT_EQ(Requetes.EleveMangeAuRepas(C.Eleve, C.Repas, C.Date), C.Mange) << C.Nom;
}

}  // namespace
}  // namespace qv
