// The school year's parameters and the holidays reader: the defaults from a holidays file, the
// weeks of the year, the reader's year and hemisphere rules, unreadable and malformed input.
#include "school/tables/parameters/ParametresDor_Annee.h"

#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/UtilitaireDor_VacancesScolaires.h"
#include "tables/DictionnaireParametres.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {
namespace {

// A date at midnight, so that subtracting two of them gives whole days and adding an integer moves
// by days.
TDateTime D(Word AAnnee, Word AMois, Word AJour) { return EncodeDate(AAnnee, AMois, AJour); }

// Zone A: the years 2025-2026 and 2026-2027 (the second one 300 days long); zone B: two
// holidays only; Corse: one year, after its summer two holidays whose dates are not written
// YYYY-MM-DD; Calédonie (southern, calendar years): 2026 and 2027.
constexpr const char* cVacances = R"(<?xml version="1.0" encoding="UTF-8"?>
<calendrier>
  <zone libelle="A">
    <vacances debut="2025-07-05" fin="2025-09-01"/>
    <vacances debut="2025-10-18" fin="2025-11-03"/>
    <vacances debut="2025-12-20" fin="2026-01-05"/>
    <vacances debut="2026-02-07" fin="2026-02-23"/>
    <vacances debut="2026-04-04" fin="2026-04-20"/>
    <vacances debut="2026-07-04" fin="2026-09-01"/>
    <vacances debut="2026-10-17" fin="2026-11-02"/>
    <vacances debut="2026-12-19" fin="2027-01-04"/>
    <vacances debut="2027-06-28" fin="2027-09-01"/>
  </zone>
  <zone libelle="B">
    <vacances debut="2026-07-04" fin="2026-09-01"/>
    <vacances debut="2027-06-28" fin="2027-09-01"/>
  </zone>
  <zone libelle="Corse">
    <vacances debut="2026-07-04" fin="2026-09-03"/>
    <vacances debut="2026-07-04" fin="2026/09/01"/>
    <vacances debut="2026-7-4" fin="2026-09-02"/>
    <vacances debut="2026-10-17" fin="2026-11-02"/>
    <vacances debut="2026-12-19" fin="2027-01-04"/>
    <vacances debut="2027-06-28" fin="2027-09-01"/>
  </zone>
  <zone libelle="Calédonie">
    <vacances debut="2025-12-19" fin="2026-02-16"/>
    <vacances debut="2026-04-11" fin="2026-04-27"/>
    <vacances debut="2026-06-20" fin="2026-07-06"/>
    <vacances debut="2026-12-18" fin="2027-02-15"/>
    <vacances debut="2027-04-10" fin="2027-04-26"/>
    <vacances debut="2027-12-17" fin="2028-02-14"/>
  </zone>
</calendrier>
)";

// A holidays folder, the clock on 10 March 2026 and the French edition; everything restored.
class ParametresAnnee : public testing::Test {
 protected:
  // Fixes what the defaults depend on: the current time, the folder searched for holidays and the
  // grid. The previous clock is kept because TearDown has to put it back. No holidays file exists
  // yet, so a test that writes none runs the missing-file case.
  void SetUp() override {
    FHorlogePrecedente = DefinirHorloge([] { return EncodeDateTime(2026, 3, 10, 14, 0, 0, 0); });
    TRecuperateurDatesAnneeScolaireZone::DefinirRepertoire(FDossier.Texte());
    FGrille.InitialiserValeurs();
  }
  // The clock, the holidays folder and the country are set outside this object and would carry
  // over into the next test. The country is reset here even though only some tests change it.
  void TearDown() override {
    DefinirHorloge(FHorlogePrecedente);
    TRecuperateurDatesAnneeScolaireZone::DefinirRepertoire(String());
    SetPaysCourantPourEssai(0);
  }
  void EcrireVacances(const std::string& AContenu) { FDossier.Ecrire("vacances.xml", AContenu); }
  // The defaults are worked out in InitialiserValeurs, so the holidays file and the country must
  // be in place before this call. The result is given the address of FGrille and should not
  // outlive the fixture.
  std::unique_ptr<TParametresAnnee> Annee() {
    auto A = std::make_unique<TParametresAnnee>(&FGrille);
    A->InitialiserValeurs();
    return A;
  }

