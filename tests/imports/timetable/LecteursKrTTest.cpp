// The readers of the product's calendar, classes, groups, teachers and absences, over tiny tables
// written by the dBASE writer and read through the driver's traversal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "imports/timetable/LecteursCalendrierKrT.h"
#include "imports/timetable/exchange/DBase2Veltrac.h"
#include "imports/timetable/LecteursClassesKrT.h"
#include "imports/timetable/LecteursProfesseursKrT.h"
#include "imports/timetable/LecteursReferencesKrT.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/Requetes_EtablissementBase.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "tests/imports/timetable/AideImportKrT.h"
#include "tests/imports/timetable/TablesDBaseKrTEssai.h"

namespace qv {
namespace test {
namespace {

// Reads a whole table into a vector through its own traversal. The record R is reused for each
// read and push_back copies it, so the rows returned no longer depend on the traversal. The tests
// then index these rows by position, which holds as long as the traversal gives records back in
// the order the readers added them.
template <class T>
std::vector<typename T::TEnregistrement> Lignes(const T& ATable) {
  std::vector<typename T::TEnregistrement> L;
  TypeParcoursXi Parcours;
  ATable.InitialiserParcours(Parcours);
  typename T::TEnregistrement R;
  while (ATable.SuivantEtLire(Parcours, R)) L.push_back(R);
  return L;
}

// Plain, case-sensitive substring test. Callers pass field names with their quotation marks so
// that a column name must appear as a quoted field and not merely inside another word of the
// message.
bool Contient(const String& ATexte, const String& AMorceau) { return ATexte.find(AMorceau) != String::npos; }

// Fixture for tests that run a reader against a real base. It adds an open reading to the import
// context prepared by ImportKrTEssai and clears the global EtatCalendrierKrT on both sides of each
// test, since the readers take the week offset and the grid from it and a value left behind would
// shift the next test's weeks.
class LecteursKrT : public ImportKrTEssai {
 protected:
  void SetUp() override {
    ImportKrTEssai::SetUp();
    FContexte->Genre = cGenreImportRecuperationKRT;
    // The reading is built on *FContexte, so the base SetUp must have run first, and the import
    // kind is set before it so that the context is complete when the reading opens.
    FLecture = std::make_unique<TLectureKrTEnCours>(*FContexte);
    EtatCalendrierKrT.RAZ();
  }
  void TearDown() override {
    EtatCalendrierKrT.RAZ();
    // The reading refers to the context of the base fixture, so it is closed before the base
    // TearDown. Left to the member's own destruction, it would end after that teardown.
    FLecture.reset();
    ImportKrTEssai::TearDown();
  }
  // The reader's fault: its message.
  String Refus(TTableKrTEssai& ATable, TypeActionLecteurKrT AAction) {
    // A reader's refusal is the ELectureKrT exception. Any other exception passes through and
    // googletest reports it as a failure of the test. When nothing is thrown, the failure is
    // recorded and an empty text returned, so the caller goes on and its checks on the message
    // fail as well.
    try {
      ATable.Lire(AAction);
    } catch (const ELectureKrT& E) {
      return E.Message();
    }
    ADD_FAILURE() << "no refusal";
    return {};
  }
  std::unique_ptr<TLectureKrTEnCours> FLecture;
};

// ---- calendar, grid and periods ----

TEST(CalendrierKrT, SemainesImporteesSelonLEcartDesDebuts) {
  const TDateTime Base = DateKrTEssai(u"20260831");
  // The offset is the gap in days divided by 7 and truncated, and the imported range is weeks 1 to
  // 52 shifted by it and cut back to the year. A gap of 21 gives 3, hence weeks 4 to 52; a gap of
  // -35 gives -5, hence weeks 1 to 47. A gap of -4 must give 0: rounding down would give -1 and
  // lose week 52. When nothing overlaps, both bounds are 0.
  struct Cas {
    Integer EcartJours;  // product's first week start minus the base's
    Integer Decalage, Premiere, Derniere;
  } const Table[] = {
      {0, 0, 1, 52},       // same start: the defaults
      {21, 3, 4, 52},      // base starts 3 weeks earlier
      {-35, -5, 1, 47},    // base starts 5 weeks later
      {-420, -60, 0, 0},   // 60 weeks later: no week fits
      {420, 60, 0, 0},     // 60 weeks earlier: none either, never a week above 52
      {-4, 0, 1, 52},      // a few days apart: offset 0 toward zero, yet not the same start
  };
  for (const Cas& C : Table) {
    // A new state for each row, so that no bound computed for one gap can be carried into the
    // next.
    TEtatCalendrierKrT E;
    E.DebutSemaineBase = Base;
    E.DebutSemaineKrT = Base + C.EcartJours;
    E.PremiereSemaineImportKrT = 7;  // left by nothing: recomputed
    CalculerSemainesImportKrT(E);
    EXPECT_EQ(E.DecalageSemainesKrT, C.Decalage) << C.EcartJours;
    EXPECT_EQ(E.PremiereSemaineImportKrT, C.Premiere) << C.EcartJours;
    EXPECT_EQ(E.NombreSemainesImportKrT, C.Derniere) << C.EcartJours;
  }
}

TEST_F(LecteursKrT, UneLectureRepartDesValeursParDefaut) {
  // The values describe an earlier import with an offset of 3 weeks: 100 - 79 = 21 days, so week 1
  // lands on week 4. Opening another reading must wipe them from the global state. The inner
  // braces close that reading before the checks, which is what lets the last one see the fixture's
  // context back in place.
  EtatCalendrierKrT.DebutSemaineKrT = 100;
  EtatCalendrierKrT.DebutSemaineBase = 79;
  EtatCalendrierKrT.DecalageSemainesKrT = 3;
  EtatCalendrierKrT.PremiereSemaineImportKrT = 4;
  EtatCalendrierKrT.RangPlaceLibelleKrT = 9;
  { TLectureKrTEnCours Suivante(*FContexte); }
  EXPECT_EQ(EtatCalendrierKrT.DebutSemaineKrT, 0);
  EXPECT_EQ(EtatCalendrierKrT.DecalageSemainesKrT, 0);
  EXPECT_EQ(EtatCalendrierKrT.PremiereSemaineImportKrT, 1);
  EXPECT_EQ(EtatCalendrierKrT.NombreSemainesImportKrT, 52);
  EXPECT_EQ(EtatCalendrierKrT.RangPlaceLibelleKrT, 0);
  EXPECT_EQ(ContexteLectureKrT, FContexte.get());  // the enclosing run's context put back
}

TEST(CalendrierKrT, RAZRemetLesValeursDUneConstruction) {
  TEtatCalendrierKrT E;
  E.DebutSemaineKrT = 100;
  E.DebutSemaineBase = 79;
  E.DecalageSemainesKrT = 3;
  E.RangPlaceLibelleKrT = 9;
  E.RAZ();
  // Recomputing after RAZ shows whether both week starts were cleared. If the 79 stayed while the
  // other start went to 0, the gap would be -79 days and the offset -11 instead of 0.
  CalculerSemainesImportKrT(E);
  EXPECT_EQ(E.DecalageSemainesKrT, 0);
  EXPECT_EQ(E.PremiereSemaineImportKrT, 1);
  EXPECT_EQ(E.NombreSemainesImportKrT, 52);
  EXPECT_EQ(E.RangPlaceLibelleKrT, 0);
}

TEST(CalendrierKrT, PlacementDesSemainesAEtB) {
  // Lists the weeks 1 to 52 held by a set, so that a failed check prints week numbers rather than
  // a bit pattern.
  auto Semaines = [](const TypeDomaine& D) {
    std::vector<Integer> L;
    for (Integer S = 1; S <= 52; ++S)
      if (D.Contient(S)) L.push_back(S);
    return L;
  };
  {  // base 3 weeks earlier: product week 1 (A) to base week 4, weeks 3, 2, 1 alternate from B
    TypeDomaine A, B;
    // Week 1 plus the offset 3 is week 4, which takes period A. The weeks before it have no
    // counterpart in the product's year, so they are filled backwards by alternating: 3 gets B, 2
    // gets A, 1 gets B.
    EXPECT_TRUE(PlacerSemainePeriodeKrT(A, B, 1, true, 3));
    EXPECT_EQ(Semaines(A), (std::vector<Integer>{2, 4}));
    EXPECT_EQ(Semaines(B), (std::vector<Integer>{1, 3}));
  }
  {  // base 3 weeks later: the last product week gives its period to base weeks 49 to 52
    TypeDomaine A, B;
    // A is filled beforehand to show that placing a week also takes it out of the other period.
    // Week 52 with offset -3 lands on 49; weeks 49 to 52 join B and must leave A, which keeps 45
    // to 48. A week belonging to both periods would make the alternation meaningless.
    A.InclureIntervalle(45, 52);
    EXPECT_TRUE(PlacerSemainePeriodeKrT(A, B, 52, false, -3));
    EXPECT_EQ(Semaines(B), (std::vector<Integer>{49, 50, 51, 52}));
    EXPECT_EQ(Semaines(A), (std::vector<Integer>{45, 46, 47, 48}));
  }
  // Weeks whose target lies outside 1 to 52: 50 + 3 = 53, 3 - 3 = 0, and numbers already out of
  // range with no offset. The function answers false and must leave both sets empty, without
  // filling any neighbouring weeks first.
  struct Hors {
    Integer Semaine;
    ShortInt Decalage;
  } const HorsAnnee[] = {{50, 3}, {3, -3}, {56, 0}, {200, 0}, {0, 0}, {-4, 0}};
  for (const Hors& H : HorsAnnee) {
    TypeDomaine A, B;
    EXPECT_FALSE(PlacerSemainePeriodeKrT(A, B, H.Semaine, true, H.Decalage)) << H.Semaine;
    EXPECT_EQ(A.FValeur, 0u);
    EXPECT_EQ(B.FValeur, 0u);
  }
  TEtatCalendrierKrT E;
  // The limit is a gap of 360 days in either direction, and 360 itself is still accepted: 1360 -
  // 1000 = 360 passes, while 361 and 639 - 1000 = -361 are too far.
  E.DebutSemaineBase = 1000;
  E.DebutSemaineKrT = 1360;
  EXPECT_FALSE(SemainesTropEloigneesKrT(E));
  E.DebutSemaineKrT = 1361;
  EXPECT_TRUE(SemainesTropEloigneesKrT(E));
  E.DebutSemaineKrT = 639;
  EXPECT_TRUE(SemainesTropEloigneesKrT(E));
}

TEST(CalendrierKrT, JourSemaineEtDebutDeSemaine) {
  // Days are numbered from Sunday = 1 to Saturday = 7, the same numbering that the first day of
  // the week uses below and in the grid constants.
  EXPECT_EQ(JourSemaineKrT(DateKrTEssai(u"20260901")), 3);  // a Tuesday
  EXPECT_EQ(JourSemaineKrT(DateKrTEssai(u"20260906")), 1);  // a Sunday
  // The start of a week is found by stepping back to the requested first day. 2 September 2026 is
  // a Wednesday, day 4: with Monday (2) it goes back two days to 31 August, with Sunday (1) three
  // days to 30 August. A date already on the first day stays where it is.
  EXPECT_EQ(DebutSemaineKrTDe(DateKrTEssai(u"20260902"), 2), DateKrTEssai(u"20260831"));
  EXPECT_EQ(DebutSemaineKrTDe(DateKrTEssai(u"20260831"), 2), DateKrTEssai(u"20260831"));
  EXPECT_EQ(DebutSemaineKrTDe(DateKrTEssai(u"20260902"), 1), DateKrTEssai(u"20260830"));
}

TEST(CalendrierKrT, HeuresDesLibelles) {
  // The function returns a fraction of a day, so the result is multiplied by 1440 and rounded to
  // compare whole minutes: 8h30 gives 8 * 60 + 30 = 510. Text that is not an hour, an hour beyond
  // the day or stray characters after the minutes all give 0, the same value as midnight, so a
  // caller cannot tell them apart by the result.
  struct Cas {
    const char16_t* Texte;
    Integer Minutes;
  } const Table[] = {{u"8h30", 510}, {u"8h", 480}, {u"8", 480}, {u"14h05", 845}, {u"huit", 0}, {u"", 0}, {u"25h", 0},
                     {u"8h7x", 0}};
  for (const Cas& C : Table) EXPECT_EQ(std::lround(HeureDeLibelleKrT(C.Texte) * 1440), C.Minutes) << StringVersUtf8(C.Texte);
}

// Columns shared by the tests on the constants. Rows are matched to them by position, so a new
// column belongs at the end, or every row using this list must be changed with it.
const std::vector<TChampKrTEssai> CChampsConstantes = {
    {u"PREMDATE", 'D'}, {u"DERDATE", 'D'},   {u"LUNDI", 'N', 1},    {u"MARDI", 'N', 1},  {u"MERCREDI", 'N', 1},
    {u"JEUDI", 'N', 1}, {u"VENDREDI", 'N', 1}, {u"SAMEDI", 'N', 1}, {u"DIMANCHE", 'N', 1}, {u"PLACEPARH", 'N', 4},
    {u"PLACEPARJ", 'N', 4}, {u"FINPENSION", 'N', 4}};

// Two forms of the constants record: one without the first day and the sequence length, which must
// then be deduced or defaulted, and one that gives both.
TEST_F(LecteursKrT, ConstantesDeLaGrille) {
  TypeConstantesGrilleKrT Lu;
  auto Lire = [&](TTableKrTEssai& T) {
    // Lire takes a plain function pointer, so the inner lambda cannot capture Lu and reaches it
    // through a static pointer. The pointer is set again on each call because a static outlives
    // the local variable it points to.
    static TypeConstantesGrilleKrT* GLu = nullptr;
    GLu = &Lu;
    T.Lire([](TFichierDBase& F) {
      *GLu = LireConstantesGrilleKrT(F);
      return false;
    });
  };
  {  // without PREJOURSEM nor DUREESEQ; FINPENSION = PLACEPARJ
    // Without PREJOURSEM the first day is the weekday of PREMDATE: 1 September 2026 is a Tuesday,
    // hence 3. Without DUREESEQ a sequence lasts 60 minutes. 20 places a day at 2 an hour make 10
    // sequences. A FINPENSION equal to the 20 places of the day is brought back to 19, the last
    // place when counting from 0.
    TTableKrTEssai T(u"KRT_CONSTANTE.DBF", CChampsConstantes,
                     {{u"20260901", u"20270702", u"1", u"1", u"0", u"1", u"1", u"1", u"0", u"2", u"20", u"20"}});
    Lire(T);
    EXPECT_EQ(Lu.PremierJourSemaine, 3);
    EXPECT_EQ(std::lround(Lu.DureeSequence * 1440), 60);
    EXPECT_EQ(Lu.PlaceDemiPension, 19);
    EXPECT_EQ(Lu.SequencesParJour, 10);
    // The array starts on Sunday whereas the columns start on Monday. The closed Wednesday of the
    // row is therefore at index 3 and the closed Sunday at index 0.
    EXPECT_EQ(Lu.JoursOuverts, (std::array<bool, 7>{false, true, true, false, true, true, true}));
  }
  {  // with both
    // The two optional columns go at the end of a copy, so the positions of the common ones do not
    // move.
    auto Champs = CChampsConstantes;
    Champs.push_back({u"PREJOURSEM", 'N', 2});
    Champs.push_back({u"DUREESEQ", 'N', 4});
    // The explicit first day, 2, wins over the Tuesday of PREMDATE, and 55 replaces the default 60
    // minutes. 21 places at 2 an hour still make 10 sequences, as the division drops the odd
    // place. FINPENSION is below the number of places and is kept as 9.
    TTableKrTEssai T(u"KRT_CONSTANTE.DBF", Champs,
                     {{u"20260901", u"20270702", u"1", u"1", u"1", u"1", u"1", u"0", u"0", u"2", u"21", u"9", u"2", u"55"}});
    Lire(T);
    EXPECT_EQ(Lu.PremierJourSemaine, 2);
    EXPECT_EQ(std::lround(Lu.DureeSequence * 1440), 55);
    EXPECT_EQ(Lu.PlaceDemiPension, 9);
    EXPECT_EQ(Lu.SequencesParJour, 10);
  }
}

TEST_F(LecteursKrT, ConstantesRefuseesNommentFichierChampEtEnregistrement) {
  // PLACEPARH divides the places of the day, so it must be above zero, and an empty cell is
  // refused just like 0. PLACEPARJ is refused when negative. The expected message names the field
  // at fault, so the order of the reader's own checks matters if both values are wrong.
  struct Cas {
    const char16_t* PlacesParHeure;
    const char16_t* PlacesParJour;
    const char16_t* Champ;
  } const Table[] = {{u"0", u"20", u"PLACEPARH"}, {u"-2", u"20", u"PLACEPARH"}, {u"", u"20", u"PLACEPARH"},
                     {u"2", u"-1", u"PLACEPARJ"}};
  for (const Cas& C : Table) {
    TTableKrTEssai T(u"KRT_CONSTANTE.DBF", CChampsConstantes,
                     {{u"20260901", u"20270702", u"1", u"1", u"1", u"1", u"1", u"0", u"0", C.PlacesParHeure, C.PlacesParJour,
                       u"10"}});
    const String M = Refus(T, &ActionLecteurKrT<&LireConstantesKrT>);
    EXPECT_TRUE(Contient(M, u"KRT_CONSTANTE.DBF")) << StringVersUtf8(M);
    EXPECT_TRUE(Contient(M, String(u"\"") + C.Champ + u"\"")) << StringVersUtf8(M);
    EXPECT_TRUE(Contient(M, u"Enregistrement 1")) << StringVersUtf8(M);
  }
}

TEST_F(LecteursKrT, PeriodesPlaceesDansLAnneeDeLaBase) {
  const TParametresAnnee* Annee = FBase->Parametres<TParametresAnnee>();
  ASSERT_NE(Annee, nullptr);
  const TDateTime Debut = Annee->GetPremiereDateSemaine();
  EtatCalendrierKrT.DebutSemaineBase = Debut;
  // The state is filled by hand because this test does not read the constants, which is what sets
  // the offset in a normal run. 21 days make an offset of 3 weeks, and the computation must come
  // before the periods are read.
  EtatCalendrierKrT.DebutSemaineKrT = Debut + 21;
  CalculerSemainesImportKrT(EtatCalendrierKrT);
  // With the offset of 3, week 1 (A) goes to base week 4 and week 2 (B) to week 5. Weeks 3, 2 and
  // 1 then alternate back from week 4 as B, A, B. This gives A weeks 2 and 4, and B weeks 1, 3 and
  // 5. Records 50 and 70 would fall on 53 and 73.
  TTableKrTEssai T(u"KRT_PERIODE.DBF", {{u"IDENT", 'N', 3}, {u"PERIODE", 'C', 1}},
                   {{u"1", u"A"}, {u"2", u"B"}, {u"50", u"A"}, {u"70", u"B"}});
  T.Lire(&ActionLecteurKrT<&LirePeriodesKrT>);
  const TypeDomaine A = Annee->GetDomaineFrequence(QZ1), B = Annee->GetDomaineFrequence(QZ2);
  for (Integer S : {2, 4}) EXPECT_TRUE(A.Contient(S) && !B.Contient(S)) << S;
  for (Integer S : {1, 3, 5}) EXPECT_TRUE(B.Contient(S) && !A.Contient(S)) << S;
  // Product week 50 would be base week 53: no set gets it, nor week 73.
  EXPECT_EQ(A.FValeur & ~TypeDomaine::Masque, 0u);
  EXPECT_EQ(B.FValeur & ~TypeDomaine::Masque, 0u);
}

TEST_F(LecteursKrT, PeriodesIgnoreesAuDelaDe360Jours) {
  const TParametresAnnee* Annee = FBase->Parametres<TParametresAnnee>();
  // The sets are copied before the reading, since the base may already hold an alternation of its
  // own. What is checked is that it is left as it was, not that it is empty.
  const TypeDomaine A0 = Annee->GetDomaineFrequence(QZ1), B0 = Annee->GetDomaineFrequence(QZ2);
  EtatCalendrierKrT.DebutSemaineBase = Annee->GetPremiereDateSemaine();
  // 364 days is the first whole number of weeks above the limit of 360; 51 weeks, or 357 days,
  // would still be within it.
  EtatCalendrierKrT.DebutSemaineKrT = EtatCalendrierKrT.DebutSemaineBase + 364;
  CalculerSemainesImportKrT(EtatCalendrierKrT);
  TTableKrTEssai T(u"KRT_PERIODE.DBF", {{u"IDENT", 'N', 3}, {u"PERIODE", 'C', 1}}, {{u"1", u"A"}});
  T.Lire(&ActionLecteurKrT<&LirePeriodesKrT>);
  EXPECT_EQ(Annee->GetDomaineFrequence(QZ1).FValeur, A0.FValeur);
  EXPECT_EQ(Annee->GetDomaineFrequence(QZ2).FValeur, B0.FValeur);
}

TEST_F(LecteursKrT, CalendriersRetenusEtJoursFeries) {
  // A calendar is kept when its kind and its number of periods agree: T with 3, S with 2. Records
  // 2 and 4 fail on the number, record 5 on the kind. When TYPE exists it decides alone: record 1
  // is a trimester calendar although its NOM says S, and the NOM of record 5 does not save it.
  // Spaces around the kind and the label are dropped.
  TTableKrTEssai AvecType(u"KRT_CALENDRIER.DBF",
                          {{u"NCAL", 'N', 3}, {u"TYPE", 'C', 2}, {u"NOM", 'C', 2}, {u"LIBELLE", 'C'}, {u"NP", 'N', 2}},
                          {{u"1", u" T ", u"S", u" Trimestres ", u"3"},
                           {u"2", u"T", u"", u"Quatre", u"4"},
                           {u"3", u"S", u"", u"Semestres", u"2"},
                           {u"4", u"S", u"", u"Trois", u"3"},
                           {u"5", u"A", u"T", u"Annuel", u"1"}});
  AvecType.Lire(&ActionLecteurKrT<&LireCalendriersKrT>);
  // Without a TYPE column the kind is taken from NOM, and here a single period does not exclude
  // the calendar: record 6 is kept, record 7 is not. The second reading adds to the rows of the
  // first, so the table then holds 1, 3 and 6. With no LIBELLE column the name stays empty.
  TTableKrTEssai SansType(u"KRT_CALENDRIER.DBF", {{u"NCAL", 'N', 3}, {u"NOM", 'C', 2}, {u"NP", 'N', 2}},
                          {{u"6", u"S", u"1"}, {u"7", u"X", u"1"}});
  SansType.Lire(&ActionLecteurKrT<&LireCalendriersKrT>);
  const auto L = Lignes(*FTables.XiCalendrierKrT);
  ASSERT_EQ(L.size(), 3u);
  EXPECT_EQ(L[0].NumCalendrier, 1u);
  EXPECT_EQ(L[0].TypeCalendrier, Trimestrielle);
  EXPECT_EQ(L[0].Nom, u"Trimestres");
  EXPECT_EQ(L[1].NumCalendrier, 3u);
  EXPECT_EQ(L[1].TypeCalendrier, Semestrielle);
  EXPECT_EQ(L[2].NumCalendrier, 6u);
  EXPECT_TRUE(L[2].Nom.empty());

  TTableKrTEssai Feries(u"KRT_JOURFERIE.DBF", {{u"DEBUT", 'D'}, {u"FIN", 'D'}},
                        {{u"20261101", u"20261101"}, {u"20261221", u"20270103"}});
  Feries.Lire(&ActionLecteurKrT<&LireJoursFeriesKrT>);
  const auto J = Lignes(*FTables.XiJourFerieKrT);
  ASSERT_EQ(J.size(), 2u);
  EXPECT_EQ(J[1].DateDebut, DateKrTEssai(u"20261221"));
  EXPECT_EQ(J[1].DateFin, DateKrTEssai(u"20270103"));
}

// ---- classes, groups and their relations ----

TEST_F(LecteursKrT, ClassesEtGroupesLiesALaBaseParLeurNom) {
  // ArticleEssai returns a record number, while the imported rows hold a stable identifier. The
  // checks below therefore convert with IdentDeNumero before comparing; comparing the two directly
  // would mix two different keys.
  const Cardinal NClasse = ClasseBase(u"3A");
  const Cardinal NGroupe = ArticleEssai<TXiGroupe>(*FBase, FIdent, [](TypeGroupe& G) {
    G.NomVELTRAC = G.NomKRT = u"Latin";
    G.MAJAutoDepuisKRT = true;
  });
  ArticleEssai<TXiGroupe>(*FBase, FIdent, [](TypeGroupe& G) {
    G.NomVELTRAC = G.NomKRT = u"Chorale";
    G.MAJAutoDepuisKRT = true;
  });
  TTableKrTEssai Classes(u"KRT_CLASSE.DBF",
                         {{u"NOM", 'C'}, {u"IDENT", 'N', 5}, {u"NIVEAUCP", 'N', 5}, {u"PPRINCIP1", 'N', 5},
                          {u"PPRINCIP2", 'N', 5}, {u"NCAL", 'N', 3}},
                         {{u"3A", u"11", u"2", u"7", u"8", u"1"}, {u"3Z", u"12", u"2", u"", u"", u""}});
  Classes.Lire(&ActionLecteurKrT<&LireClassesKrT>);
  const auto C = Lignes(*FTables.XiClasseKrT);
  ASSERT_EQ(C.size(), 2u);
  EXPECT_EQ(C[0].IdentClasseVLT, FBase->Table<TXiClasse>()->IdentDeNumero(NClasse));
  // The equality above would also hold if both sides were 0, the value meaning that no class was
  // found. This check rules that out.
  EXPECT_NE(C[0].IdentClasseVLT, 0u);
  EXPECT_EQ(C[0].IdentPPrincipal2KrT, 8u);
  EXPECT_EQ(C[0].NumCalendrier, 1u);
  EXPECT_EQ(C[1].IdentClasseVLT, 0u);

  // The three groups cover the three outcomes. Latin exists in the base and is not accompanied, so
  // it is linked and AncienGAEVVT is set. Chorale exists but ACCOMP is true, so it is linked with
  // GAEV instead. Grec is unknown to the base and gets identifier 0, yet its row is still added.
  TTableKrTEssai Groupes(u"KRT_GROUPE.DBF", {{u"NOM", 'C'}, {u"IDENT", 'N', 5}, {u"ACCOMP", 'L'}},
                         {{u"Latin", u"21", u"F"}, {u"Chorale", u"22", u"T"}, {u"Grec", u"23", u"F"}});
  Groupes.Lire(&ActionLecteurKrT<&LireGroupesKrT>);
  const auto G = Lignes(*FTables.XiGroupeKrT);
  ASSERT_EQ(G.size(), 3u);
  EXPECT_EQ(G[0].IdentGroupeVLT, FBase->Table<TXiGroupe>()->IdentDeNumero(NGroupe));
  EXPECT_TRUE(G[0].AncienGAEVVT);
  EXPECT_TRUE(G[1].GAEV);
  EXPECT_NE(G[1].IdentGroupeVLT, 0u);
  EXPECT_FALSE(G[1].AncienGAEVVT);  // an accompanied group keeps it false
  EXPECT_EQ(G[2].IdentGroupeVLT, 0u);
}

TEST_F(LecteursKrT, RelationsGardeesEtEcartees) {
  // The pairs kept are group with class, class with part and group with part. Class with class,
  // and any pair that includes a teacher or a room, are left out, so 3 of the 7 records remain.
  // Checking the count and that the third row has identifier 3 shows that records 4 to 7 are the
  // ones dropped.
  TTableKrTEssai R(u"KRT_RELATIONRESSOURCE.DBF",
                   {{u"IDENT", 'N', 5}, {u"GENRE1", 'C'}, {u"RESSOURCE1", 'N', 5}, {u"GENRE2", 'C'},
                    {u"RESSOURCE2", 'N', 5}, {u"PARTITION", 'N', 5}},
                   {{u"1", u"Groupe", u"21", u"Classe", u"11", u"0"},
                    {u"2", u"Classe", u"11", u"PartieDivision", u"31", u"41"},
                    {u"3", u"Groupe", u"21", u"PartieDivision", u"32", u"41"},
                    {u"4", u"Classe", u"11", u"Classe", u"12", u"0"},
                    {u"5", u"Professeur", u"7", u"Classe", u"11", u"0"},
                    {u"6", u"Professeur", u"7", u"PartieDivision", u"31", u"0"},
                    {u"7", u"Groupe", u"21", u"Salle", u"2", u"0"}});
  R.Lire(&ActionLecteurKrT<&LireRelationsRessourcesKrT>);
  const auto L = Lignes(*FTables.XiRelationRessourcesKrT);
  ASSERT_EQ(L.size(), 3u);
  EXPECT_EQ(L[0].Ident, 1u);
  EXPECT_EQ(L[0].GenreRessource1, Groupe);
  EXPECT_EQ(L[0].GenreRessource2, Classe);
  EXPECT_EQ(L[1].GenreRessource2, PartieDivision);
  // The partition number is stored as read from the file: neither partition 41 nor part 31 has
  // been imported at this point.
  EXPECT_EQ(L[1].IdentPartitionKrT, 41u);
  EXPECT_EQ(L[2].Ident, 3u);

  // A link with 0 on either side points to nothing and is dropped, so the first two records
  // disappear and the pair 11 and 5 remains.
  TTableKrTEssai M(u"KRT_RELATIONCLASSEMEF.DBF", {{u"CLASSE", 'N', 5}, {u"MEF", 'N', 5}},
                   {{u"11", u"0"}, {u"0", u"5"}, {u"11", u"5"}});
  M.Lire(&ActionLecteurKrT<&LireRelationsClasseMefKrT>);
  const auto CM = Lignes(*FTables.XiRelationClasseMefKRT);
  ASSERT_EQ(CM.size(), 1u);
  EXPECT_EQ(CM[0].IdentClasse, 11u);
  EXPECT_EQ(CM[0].IdentMef, 5u);

  // Together these rows form the chain that later steps can follow: part 31 belongs to partition
  // 41, which belongs to class 11. They are the same numbers as in relation 2 above.
  TTableKrTEssai P(u"KRT_PARTITION.DBF", {{u"IDENT", 'N', 5}, {u"CLASSE", 'N', 5}, {u"NOM", 'C'}}, {{u"41", u"11", u"Langues"}});
  P.Lire(&ActionLecteurKrT<&LirePartitionsKrT>);
  TTableKrTEssai Q(u"KRT_PARTIE.DBF", {{u"IDENT", 'N', 5}, {u"NOM", 'C'}, {u"PARTITION", 'N', 5}}, {{u"31", u"LV2", u"41"}});
  Q.Lire(&ActionLecteurKrT<&LirePartiesKrT>);
  ASSERT_EQ(Lignes(*FTables.XiPartitionKrT).size(), 1u);
  EXPECT_EQ(Lignes(*FTables.XiPartitionKrT)[0].IdentClasseKrT, 11u);
  ASSERT_EQ(Lignes(*FTables.XiPartieKrT).size(), 1u);
  EXPECT_EQ(Lignes(*FTables.XiPartieKrT)[0].CodeKrT, u"LV2");
  EXPECT_EQ(Lignes(*FTables.XiPartieKrT)[0].IdentPartitionKrT, 41u);
}

// ---- teachers, identities, reasons and absences ----

TEST_F(LecteursKrT, ProfesseursTelephonesEtConsentements) {
  const Cardinal NBase = ProfesseurBase(u"MARTIN", u"Anne");
  // NBOCCUR is the number of people behind a record, and a teacher is imported when it is exactly
  // 1. The records with 0 and 2 are skipped, so P[0] is the record with identifier 3.
  TTableKrTEssai T(u"KRT_PROFESSEUR.DBF",
                   {{u"NBOCCUR", 'N', 2}, {u"NOM", 'C'}, {u"PRENOM", 'C'}, {u"IDENT", 'N', 5}, {u"CIVILITE", 'N', 3},
                    {u"EMAIL", 'C', 30}, {u"NUMEROTEL1", 'C'}, {u"NUMEROTEL2", 'C'}},
                   {{u"0", u"ZERO", u"Z", u"1", u"0", u"", u"", u""},
                    {u"2", u"DEUX", u"D", u"2", u"0", u"", u"", u""},
                    {u"1", u"MARTIN", u"Anne", u"3", u"1", u"a@b.fr", u"0612345678", u"0145678901"},
                    {u"1", u"DURAND", u"Paul", u"4", u"1", u"", u"0712345678", u"0612345678"},
                    {u"1", u"PETIT", u"Luc", u"5", u"1", u"", u"06", u""}});
  T.Lire(&ActionLecteurKrT<&LireProfesseursKrT>);
  const auto P = Lignes(*FTables.XiProfesseurKrT);
  ASSERT_EQ(P.size(), 3u);
  EXPECT_EQ(P[0].IdentProfesseurVLT, Professeurs().IdentDeNumero(NBase));
  EXPECT_EQ(P[0].NumTelPortKrT.EnChaine(), u"0612345678");
  EXPECT_EQ(P[0].NumTelFixeKrT.EnChaine(), u"0145678901");
  // Numbers are sorted by what they look like, not by their column. Here both look like mobiles:
  // the second one takes the mobile field and the first goes to the landline field, so neither is
  // lost.
  EXPECT_EQ(P[1].NumTelFixeKrT.EnChaine(), u"0712345678");
  EXPECT_EQ(P[1].NumTelPortKrT.EnChaine(), u"0612345678");
  EXPECT_EQ(P[2].NumTelFixeKrT.EnChaine(), u"06");  // too short for a mobile
  EXPECT_EQ(P[1].IdentProfesseurVLT, 0u);
  // Without ACCOURRIER, INFOGENE, INFOPARENT and ACCEMAIL.
  EXPECT_EQ(P[0].CourrierAutoriseKrt, 1u);
  // The defaults differ when the consent columns are absent: mail and general information are
  // granted, information to parents is not, and e-mail is granted to the teacher who has an
  // address and refused to the one who has none.
  EXPECT_EQ(P[0].DestInfosgeneralesKRT, 1u);
  EXPECT_EQ(P[0].DestInfosParentsKRT, 0u);
  EXPECT_EQ(P[0].EMailAutoriseKrt, 1u);
  EXPECT_EQ(P[1].EMailAutoriseKrt, 0u);
}

TEST_F(LecteursKrT, ChampDUnAutreTypeNommeFichierChampEtEnregistrement) {
  // NOM is read only for a record of one person: the second.
  TTableKrTEssai T(u"KRT_PROFESSEUR.DBF", {{u"NBOCCUR", 'N', 2}, {u"NOM", 'N', 5}}, {{u"2", u"1"}, {u"1", u"2"}});
  // The first record stands for two people and is skipped before NOM is read, so its wrong type
  // goes unnoticed. The refusal must carry the number of the record actually read, 2, and not that
  // of the first one in the file.
  const String M = Refus(T, &ActionLecteurKrT<&LireProfesseursKrT>);
  EXPECT_TRUE(Contient(M, u"Conversion en chaîne impossible.")) << StringVersUtf8(M);
  EXPECT_TRUE(Contient(M, u"KRT_PROFESSEUR.DBF")) << StringVersUtf8(M);
  EXPECT_TRUE(Contient(M, u"\"NOM\"")) << StringVersUtf8(M);
  EXPECT_TRUE(Contient(M, u"Enregistrement 2")) << StringVersUtf8(M);
  // A refusal leaves as an exception and not as a report line, and the record at fault has not
  // been added.
  EXPECT_TRUE(T.Rapports.empty());
  EXPECT_TRUE(Lignes(*FTables.XiProfesseurKrT).empty());
}

TEST_F(LecteursKrT, IdentifiantsGardesChiffres) {
  const std::vector<TChampKrTEssai> Champs = {{u"IDENT", 'N', 5},   {u"GENREAUT", 'N', 2},   {u"GENRECON", 'N', 2},
                                              {u"LOGIN", 'C'},      {u"MOTPASSE", 'C'},      {u"MASQUERPDP", 'N', 1},
                                              {u"GENREMOD", 'N', 2}, {u"DATEMOD", 'D'}};
  // The codes become the product's kinds: 2 gives GAut_CAS and 4 gives GConnex_Academie. The login
  // is trimmed and put in capitals, whereas the password keeps its case, since changing it would
  // make it a different password.
  TTableKrTEssai T(u"KRT_AUTHENTIFIANT.DBF", Champs,
                   {{u"9", u"2", u"4", u" jdupont ", u"Secret42", u"1", u"1", u"20260901"}});
  T.Lire(&ActionLecteurKrT<&LireAuthentifiantsKrT>);
  const auto A = Lignes(*FTables.XiAuthentifiantKrT);
  ASSERT_EQ(A.size(), 1u);
  EXPECT_EQ(A[0].GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(A[0].GenreConnexion, GConnex_Academie);
  EXPECT_EQ(A[0].Login.GetValeur(), u"JDUPONT");
  EXPECT_EQ(A[0].MotDePasse.GetValeur(), u"Secret42");
  EXPECT_TRUE(A[0].MasquerMDP);
  // The stored bytes hold neither text in clear.
  const auto Clair = [](const auto& AChiffre, const char16_t* ATexte) {
    // Searches the object's own bytes for the UTF-16 text at every offset, not just the even ones.
    // Lengths are in bytes, two per character, so a login of 7 characters is a pattern of 14
    // bytes. The bound I + L <= sizeof keeps memcmp inside the object, and a pattern longer than
    // the object is simply not found.
    const auto* O = reinterpret_cast<const Byte*>(&AChiffre);
    const size_t L = std::char_traits<char16_t>::length(ATexte) * 2;
    for (size_t I = 0; I + L <= sizeof(AChiffre); ++I)
      if (std::memcmp(O + I, ATexte, L) == 0) return true;
    return false;
  };
  EXPECT_FALSE(Clair(A[0].Login, u"JDUPONT"));
  EXPECT_FALSE(Clair(A[0].MotDePasse, u"Secret42"));

  // A kind the product does not have is refused, naming the field.
  TTableKrTEssai Faux(u"KRT_AUTHENTIFIANT.DBF", Champs, {{u"10", u"7", u"0", u"x", u"y", u"0", u"0", u""}});
  const String M = Refus(Faux, &ActionLecteurKrT<&LireAuthentifiantsKrT>);
  EXPECT_TRUE(Contient(M, u"\"GENREAUT\"")) << StringVersUtf8(M);
  EXPECT_FALSE(Contient(M, u"Secret42"));
}

TEST_F(LecteursKrT, MotifsEtAbsences) {
  // Each column gives the status for one kind of resource: MOTIF for teachers, then CL, GR, PA and
  // SA for classes, groups, parts and rooms. The lower-case eleve is not recognised and gives
  // SMAucun, while Eleve is. There is no colour column, so the default colour is expected.
  TTableKrTEssai Motifs(u"KRT_MOTIFDABSENCE.DBF",
                        {{u"IDENT", 'N', 5}, {u"MOTIF", 'C'}, {u"MOTIFCL", 'C'}, {u"MOTIFGR", 'C'}, {u"MOTIFPA", 'C'},
                         {u"MOTIFSA", 'C'}, {u"LIBELLE", 'C'}},
                        {{u"1", u"Personnel", u"Administratif", u"Accompagnateur", u"eleve", u"Eleve", u"Stage"}});
  Motifs.Lire(&ActionLecteurKrT<&LireMotifsAbsenceKrT>);
  const auto M = Lignes(*FTables.XiMotifAbsenceProfKrT);
  ASSERT_EQ(M.size(), 1u);
  EXPECT_EQ(M[0].StatutMotif[Professeur], Personnel);
  EXPECT_EQ(M[0].StatutMotif[Classe], Administratif);
  EXPECT_EQ(M[0].StatutMotif[Groupe], Accompagnateur);
  EXPECT_EQ(M[0].StatutMotif[PartieDivision], SMAucun);  // compared exactly
  EXPECT_EQ(M[0].StatutMotif[Salle], AbsEleve);
  EXPECT_EQ(M[0].Couleur, 0xFFFFu);

  // Links product teachers 7 and 8 to base identifiers 70 and 80. This comes before the absences
  // are read, because their reader looks up these links when it meets each record.
  ProfesseurKrT(7, u"MARTIN", u"Anne", 70);
  ProfesseurKrT(8, u"DURAND", u"Paul", 80);
  // The record for a room is kept but marked KRT_GA_NonTraite, with its resource set to 0.
  // Negative replacements, -1 and -2, are copied to both fields and not looked up; 8 is a teacher
  // and becomes 80. Teacher 9 is unknown, so its number in the base stays 0 although the product's
  // own number is kept.
  TTableKrTEssai Absences(u"KRT_ABSENCE.DBF",
                          {{u"IDENT", 'N', 5}, {u"GENRE", 'C'}, {u"RESSOURCE", 'N', 5}, {u"MOTIF", 'N', 5},
                           {u"DEBUT", 'N', 6}, {u"FIN", 'N', 6}, {u"REMPLACANT", 'N', 5}},
                          {{u"1", u"Salle", u"3", u"1", u"0", u"0", u"-2"},
                           {u"2", u"Professeur", u"7", u"1", u"0", u"0", u"8"},
                           {u"3", u"Professeur", u"9", u"2", u"0", u"0", u"-1"}});
  Absences.Lire(&ActionLecteurKrT<&LireAbsencesKrT>);
  const auto A = Lignes(*FTables.XiAbsenceRessourceKrT);
  ASSERT_EQ(A.size(), 3u);
  EXPECT_EQ(A[0].Genre, KRT_GA_NonTraite);
  EXPECT_EQ(A[0].IdentRessourceKrt, 0);
  EXPECT_EQ(A[0].IdentProfRemplacantKrt, -2);
  EXPECT_EQ(A[0].IdentProfRemplacantVLT, -2);
  EXPECT_EQ(A[1].Genre, KRT_GA_Professeur);
  EXPECT_EQ(A[1].IdentRessourceVLT, 70);
  EXPECT_EQ(A[1].IdentProfRemplacantKrt, 8);
  EXPECT_EQ(A[1].IdentProfRemplacantVLT, 80);
  EXPECT_EQ(A[2].IdentRessourceKrt, 9);
  EXPECT_EQ(A[2].IdentRessourceVLT, 0);  // not read before
  EXPECT_EQ(A[2].IdentMotifAbsenceVLT, 0);
  EXPECT_EQ(A[2].IdentProfRemplacantVLT, -1);
}

TEST_F(LecteursKrT, PlacesDesAbsencesDepuisLaPremiereSemaine) {
  // An update's constants: 2 places an hour of 60 minutes, 20 places a day, so places of 30
  // minutes; the product's first week starts one week after the base's.
  const TParametresAnnee* Annee = FBase->Parametres<TParametresAnnee>();
  const TDateTime DebutKrT = Annee->GetPremiereDateSemaine() + 7;
  Word An = 0, Mois = 0, Jour = 0;
  DecodeDate(DebutKrT, An, Mois, Jour);
  // Builds the dBASE form of the date, year, month and day as eight digits. The arithmetic
  // supplies the leading zeros: 7 September 2026 gives 20260000 + 900 + 7 = 20260907.
  const String Premiere = Utf8VersString(std::to_string(An * 10000 + Mois * 100 + Jour));
  TTableKrTEssai C(u"KRT_CONSTANTE.DBF", CChampsConstantes,
                   {{Premiere, u"", u"1", u"1", u"1", u"1", u"1", u"1", u"0", u"2", u"20", u"10"}});
  // Must run before the absences: it sets both the grid of the base and the global calendar, from
  // which the absence reader gets the length of a place and the first day of the product's year.
  C.Lire(&ActionLecteurKrT<&LireConstantesKrT>);
  EXPECT_TRUE(C.Rapports.empty());
  EXPECT_EQ(EtatCalendrierKrT.DecalageSemainesKrT, 1);
  const TParametresGrille* Grille = FBase->Parametres<TParametresGrille>();
  ASSERT_EQ(Grille->PlacesParJour(), 20);
  ASSERT_EQ(std::lround(Grille->DureePlace() * 1440), 30);
  const Integer L = 30, ParJour = 20;
  // Whole days between the two week starts; the floors remove any time of day. Places are counted
  // from the start of the base's year, so this gap has to be added: 7 days of 20 places put the
  // product's first place at 140, and the absence then runs from 143 to 145.
  const Integer Jours = static_cast<Integer>(std::floor(EtatCalendrierKrT.DebutSemaineKrT) - std::floor(Annee->GetPremiereDateSemaine()));
  // Minutes of the record: 3 places and a half in, 5 places in.
  const String Debut = Utf8VersString(std::to_string(3 * L + L / 2));
  // The start, 3 * 30 + 15 = 105 minutes, falls inside a place and is rounded down to place 3. The
  // end, 150 minutes, is an exact multiple and gives 5.
  const String Fin = Utf8VersString(std::to_string(5 * L));
  // This form of the file has no GENRE or RESSOURCE column but a PROFESSEUR one, and the reader
  // must conclude that the absence is a teacher's.
  TTableKrTEssai T(u"KRT_ABSENCE.DBF", {{u"IDENT", 'N', 5}, {u"PROFESSEUR", 'N', 5}, {u"DEBUT", 'N', 6}, {u"FIN", 'N', 6}},
                   {{u"1", u"7", Debut, Fin}});
  T.Lire(&ActionLecteurKrT<&LireAbsencesKrT>);
  const auto A = Lignes(*FTables.XiAbsenceRessourceKrT);
  ASSERT_EQ(A.size(), 1u);
  EXPECT_EQ(A[0].Genre, KRT_GA_Professeur);
  EXPECT_EQ(A[0].PlaceDebut, Jours * ParJour + 3);
  EXPECT_EQ(A[0].PlaceFin, Jours * ParJour + 5);
}

TEST(TableLecteursKrT, FichiersTrouvesSansCasse) {
  // Each family of readers has its own table, searched by file name. The lower-case name must find
  // the same action as the name in capitals, and a file absent from the table asked gives a null
  // pointer, which the caller has to test before use.
  EXPECT_EQ(ActionDeFichierKrT(LecteursClassesKrT, u"krt_classe.dbf"), &ActionLecteurKrT<&LireClassesKrT>);
  EXPECT_EQ(ActionDeFichierKrT(LecteursCalendrierKrT, u"KRT_PERIODE.DBF"), &ActionLecteurKrT<&LirePeriodesKrT>);
  EXPECT_EQ(ActionDeFichierKrT(LecteursProfesseursKrT, u"KRT_ABSENCE.DBF"), &ActionLecteurKrT<&LireAbsencesKrT>);
  EXPECT_EQ(ActionDeFichierKrT(LecteursProfesseursKrT, u"KRT_ELEVE.DBF"), nullptr);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(LecteursKrT, SemainesDeLImportDesCours) {
  // A reference to the parameters held by the base, so the change of dates inside the loop is
  // visible through it and the first day is read again on each pass.
  const TParametresAnnee& Annee = *FBase->Parametres<TParametresAnnee>();
  // Two lengths of year, each with an import starting in week 1 and in week 11. The last row must
  // remain a long year, since the check after the loop uses the dates it leaves in the base.
  struct Cas {
    const char16_t* Derniere;
    Integer SemaineDebut;
  } const Table[] = {{u"20270702", 1}, {u"20270702", 11}, {u"20270930", 1}, {u"20270930", 11}};
  for (const Cas& C : Table) {
    // The year set as a fixture, not through the import.
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, DateKrTEssai(C.Derniere), DateKrTEssai(u"20260831"));
    // With a first day of 31 August 2026, 2 July 2027 is 305 days later: 305 / 7 + 1 = 44, the
    // last week. 30 September 2027 is 395 days later, cut to 364, which gives 53 and then 52.
    const TDateTime P = Annee.GetPremiereDateSemaine();
    // The week of the earlier of P + 364 (a 53rd week, brought down to 52) and the last date.
    const Integer Derniere =
        std::min(52, static_cast<Integer>(std::floor(std::min(P + 364, DateKrTEssai(C.Derniere)) - P)) / 7 + 1);
    // The date passed is two days into the wanted week, to show that a date in mid-week counts
    // from that week: for week 11 it is day 72, and 72 / 7 + 1 = 11.
    const TypeDomaine D = DomaineImportKrTDe(P + 7 * (C.SemaineDebut - 1) + 2, Annee);
    EXPECT_EQ(D.PremiereSemaine(), C.SemaineDebut) << StringVersUtf8(C.Derniere);
    EXPECT_EQ(D.DerniereSemaine(), Derniere) << StringVersUtf8(C.Derniere);
    // Both ends are included, hence the + 1: weeks 11 to 44 are 34 weeks. A gap inside the range
    // would pass the two checks above and fail here.
    EXPECT_EQ(D.NombreSemaines(), Derniere - C.SemaineDebut + 1);
  }
  // A year beyond 364 days reaches week 52.
  EXPECT_EQ(DomaineImportKrTDe(Annee.GetPremiereDateSemaine(), Annee).DerniereSemaine(), 52);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(LecteursKrT, ReferencesDesMatieresNiveauxEtSalles) {
  // The blank record is kept and flagged as the empty subject, so that other files can still refer
  // to its identifier. Colours of 0 or below become the default 0xFFFF, while 255 is kept.
  TTableKrTEssai Matieres(u"KRT_MATIERE.DBF",
                          {{u"IDENT", 'N', 5}, {u"COULEUR", 'N', 9}, {u"CODE", 'C'}, {u"LIBELLE", 'C'}},
                          {{u"1", u"0", u"", u""}, {u"2", u"-5", u"MATH", u" Mathématiques "}, {u"3", u"255", u"FR", u"Français"}});
  Matieres.Lire(&ActionLecteurKrT<&LireMatieresKrT>);
  const auto M = Lignes(*FTables.XiMatiereKrT);
  ASSERT_EQ(M.size(), 3u);
  EXPECT_TRUE(M[0].EstArticleVideKrT);
  EXPECT_EQ(M[0].CouleurKrT, 0xFFFFu);
  EXPECT_EQ(M[1].CouleurKrT, 0xFFFFu);
  EXPECT_EQ(M[1].LibelleKrT, u"Mathématiques");
  EXPECT_FALSE(M[1].EstArticleVideKrT);
  EXPECT_EQ(M[2].CouleurKrT, 255u);

  // Unlike the blank subject, a level without a label is dropped, so the one row left is that of
  // identifier 2.
  TTableKrTEssai Niveaux(u"KRT_NIVEAU.DBF", {{u"IDENT", 'N', 5}, {u"LIBELLE", 'C'}}, {{u"1", u""}, {u"2", u"3EME"}});
  Niveaux.Lire(&ActionLecteurKrT<&LireNiveauxKrT>);
  const auto N = Lignes(*FTables.XiNiveauKrT);
  ASSERT_EQ(N.size(), 1u);
  EXPECT_EQ(N[0].Ident, 2u);
  EXPECT_EQ(N[0].Libelle, u"3EME");

  TTableKrTEssai Salles(u"KRT_SALLE.DBF", {{u"IDENT", 'N', 5}, {u"NOM", 'C'}}, {{u"4", u"B12"}});
  Salles.Lire(&ActionLecteurKrT<&LireSallesKrT>);
  ASSERT_EQ(Lignes(*FTables.XiSalleKrT).size(), 1u);
  EXPECT_EQ(Lignes(*FTables.XiSalleKrT)[0].Nom, u"B12");
}

TEST_F(LecteursKrT, CorrespondancesTrouveesOuCreees) {
  TXiSituation* Situations = FBase->Table<TXiSituation>();
  ASSERT_NE(Situations, nullptr);
  // The first record creates the situation. The second must find it again despite its spaces and
  // capitals, and ends with the same base identifier. The third has no label, so nothing is
  // created for it and its link holds 0.
  TTableKrTEssai T(u"KRT_SITUATION.DBF", {{u"IDENT", 'N', 5}, {u"LIBL", 'C'}, {u"LIBC", 'C'}, {u"CODEGEP", 'C'}},
                   {{u"1", u"Veuf", u"V", u"42"}, {u"2", u" VEUF ", u"", u""}, {u"3", u"", u"", u""}});
  const Cardinal Avant = Situations->NombreArticles();
  T.Lire(&ActionLecteurKrT<&LireSituationsKrT>);
  EXPECT_EQ(Situations->NombreArticles(), Avant + 1);  // created once, met again ignoring case
  const auto C = Lignes(*FTables.XiCorrespondanceSituationKrT);
  ASSERT_EQ(C.size(), 3u);
  EXPECT_NE(C[0].IdentVLT, 0u);
  EXPECT_EQ(C[1].IdentVLT, C[0].IdentVLT);
  EXPECT_EQ(C[2].IdentKrT, 3u);
  EXPECT_EQ(C[2].IdentVLT, 0u);  // added in any case
  // The link holds an identifier whereas Lire expects a record number, hence the conversion before
  // the record is read back. It must carry the short label and the code of the first record, which
  // the second, with both cells empty, has not erased.
  const Cardinal N = Situations->NumeroDeIdent(C[0].IdentVLT);
  TypeSituation S;
  Situations->Lire(N, S);
  EXPECT_EQ(S.LibelleCourt, u"V");
  EXPECT_EQ(S.CodeSconet, u"42");
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(LecteursKrT, CivilitesRegimesPaysEtMefCreesSiAbsents) {
  TXiCivilite& Civilites = *FBase->Table<TXiCivilite>();
  // The base may already contain titles of its own, so the test counts how many are added rather
  // than the total.
  const Cardinal CivilitesAvant = Civilites.NombreArticles();
  TTableKrTEssai Civ(u"KRT_CIVILITE.DBF", {{u"IDENT", 'N', 5}, {u"NOM", 'C'}},
                     {{u"1", u"  "}, {u"2", u"Docteur"}, {u"3", u"docteur"}});
  Civ.Lire(&ActionLecteurKrT<&LireCivilitesKrT>);
  const auto C = Lignes(*FTables.XiCiviliteKrT);
  ASSERT_EQ(C.size(), 3u);
  EXPECT_EQ(C[0].IdentCiviliteVLT, 0u);  // no name, no built-in origin: kept, nothing created
  EXPECT_NE(C[1].IdentCiviliteVLT, 0u);
  EXPECT_EQ(C[2].IdentCiviliteVLT, C[1].IdentCiviliteVLT);
  EXPECT_EQ(Civilites.NombreArticles(), CivilitesAvant + 1);

  // The label INTERNE is what makes the created regime a boarding one, and CODEGEP becomes its
  // CodeSconet. The identifier in the file comes from NREG, not from an IDENT column.
  TTableKrTEssai Regimes(u"KRT_REGIME.DBF", {{u"NREG", 'N', 5}, {u"CODEGEP", 'C'}, {u"LIBL", 'C'}}, {{u"4", u"3", u"INTERNE"}});
  Regimes.Lire(&ActionLecteurKrT<&LireRegimesKrT>);
  const auto R = Lignes(*FTables.XiRegimeEleveKrt);
  ASSERT_EQ(R.size(), 1u);
  EXPECT_EQ(R[0].Ident, 4u);
  ASSERT_NE(R[0].IdentRegimeEleveVLT, 0u);
  TXiRegimeEleve& Base = *FBase->Table<TXiRegimeEleve>();
  TypeRegimeEleve RB;
  Base.Lire(Base.NumeroDeIdent(R[0].IdentRegimeEleveVLT), RB);
  EXPECT_TRUE(RB.Internat);
  EXPECT_EQ(RB.CodeSconet, u"3");

  // The file has no IDENT column, so there is nothing to link and the correspondence table stays
  // empty. The country itself is still added to the base.
  TTableKrTEssai Pays(u"KRT_PAYS.DBF", {{u"CODE", 'C'}, {u"NOM", 'C'}, {u"NAT", 'C'}}, {{u"999", u"Utopie", u"utopien"}});
  Pays.Lire(&ActionLecteurKrT<&LirePaysKrT>);
  EXPECT_TRUE(Lignes(*FTables.XiCorrespondancePaysKrT).empty());  // no product identifier
  const auto Tous = Lignes(*FBase->Table<TXiPays>());
  EXPECT_TRUE(std::any_of(Tous.begin(), Tous.end(), [](const TypePays& P) { return P.Nom == u"Utopie"; }));

  // There is one label column, so LIBELLEC fills both the short and the long label, and NUMERO
  // becomes Matricule. This row keeps the record number of the base, NumeroVLT, so it is passed to
  // Lire directly, without the conversion that identifiers need.
  TTableKrTEssai Mefs(u"KRT_MEF.DBF",
                      {{u"IDENT", 'N', 5}, {u"CODE", 'C'}, {u"CODE2", 'C'}, {u"NUMERO", 'C'}, {u"LIBELLEC", 'C'}},
                      {{u"8", u"1001", u"A1", u"10010", u"3EME GEN"}});
  Mefs.Lire(&ActionLecteurKrT<&LireMefsKrT>);
  const auto M = Lignes(*FTables.XiMEFKrT);
  ASSERT_EQ(M.size(), 1u);
  EXPECT_EQ(M[0].Ident, 8u);
  TypeMEF MB;
  FBase->Table<TXiMEF>()->Lire(M[0].NumeroVLT, MB);
  EXPECT_EQ(MB.LibelleLong, u"3EME GEN");
  EXPECT_EQ(MB.Libelle, u"3EME GEN");
  EXPECT_EQ(MB.Matricule, u"10010");
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(LecteursKrT, EtablissementDuPremierEnregistrementSeul) {
  const TRequetesEtablissementBase* Requetes = FBase->Requetes<TRequetesEtablissementBase>();
  ASSERT_NE(Requetes, nullptr);
  // The base's main establishment.
  const Cardinal NEtab = ArticleEssai<TXiEtablissement>(*FBase, FIdent, [](TypeEtablissement& E) { E.Nom = u"Ancien"; });
  TXiEtablissementBase& Bases = *FBase->Table<TXiEtablissementBase>();
  const Cardinal Principal = NumeroEtablissementPrincipal(&Bases);
  ASSERT_NE(Principal, 0u);
  TypeEtablissementBase B;
  Bases.Lire(Principal, B);
  B.NumeroEtablissement = NEtab;
  ASSERT_TRUE(Bases.ModifierArticleSansControle(Principal, B));
  TypeEtablissement E;
  // Makes sure the link just written can be followed before the import runs. Without it, a failure
  // after the reading could come from the preparation as well as from the reader.
  ASSERT_TRUE(Requetes->LireEtablissementDeBase(Principal, E));
  TTableKrTEssai T(u"KRT_ETAB.DBF",
                   {{u"NOM", 'C', 40}, {u"ADR", 'C', 40}, {u"NUM", 'C'}, {u"CP", 'C'}, {u"VILLE", 'C'}, {u"DEP", 'C'},
                    {u"SEC", 'C'}, {u"FAX", 'C'}},
                   {{u"Collège Jean Moulin", u"1 rue Haute", u"0750001A", u"75001", u"Paris", u"75", u"0102030405", u"0102030406"},
                    {u"Lycée Second", u"2 rue Basse", u"0750002B", u"69001", u"Lyon", u"69", u"", u""}});
  T.Lire(&ActionLecteurKrT<&LireEtablissementKrT>);
  // E is a copy taken before the import, so the record has to be read again to see the new values.
  ASSERT_TRUE(Requetes->LireEtablissementDeBase(Principal, E));
  EXPECT_EQ(E.Nom, u"Collège Jean Moulin");
  EXPECT_EQ(E.NumeroRNE, u"0750001A");
  const TypeCoordonneesEtablissement C = Requetes->GetCoordonneesEtablissementDeBase(Principal);
  EXPECT_EQ(C.Adresse1, u"1 rue Haute");
  EXPECT_EQ(C.CodePostal, u"75001");
  EXPECT_EQ(C.TelSecretariat, u"0102030405");
  // The town is stored as a record number, and the reader has to find or create Paris to fill it.
  // With 0 there would be no record to read back, so the test stops here.
  ASSERT_NE(C.NumeroVille, 0u);
  TypeVille V;
  FBase->Table<TXiVille>()->Lire(C.NumeroVille, V);
  EXPECT_EQ(V.Libelle, u"Paris");
  EXPECT_EQ(FBase->Table<TXiDepartement>()->ChercherParCode(u"69"), 0u);  // the second record is not read
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(LecteursKrT, DisciplinesDepartementsVillesLieuxEtRelations) {
  // A discipline without a code keeps its row, with a base identifier of 0, whereas a department
  // without a code, just below, gives no row at all. The spaces around 2A are removed before it is
  // used as the key.
  TTableKrTEssai Disciplines(u"KRT_DISCIPLINE.DBF", {{u"IDENT", 'N', 5}, {u"CODE", 'C'}, {u"LIBELLE", 'C'}},
                             {{u"1", u"L0100", u"Lettres"}, {u"2", u"", u"Sans code"}});
  Disciplines.Lire(&ActionLecteurKrT<&LireDisciplinesKrT>);
  const auto D = Lignes(*FTables.XiDisciplineKrT);
  ASSERT_EQ(D.size(), 2u);
  EXPECT_NE(D[0].IdentVLT, 0u);
  EXPECT_EQ(D[1].IdentVLT, 0u);

  TTableKrTEssai Departements(u"KRT_DEPARTEMENT.DBF", {{u"IDENT", 'N', 5}, {u"CODEDPT", 'C'}, {u"LIBELLE", 'C'}},
                              {{u"7", u" 2A ", u"Corse-du-Sud"}, {u"8", u"", u"Sans code"}});
  Departements.Lire(&ActionLecteurKrT<&LireDepartementsKrT>);
  const auto CD = Lignes(*FTables.XiCorrespondanceDepartementKrT);
  ASSERT_EQ(CD.size(), 1u);
  EXPECT_EQ(CD[0].IdentKrT, 7u);
  EXPECT_NE(FBase->Table<TXiDepartement>()->ChercherParCode(u"2A"), 0u);

  // An export of the timetabling product from 2008 on: towns with their department and code.
  const TypeVersion Avant = VersionImportKrT;
  // The version is a global that the town reader consults to decide which columns to use. 99 is
  // well above the limit, and the former value is put back right after the reading so that the
  // next readers see it again.
  VersionImportKrT = CreerVersion({99, 0, 0, 0}, u"KRT");
  TTableKrTEssai Villes(u"KRT_VILLE.DBF", {{u"IDENT", 'N', 5}, {u"LIBELLE", 'C'}, {u"CODEDPT", 'C'}, {u"CODECOMINS", 'C'}},
                        {{u"3", u" Ajaccio ", u"2A", u"2A004"}, {u"4", u"Bastia", u"2B", u""}});
  Villes.Lire(&ActionLecteurKrT<&LireVillesKrT>);
  VersionImportKrT = Avant;
  ASSERT_EQ(Lignes(*FTables.XiVilleKrT).size(), 2u);
  EXPECT_EQ(Lignes(*FTables.XiVilleKrT)[0].Libelle, u"Ajaccio");
  TXiVille& VillesBase = *FBase->Table<TXiVille>();
  // Towns are found by name and department together. The department 2A comes from the reading just
  // above, which shows that the town was attached to the existing department.
  const Cardinal Ajaccio = VillesBase.ChercherParLibelleEtDepartement(u"Ajaccio", FBase->Table<TXiDepartement>()->ChercherParCode(u"2A"));
  ASSERT_NE(Ajaccio, 0u);
  EXPECT_NE(FBase->Table<TXiDepartement>()->ChercherParCode(u"2B"), 0u);  // created with the code as label
  EXPECT_EQ(FTables.XiCorrespondanceVilleKrT->IdentVLT(3), VillesBase.IdentDeNumero(Ajaccio));

  const Cardinal VillesAvant = VillesBase.NombreArticles();
  TTableKrTEssai Lieux(u"KRT_LIEU.DBF", {{u"LIBELLE", 'C'}}, {{u"Utopia"}, {u"UTOPIA"}, {u"ajaccio"}});
  Lieux.Lire(&ActionLecteurKrT<&LireLieuxKrT>);
  EXPECT_EQ(VillesBase.NombreArticles(), VillesAvant + 1);  // Utopia once; Ajaccio exists

  // The relations refer to product numbers, so the situations and professions have to be read
  // first to supply the links to the base.
  TTableKrTEssai Situations(u"KRT_SITUATION.DBF", {{u"IDENT", 'N', 5}, {u"LIBL", 'C'}}, {{u"1", u"Veuf"}});
  Situations.Lire(&ActionLecteurKrT<&LireSituationsKrT>);
  TTableKrTEssai Professions(u"KRT_PROFESSION.DBF", {{u"IDENT", 'N', 5}, {u"LIBL", 'C'}}, {{u"2", u"Marin"}});
  Professions.Lire(&ActionLecteurKrT<&LireProfessionsKrT>);
  TXiRelationProfessionSituation& Relations = *FBase->Table<TXiRelationProfessionSituation>();
  const Cardinal RelationsAvant = Relations.NombreArticles();
  // Of the three records, one adds a relation: the second repeats the first, and the third names
  // situation 9, which was not imported.
  TTableKrTEssai R(u"KRT_RELATIONPROFESSIONSITUATION.DBF", {{u"PROFESSION", 'N', 5}, {u"SITUATION", 'N', 5}},
                   {{u"2", u"1"}, {u"2", u"1"}, {u"2", u"9"}});
  R.Lire(&ActionLecteurKrT<&LireRelationsProfessionSituationKrT>);
  EXPECT_EQ(Relations.NombreArticles(), RelationsAvant + 1);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

TEST_F(LecteursKrT, InspecteursCreesAvecLeurIdentite) {
  // The logins come first because the inspectors refer to them by number in IAUTH. Read the other
  // way round, number 5 would not be known when inspector 31 is created.
  TTableKrTEssai Identites(u"KRT_AUTHENTIFIANT.DBF",
                           {{u"IDENT", 'N', 5}, {u"GENREAUT", 'N', 2}, {u"GENRECON", 'N', 2}, {u"LOGIN", 'C'}, {u"MOTPASSE", 'C'},
                            {u"MASQUERPDP", 'N', 1}, {u"GENREMOD", 'N', 2}, {u"DATEMOD", 'D'}},
                           {{u"5", u"0", u"4", u"inspecteur1", u"Mdp-1234", u"0", u"0", u"20260901"}});
  Identites.Lire(&ActionLecteurKrT<&LireAuthentifiantsKrT>);
  TXiInspecteurPedagogique& Inspecteurs = *FBase->Table<TXiInspecteurPedagogique>();
  const Cardinal Avant = Inspecteurs.NombreArticles();
  // Two product numbers carry the same name and first name. The second record finds the inspector
  // created by the first, so 31 and 32 must lead to the same base identifier.
  TTableKrTEssai T(u"KRT_INSPECTEUR.DBF",
                   {{u"IDENT", 'N', 5}, {u"CIVILITE", 'N', 3}, {u"NOM", 'C'}, {u"PRENOM", 'C'}, {u"IAUTH", 'N', 5},
                    {u"IAUTHCAS", 'N', 5}},
                   {{u"31", u"0", u"LEBLANC", u"Rose", u"5", u"0"}, {u"32", u"0", u"LEBLANC", u"Rose", u"0", u"0"}});
  T.Lire(&ActionLecteurKrT<&LireInspecteursKrT>);
  EXPECT_EQ(Inspecteurs.NombreArticles(), Avant + 1);  // the second record finds the first
  const Cardinal N = Inspecteurs.ChercherParNomPrenom(u"LEBLANC", u"Rose");
  ASSERT_NE(N, 0u);
  EXPECT_EQ(FTables.XiCorrespondanceInspecteurKrT->IdentVLT(31), Inspecteurs.IdentDeNumero(N));
  EXPECT_EQ(FTables.XiCorrespondanceInspecteurKrT->IdentVLT(32), Inspecteurs.IdentDeNumero(N));
  TypeInspecteurPedagogique I;
  Inspecteurs.Lire(N, I);
  // The second record has no login, IAUTH being 0, and must not remove the one that the first
  // attached.
  ASSERT_NE(I.NumeroAuthentifiant, 0u);
  TypeAuthentifiant A;
  FBase->Table<TXiAuthentifiant>()->Lire(I.NumeroAuthentifiant, A);
  EXPECT_EQ(A.Login.GetValeur(), u"INSPECTEUR1");
  EXPECT_EQ(A.MotDePasse.GetValeur(), u"Mdp-1234");
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

// Through the driver: the reader's refusal leaves the reading of the files (the run then fails
// and rolls back), where a dBASE error alone would only end that file.
TEST_F(LecteursKrT, LeRefusDUnLecteurSortDuPilote) {
  // NOM is declared as a number, so the class reader fails on the first record when it asks for
  // text.
  TTableKrTEssai T(u"KRT_CLASSE.DBF", {{u"NOM", 'N', 5}, {u"IDENT", 'N', 5}}, {{u"1", u"2"}});
  TRef<ICollectionFluxImportExport> Collection = Creer<TCollectionFluxImportExport>();
  Collection->Ajouter(T.Flux());
  // The tables of files and links must be set up before a file can be declared, and declaring
  // returns the number by which the file is then read, 0 meaning that it was not accepted.
  // LibererTableFichiers at the end releases these shared tables for the tests that follow.
  InitialiserTableFichiers();
  InitialiserTableLiaisons();
  const Cardinal N = DeclarerFichierOuDonnee(Collection.get(), true, u"KRT_CLASSE.DBF", u"",
                                             TypeActionDBase(ActionDeFichierKrT(LecteursClassesKrT, u"KRT_CLASSE.DBF")),
                                             I_KRT_Tout);
  ASSERT_NE(N, 0u);
  std::vector<String> Rapports;
  try {
    // The callback gathers what the driver reports instead of throwing. It must stay empty: the
    // refusal has to reach the caller as the exception, with its field and record number intact,
    // and not as a line in the report.
    LireFichierDeLaCollection(N, Collection.get(), [&](const String& A) { Rapports.push_back(A); });
    ADD_FAILURE() << "the refusal was not passed on";
  } catch (const ELectureKrT& E) {
    EXPECT_TRUE(Contient(E.Message(), u"\"NOM\"")) << StringVersUtf8(E.Message());
    EXPECT_TRUE(Contient(E.Message(), u"Enregistrement 1")) << StringVersUtf8(E.Message());
  }
  EXPECT_TRUE(Rapports.empty());
  EXPECT_TRUE(Lignes(*FTables.XiClasseKrT).empty());
  LibererTableFichiers();
}

}  // namespace
}  // namespace test
}  // namespace qv