  DossierTemporaire FDossier;
  TParametresGrille FGrille;
  THorloge FHorlogePrecedente;
};

TEST_F(ParametresAnnee, LesDefautsPrennentLAnneeDeLaZoneA) {
  EcrireVacances(cVacances);
  const auto A = Annee();
  // The clock stands in March 2026, inside the 2025-2026 year, yet the defaults take the following
  // one. It starts on the day the summer holidays of 2026 end and finishes on the day those of
  // 2027 begin.
  EXPECT_EQ(A->GetPremiereDate(), D(2026, 9, 1));
  EXPECT_EQ(A->GetDerniereDate(), D(2027, 6, 28));
  EXPECT_EQ(A->GetPremiereDateSemaine(), D(2026, 8, 31)) << "the Monday of a Tuesday start";
  EXPECT_EQ(A->GetDerniereDateSemaine(), D(2027, 7, 4)) << "the Sunday ending its week";
  // From Monday 31 August 2026 to Sunday 4 July 2027 there are 308 days, both ends included, which
  // is 44 weeks.
  EXPECT_EQ(A->GetDomaineAnnee().DerniereSemaine(), 44);
  EXPECT_EQ(A->GetDomaineAnnee().NombreSemaines(), 44);
  // A figure of its own, not the 44 calendar weeks of the domain.
  EXPECT_EQ(A->GetNombreSemaines(), 36u);
  EXPECT_EQ(A->GetAnneeScolaire(), u"2026-2027");
  // Without other settings the marking period covers the whole year.
  EXPECT_EQ(A->GetDateNotationDebut(), D(2026, 9, 1));
  EXPECT_EQ(A->GetDateNotationFin(), D(2027, 6, 28));
  EXPECT_EQ(A->GetCouleurFrequence(2, 1), 3718890);
  EXPECT_EQ(A->GetCouleurFrequence(2, 2), 16763289);
  EXPECT_EQ(A->GetCouleurFrequence(2, 3), 0);
  EXPECT_EQ(A->GetCouleurFrequence(2, 4), 0);
  EXPECT_TRUE(A->GetFrequenceActive(2));
  for (TypeFrequencePlace F : {H, QZ1, QZ2}) EXPECT_TRUE(A->GetDomaineFrequence(F).EstVide());
}

// 1 September 2026 to 28 June 2027 is 300 days: quarters of 75, halves of 150.
TEST_F(ParametresAnnee, UneAnneeDe300JoursFinitSesPeriodesA75_150_300Et150_300) {
  EcrireVacances(cVacances);
  const auto A = Annee();
  const TDateTime Debut = A->GetPremiereDate();
  // An assertion that stops the test, as every expected date below is counted from a 300-day year.
  ASSERT_EQ(A->GetDerniereDate() - Debut, 300);
  // The first two terms last one quarter each and the third takes the remaining two, from day 150
  // to day 300. The continuous period ends with the year.
  const std::pair<TypePeriodeNotationOfficielle, Integer> Attendus[] = {
      {PremierTrimestre, 75}, {SecondTrimestre, 150}, {TroisiemeTrimestre, 300},
      {PremierSemestre, 150}, {SecondSemestre, 300},  {PeriodeContinue, 300}};
  for (const auto& [Periode, Jours] : Attendus)
    EXPECT_EQ(A->GetDateFinPeriodeNotationOfficielle(Periode), Debut + Jours) << static_cast<int>(Periode);
}

// Zone A with two holidays only is no holidays: 1 September 2026 (a Tuesday) moves to the grid's
// first day, Monday 7 September, and the last date with it.
TEST_F(ParametresAnnee, DeuxVacancesSeulementDonnentLePremierSeptembreAuPremierJourDeLaGrille) {
  // Both labels are 11 characters long, quotes included. The full zone A becomes an unknown zone
  // X, and the two holidays of B are then read as zone A.
  std::string Contenu = cVacances;
  Contenu.replace(Contenu.find("libelle=\"A\""), 11, "libelle=\"X\"");
  Contenu.replace(Contenu.find("libelle=\"B\""), 11, "libelle=\"A\"");
  EcrireVacances(Contenu);
  const auto A = Annee();
  EXPECT_EQ(A->GetPremiereDate(), D(2026, 9, 7));
  // 363 days after a Monday is the Sunday that ends the 52nd week: 52 x 7 - 1.
  EXPECT_EQ(A->GetDerniereDate(), D(2026, 9, 7) + 363);
  EXPECT_EQ(A->GetPremiereDateSemaine(), D(2026, 9, 7));
  EXPECT_EQ(A->GetDomaineAnnee().NombreSemaines(), 52);
}

// Another country's edition reads no holidays; a missing file gives none and no journal line.
TEST_F(ParametresAnnee, HorsDeFranceOuSansFichierLePremierSeptembre) {
  // Set up before the first reading so that a journal line from any of them would be seen.
  test::TJournauxEssaiPublies Journaux;
  EXPECT_EQ(Annee()->GetPremiereDate(), D(2026, 9, 7));
  EcrireVacances(cVacances);
  // The file now exists and would give 1 September; the unchanged 7 September shows that it is not
  // used for this country.
  SetPaysCourantPourEssai(1);
  EXPECT_EQ(Annee()->GetPremiereDate(), D(2026, 9, 7));
  EXPECT_EQ(Annee()->GetNombreSemaines(), 33u) << "Italy's number of weeks";
  EXPECT_TRUE(Journaux->FEntrees.empty());
}

// Two bad files are tried: one whose elements are never closed and one that is empty. An empty
// file counts as unreadable, unlike a missing one, and leaves a line in the journal.
TEST_F(ParametresAnnee, UnFichierIllisibleNeDonneAucuneVacanceEtUneLigneDeJournal) {
  test::TJournauxEssaiPublies Journaux;
  for (const std::string& Contenu : {std::string("<calendrier><zone libelle=\"A\">"), std::string()}) {
    // Cleared for each content, since the Annee call at the end of the previous round reads the
    // bad file too and could leave lines of its own.
    Journaux->FEntrees.clear();
    EcrireVacances(Contenu);
    const TRecuperateurDatesAnneeScolaireZone R(ZoneA, D(2026, 9, 1), D(2027, 8, 30));
    EXPECT_FALSE(R.LesVacancesScolairesSontDefinies());
    // Stops the test if there is no entry, because the next line reads the first one.
    ASSERT_EQ(Journaux->FEntrees.size(), 1u);
    EXPECT_NE(Journaux->FEntrees[0].find(u"vacances.xml"), String::npos);
    EXPECT_EQ(Annee()->GetPremiereDate(), D(2026, 9, 7));
  }
}

// Y, the year counted from: the departure date's, the previous one when the limit is after 0
// and not after 1 August of it; for the calendar-year zones the next one when the departure is
// nearer to the next 1 January. The hemisphere is the first holiday's; dates not written
// YYYY-MM-DD skip their holiday.
TEST_F(ParametresAnnee, LAnneeEtLHemisphereDuRecuperateur) {
  EcrireVacances(cVacances);
  // A Limite of 0 means no limit, and a Debut and Fin of 0 mean that no school year is expected.
  struct TCas {
    const char* Nom;
    TypeZoneDeVacances Zone;
    TDateTime Depart, Limite;
    TDateTime Debut, Fin;  // of the school year; 0 for none
  };
  // With the same departure in zone A, a limit of 1 August 2026 gives the year ending in July
  // 2026, and 2 August the year after it. The same 1 August limit leaves Calédonie in 2026. For
  // Corse, the skipped holidays would have ended on 1 or 2 September; the start of 3 September
  // comes from the valid one.
  const TCas Cas[] = {
      {"A, Y 2026", ZoneA, D(2026, 9, 1), D(2027, 8, 30), D(2026, 9, 1), D(2027, 6, 28)},
      {"A, limit on 1 August: Y 2025", ZoneA, D(2026, 6, 15), D(2026, 8, 1), D(2025, 9, 1), D(2026, 7, 4)},
      {"A, limit on 2 August: Y 2026", ZoneA, D(2026, 6, 15), D(2026, 8, 2), D(2026, 9, 1), D(2027, 6, 28)},
      {"A, no limit: Y 2026", ZoneA, D(2026, 6, 15), 0, D(2026, 9, 1), D(2027, 6, 28)},
      {"B, two holidays only", ZoneB, D(2026, 9, 1), D(2027, 8, 30), 0, 0},
      {"C, no such zone", ZoneC, D(2026, 9, 1), D(2027, 8, 30), 0, 0},
      {"Corse, malformed dates skipped", ZoneCorse, D(2026, 9, 1), D(2027, 8, 30), D(2026, 9, 3), D(2027, 6, 28)},
      {"Calédonie, March: Y 2026", ZoneCaledonie, D(2026, 3, 1), D(2026, 8, 1), D(2026, 2, 16), D(2026, 12, 18)},
      {"Calédonie, November: Y 2027", ZoneCaledonie, D(2026, 11, 20), 0, D(2027, 2, 15), D(2027, 12, 17)},
      {"Calédonie, 2 July (182 days since, 183 to go): Y 2026", ZoneCaledonie, D(2026, 7, 2), 0, D(2026, 2, 16),
       D(2026, 12, 18)},
      {"Calédonie, 3 July (183 days since, 182 to go): Y 2027", ZoneCaledonie, D(2026, 7, 3), 0, D(2027, 2, 15), D(2027, 12, 17)},
      {"no zone", ZoneNulle, D(2026, 9, 1), D(2027, 8, 30), 0, 0},
  };
  for (const TCas& C : Cas) {
    const TRecuperateurDatesAnneeScolaireZone R(C.Zone, C.Depart, C.Limite);
    EXPECT_EQ(R.GetDateDebutAnneeScolaire(), C.Debut) << C.Nom;
    EXPECT_EQ(R.GetDateFinAnneeScolaire(), C.Fin) << C.Nom;
    // Holidays count as defined exactly when a school year was found, so the expected start tells
    // both.
    EXPECT_EQ(R.LesVacancesScolairesSontDefinies(), C.Debut != 0) << C.Nom;
  }
}

// The school base's year works on the base's grid, and an emptied base takes the defaults.
TEST_F(ParametresAnnee, LaBaseScolaireDonneSaGrilleALAnnee) {
  EcrireVacances(cVacances);
  std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(0);
  TParametresAnnee* A = Base->Parametres<TParametresAnnee>();
  ASSERT_NE(A, nullptr);
  // The year must share the base's own grid object, not hold an equal one; the fixture's FGrille
  // plays no part here.
  EXPECT_EQ(A->GetGrille(), Base->Parametres<TParametresGrille>());
  // Emptying the base works the defaults out again, so the file has to be there by this point.
  Base->ApresVidage();
  EXPECT_EQ(A->GetPremiereDate(), D(2026, 9, 1));
  EXPECT_EQ(A->GetDerniereDate(), D(2027, 6, 28));
  EXPECT_EQ(Base->Parametres<TParametresNotation>()->GetNotationParDefaut(), Trimestrielle);
}

TEST_F(ParametresAnnee, UnDebutUnMercrediDonneLeLundiDAvant) {
  const auto A = Annee();
  // The last date is passed before the first one. Both are of the same type, so swapping them
  // would compile.
  A->SetPremiereEtDerniereDate(false, D(2027, 6, 30), D(2026, 9, 2));
  EXPECT_EQ(A->GetPremiereDate(), D(2026, 9, 2));
  EXPECT_EQ(A->GetPremiereDateSemaine(), D(2026, 8, 31));
  Boolean DansAnnee = false;
  // 31 August comes before the first date but belongs to its week, so it is in week 1 and inside
  // the year. The day before gives week 0 and false.
  EXPECT_EQ(A->NumeroSemaineDeDate(D(2026, 8, 31), DansAnnee), 1);
  EXPECT_TRUE(DansAnnee);
  EXPECT_EQ(A->NumeroSemaineDeDate(D(2026, 8, 30), DansAnnee), 0);
  EXPECT_FALSE(DansAnnee);
}

TEST_F(ParametresAnnee, QuatreCentsJoursSontCoupesA52Semaines) {
  const auto A = Annee();
  // 400 days is more than 52 weeks, so the last date is brought back to day 363. As the start is a
  // Monday, that day is a Sunday and also closes the last week.
  A->SetPremiereEtDerniereDate(false, D(2026, 8, 31) + 400, D(2026, 8, 31));
  EXPECT_EQ(A->GetDerniereDate(), D(2026, 8, 31) + 363);
  EXPECT_EQ(A->GetDerniereDateSemaine(), D(2026, 8, 31) + 363);
  EXPECT_EQ(A->GetDomaineAnnee(), DomaineAnneeComplete);
}

TEST_F(ParametresAnnee, UneDateApresLAnneeDonneLaDerniereSemaineSansEtreDansLAnnee) {
  const auto A = Annee();
  A->SetPremiereEtDerniereDate(false, D(2027, 6, 30), D(2026, 8, 31));
  ASSERT_EQ(A->GetDerniereDateSemaine(), D(2027, 7, 4));
  Boolean DansAnnee = false;
  // 0.75 is 18:00: the time of day does not push the last Sunday into another week.
  EXPECT_EQ(A->NumeroSemaineDeDate(D(2027, 7, 4) + 0.75, DansAnnee), 44) << "its last day, evening";
  EXPECT_TRUE(DansAnnee);
  // Set to true so that the false read below must have been written by the call. The week is 44 in
  // both cases; only this flag tells a date beyond the year from one in its last week.
  DansAnnee = true;
  EXPECT_EQ(A->NumeroSemaineDeDate(D(2027, 9, 1), DansAnnee), 44);
  EXPECT_FALSE(DansAnnee);
}

TEST_F(ParametresAnnee, DatesDeDomaineEtDomaineDeDates) {
  const auto A = Annee();
  A->SetPremiereEtDerniereDate(false, D(2027, 6, 30), D(2026, 9, 2));
  TDateTime Debut = 0, Fin = 0;
  // An empty domain has no weeks to give dates, and both results are the last date of the year.
  A->DatesDeDomaine(DomaineVide, Debut, Fin);
  EXPECT_EQ(Debut, D(2027, 6, 30));
  EXPECT_EQ(Fin, D(2027, 6, 30));
  // The 52 weeks reach past both ends of this year, so the result is cut to its first and last
  // dates.
  A->DatesDeDomaine(DomaineAnneeComplete, Debut, Fin);
  EXPECT_EQ(Debut, D(2026, 9, 2)) << "raised to the first date";
  EXPECT_EQ(Fin, D(2027, 6, 30)) << "lowered to the last date";
  TypeDomaine Semaines;
  // Week 1 starts on Monday 31 August, so weeks 2 and 3 run from 7 to 20 September.
  Semaines.InclureIntervalle(2, 3);
  A->DatesDeDomaine(Semaines, Debut, Fin);
  EXPECT_EQ(Debut, D(2026, 9, 7));
  EXPECT_EQ(Fin, D(2026, 9, 20));
  TypeDomaine Relu;
  // The later date is passed first; the result is the domain the two dates came from.
  A->DomaineDeDates(Relu, D(2026, 9, 20), D(2026, 9, 7));
  EXPECT_EQ(Relu, Semaines);
  // A date of 0 stands for today. Dates outside the year are brought to its nearest end, as the
  // 2028 one below shows.
  EXPECT_EQ(A->DateDansAnnee(0), D(2026, 9, 2)) << "the clock's day, 10 March 2026, raised";
  EXPECT_EQ(A->DateDansAnnee(D(2027, 1, 5)), D(2027, 1, 5));
  EXPECT_EQ(A->DateDansAnnee(D(2028, 1, 5)), D(2027, 6, 30));
}

TEST_F(ParametresAnnee, FrequencesEtGenresDePeriode) {
  EXPECT_EQ(GenrePeriodeDeFrequence(QZ1), SemaineA);
  EXPECT_EQ(GenrePeriodeDeFrequence(QZ2), SemaineB);
  EXPECT_EQ(GenrePeriodeDeFrequence(H), SemaineAB);
  EXPECT_EQ(FrequenceDeGenrePeriode(SemaineA), QZ1);
  EXPECT_EQ(FrequenceDeGenrePeriode(SemaineB), QZ2);
  EXPECT_EQ(FrequenceDeGenrePeriode(SemaineAB), H);
  // Two kinds of week lead to H, SemaineAB and SemaineQ, so going to a frequency and back does not
  // always return the same kind.
  EXPECT_EQ(FrequenceDeGenrePeriode(SemaineQ), H);
}

// Indices from a caller or a replayed command are checked before anything is stored.
TEST_F(ParametresAnnee, LesIndicesHorsBornesLeventERangeErrorSansRienStocker) {
  const auto A = Annee();
  // Kept to show after the refused calls that the stored values did not move.
  const auto Avant = std::tuple(A->GetCouleurFrequence(2, 1), A->GetFrequenceActive(2));
  // The calls below try both sides of the ranges: a first index of 1 or 3 is refused where 2 is
  // accepted, and a second index must lie from 1 to 4, so 0 and 5 fail.
  EXPECT_THROW(A->SetCouleurFrequence(1, 1, 5), ERangeError);
  EXPECT_THROW(A->SetCouleurFrequence(2, 0, 5), ERangeError);
  EXPECT_THROW(A->SetCouleurFrequence(2, 5, 5), ERangeError);
  EXPECT_THROW(A->SetFrequenceActive(3, false), ERangeError);
  // The cast builds a value past the three frequencies, as a wrong number from a caller would; the
  // next line does the same with 6 for the six periods.
  EXPECT_THROW(A->SetDomaineFrequence(static_cast<TypeFrequencePlace>(3), DomaineAnneeComplete), ERangeError);
  EXPECT_THROW(A->SetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(6), 1), ERangeError);
  EXPECT_THROW(A->GetCouleurFrequence(2, 5), ERangeError);
  EXPECT_EQ(std::tuple(A->GetCouleurFrequence(2, 1), A->GetFrequenceActive(2)), Avant);

  // Builds the named parameters of a command and replays it on A, so the checks are also met on
  // the path that does not go through the setters.
  const auto Rejouer = [&](Integer AOperation, std::initializer_list<std::pair<const char16_t*, TRef<ICustomParametre>>> AP) {
    TDictionnaireParametres P;
    for (const auto& [Nom, Parametre] : AP) P.Ajouter(Nom, Parametre);
    A->Rejouer(AOperation, P);
  };
  // 256 would become 0 if it were cut to a byte.
  EXPECT_THROW(Rejouer(TParametresAnnee::cOperationDomaineFrequence,
                       {{u"FP", TParametresBase::CreerParametreCardinal(256, u"FP")},
                        {u"DM", TParametresBase::CreerParametreDomaine(DomaineAnneeComplete, u"DM")}}),
               ERangeError);
  // The replayed 6 is refused like the one given to the setter: the periods are numbered from 0 to
  // 5.
  EXPECT_THROW(Rejouer(TParametresAnnee::cOperationDateFinPeriodeNotationOfficielle,
                       {{u"PER", TParametresBase::CreerParametreCardinal(6, u"PER")},
                        {u"DATE", TParametresBase::CreerParametreDateTime(1, u"DATE")}}),
               ERangeError);
  // Still empty, as InitialiserValeurs left it: the refused command did not store its full-year
  // domain under H.
  EXPECT_TRUE(A->GetDomaineFrequence(H).EstVide());
  // 1 is the date that the refused calls carried, so finding it in the first or the last period
  // would mean that one of them had stored it.
  for (TypePeriodeNotationOfficielle P : {PremierTrimestre, PeriodeContinue})
    EXPECT_NE(A->GetDateFinPeriodeNotationOfficielle(P), 1);
}

}  // namespace
}  // namespace qv
