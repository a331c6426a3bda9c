// The punishments and sanctions after a load: the purge of those older than a year only on an
// answer Yes (none installed: nothing changed, one journal line with the count), its edges, an
// auxiliary base never asked; the dossiers of an older base's punishments; the sanctions' whole
// days; the places moved to a new grid, a zero in either grid changing nothing.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/core/config/JournauxEssai.h"

#include "core/base/DateHeure.h"
#include "core/objets/Version.h"
#include "school/services/life/VltPunition.h"
#include "school/services/life/VltSanction.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/services/life/ServiceDossier.h"
#include "school/services/life/ServiceElementDossier.h"
#include "school/services/life/ServiceProgrammationPunition.h"
#include "school/services/life/ServicePunition.h"
#include "school/services/life/ServiceReportPunition.h"
#include "school/services/life/ServiceSanction.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Sanction.h"

namespace qv {
namespace {

// The executions' service refusing one execution's deletion after making it.
class TExecutionRefusee : public TServiceProgrammationPunition {
 public:
  using TServiceProgrammationPunition::TServiceProgrammationPunition;
  // The real deletion runs first and the exception follows, so the caller meets a failure after
  // the row has gone. Only a caller that undoes its earlier work can pass the test using this
  // class.
  void Supprimer(Cardinal ANumero) override {
    TServiceProgrammationPunition::Supprimer(ANumero);
    if (ANumero == FRefusee) throw Exception(u"refus");
  }
  // Article number whose deletion is refused; with the default 0, no created execution is
  // concerned.
  Cardinal FRefusee = 0;
};

// Fixture for the punishment and sanction tests. It registers the services that the wrappers and
// corrections need, then prepares the natures and the subject that the rows refer to. Its helpers
// write rows directly into the tables, so a test can build the old or irregular states the
// corrections are meant to meet, and each returns the article number, not the Ident.
class VltPunition : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    // The tests depend on what this sets: a year starting on 1 September 2026, and days of 20
    // places of 30 minutes as the current grid.
    PreparerAnnee(*FBase);
    Creer<TServicePunition>(Liste(), FBase);
    Creer<TServiceSanction>(Liste(), FBase);
    Creer<TServiceProgrammationPunition>(Liste(), FBase);
    Creer<TServiceReportPunition>(Liste(), FBase);
    Creer<TServiceDossier>(Liste(), FBase);
    Creer<TServiceElementDossier>(Liste(), FBase);
    FEleve = Eleve(u"ALICE");
    FExclusion = Nature(u"Exclusion", GP_ExclusionCours);
    FRetenue = Nature(u"Retenue", GP_Retenues);
    // The lambda is called on the spot: it fills a subject and hands it to the creation.
    // Punishments naming this subject are those expected to receive a dossier after a load.
    FObjet = FBase->Table<TXiObjetDossier>()->CreerArticleSansControle(
        [&] {
          TypeObjetDossier O{};
          FBase->Table<TXiObjetDossier>()->InitialiserContenu(O);
          O.Ident = ++FIdent;
          O.Libelle = u"Insolence";
          O.DossierObligatoire = true;
          return O;
        }());
    FNatureSanction = FBase->Table<TXiNatureSanction>()->CreerArticleSansControle([&] {
      TypeNatureSanction N{};
      FBase->Table<TXiNatureSanction>()->InitialiserContenu(N);
      N.Ident = ++FIdent;
      N.Libelle = u"Avertissement";
      return N;
    }());
  }
  void TearDown() override {
    // The decision is held outside the fixture, and the tests install lambdas that capture their
    // own local variables by reference. Left in place, it could be called after those variables
    // are gone.
    DefinirDecisionPurgeDePlusDUnAn({});
    BaseCourante::TearDown();
  }
  Cardinal Nature(const String& ALibelle, TypeGenrePunition AGenre) {
    TypeNaturePunition N{};
    FBase->Table<TXiNaturePunition>()->InitialiserContenu(N);
    N.Ident = ++FIdent;
    N.Libelle = ALibelle;
    N.GenrePunition = AGenre;
    return FBase->Table<TXiNaturePunition>()->CreerArticleSansControle(N);
  }
  // The zero defaults have a meaning: no nature given becomes a detention, and no subject leaves
  // the punishment without one, hence without a dossier in the load tests.
  Cardinal Punition(TDateTime ADate, Cardinal AEleve, Cardinal ANature = 0, Cardinal APlace = 0, Cardinal AObjet = 0) {
    TypePunition P{};
    FBase->Table<TXiPunition>()->InitialiserContenu(P);
    P.Ident = ++FIdent;
    P.DateDemande = ADate;
    P.NumeroEleve = AEleve;
    P.NumeroNaturePunition = ANature ? ANature : FRetenue;
    P.PlaceExclusion = APlace;
    P.NumeroObjetDossier = AObjet;
    return FBase->Table<TXiPunition>()->CreerArticleSansControle(P);
  }
  // One date serves as both start and end, so a sanction lasts a single day; a fraction in it lets
  // a test check the rounding to whole days.
  Cardinal Sanction(TDateTime ADate, Cardinal AEleve, TDateTime ADebut = 0) {
    TypeSanction S{};
    FBase->Table<TXiSanction>()->InitialiserContenu(S);
    S.Ident = ++FIdent;
    S.DateDemande = ADate;
    S.NumeroEleve = AEleve;
    S.NumeroNatureSanction = FNatureSanction;
    S.NumeroObjetDossier = FObjet;
    S.DateDebut = ADebut;
    S.DateFin = ADebut;
    return FBase->Table<TXiSanction>()->CreerArticleSansControle(S);
  }
  Cardinal Execution(Cardinal APunition, Cardinal APlace) {
    TypeProgrammationPunition R{};
    FBase->Table<TXiProgrammationPunition>()->InitialiserContenu(R);
    R.Ident = ++FIdent;
    R.NumeroPunition = APunition;
    R.PlaceExecution = APlace;
    return FBase->Table<TXiProgrammationPunition>()->CreerArticleSansControle(R);
  }
  // Each call reads the article again and returns it by value, so a check sees the stored state.
  // Changing the result alters nothing until it is written back.
  TypePunition P(Cardinal N) { return FBase->Table<TXiPunition>()->Lire(N); }
  TypeSanction S(Cardinal N) { return FBase->Table<TXiSanction>()->Lire(N); }
  // FIdent is raised before each use and shared by all the kinds of rows made here, so no Ident
  // repeats within a test. SetUp uses 901 to 904, and the first row a test adds gets 905.
  Cardinal FIdent = 900, FEleve = 0, FExclusion = 0, FRetenue = 0, FObjet = 0, FNatureSanction = 0;
};

// A fixed present, 1 October 2027 at 10:00, passed to the purge so that the results do not depend
// on the clock.
const TDateTime CMaintenant = Date(2027, 10, 1) + 10.0 / 24;
const TDateTime CSeconde = 1.0 / 86400;

TEST_F(VltPunition, SurOuiSeulesLesPlusDUnAnPerdentLeurEleve) {
  struct TCas {
    const char* Nom;
    TDateTime Date;
    bool AvecEleve, Purgee;
  };
  // The limit is strict: exactly 364 days, from 2 October 2026 at 10:00, is kept, and one second
  // more is purged. The date 0 becomes 1 September 2026, which is 395 days before the fixed
  // present, so that punishment is purged as well.
  const TCas Cas[] = {
      {"364 days to the same time", CMaintenant - 364, true, false},
      {"a second older", CMaintenant - 364 - CSeconde, true, true},
      {"without student", CMaintenant - 500, false, false},
      {"request date 0 takes the year's first date", 0, true, true},
  };
  std::vector<Cardinal> Numeros;
  for (const TCas& K : Cas) Numeros.push_back(Punition(K.Date, K.AvecEleve ? FEleve : 0));
  const Cardinal SanctionVieille = Sanction(CMaintenant - 400, FEleve);
  // Sanctions differ from punishments here: a date of 0 or below is not replaced, and the student
  // is kept.
  const Cardinal SanctionSansDate = Sanction(0, FEleve);
  const Cardinal SanctionNegative = Sanction(-3, FEleve);
  Integer Questions = 0;
  // The comma counts the question, then answers yes.
  DefinirDecisionPurgeDePlusDUnAn([&](const String&, Integer) { return ++Questions, true; });
  // Two are counted: the one a second too old and the one without a date. The punishment already
  // without a student is old enough but does not count.
  EXPECT_EQ(DepersonnaliserPunitionsDePlusDUnAn(CMaintenant), 2);
  for (size_t I = 0; I < std::size(Cas); ++I)
    EXPECT_EQ(P(Numeros[I]).NumeroEleve, Cas[I].Purgee || !Cas[I].AvecEleve ? 0u : FEleve) << Cas[I].Nom;
  // The replacement date is stored in the article, not just used for the comparison.
  EXPECT_EQ(P(Numeros[3]).DateDemande, Date(2026, 9, 1));
  EXPECT_EQ(DepersonnaliserSanctionsDePlusDUnAn(CMaintenant), 1);
  EXPECT_EQ(S(SanctionVieille).NumeroEleve, 0u);
  for (const Cardinal N : {SanctionSansDate, SanctionNegative}) EXPECT_EQ(S(N).NumeroEleve, FEleve);
  EXPECT_EQ(S(SanctionSansDate).DateDemande, 0);
  EXPECT_EQ(S(SanctionNegative).DateDemande, -3);
  // One question for the punishments and one for the sanctions, whatever the number of articles
  // concerned.
  EXPECT_EQ(Questions, 2);
  EXPECT_EQ(DepersonnaliserPunitionsDePlusDUnAn(CMaintenant), 0) << "nothing left, nothing asked";
  EXPECT_EQ(Questions, 2);
}

TEST_F(VltPunition, SansDecisionRienNeChangeEtLeJournalDitCombien) {
  // The journal capture must be in place before the purges, since their lines are counted below.
  test::TJournauxEssaiPublies Journaux;
  const Cardinal A = Punition(CMaintenant - 400, FEleve), B = Punition(CMaintenant - 500, FEleve);
  const Cardinal C = Sanction(CMaintenant - 400, FEleve);
  // The result counts the articles changed, so it is 0 here even though two punishments are old
  // enough.
  EXPECT_EQ(DepersonnaliserPunitionsDePlusDUnAn(CMaintenant), 0);
  EXPECT_EQ(DepersonnaliserSanctionsDePlusDUnAn(CMaintenant), 0);
  EXPECT_EQ(P(A).NumeroEleve, FEleve);
  EXPECT_EQ(P(B).NumeroEleve, FEleve);
  EXPECT_EQ(S(C).NumeroEleve, FEleve);
  // One line per call, not per article: the first gives 2 punishments, the second 1 sanction.
  ASSERT_EQ(Journaux->FEntrees.size(), 2u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"2 punitions de plus d'un an conservées"), String::npos);
  EXPECT_NE(Journaux->FEntrees[1].find(u"1 sanctions de plus d'un an conservées"), String::npos);
  // A decision No changes nothing either.
  DefinirDecisionPurgeDePlusDUnAn([](const String&, Integer) { return false; });
  // A refusal also returns 0 and keeps the student, just as when no decision is installed.
  EXPECT_EQ(DepersonnaliserPunitionsDePlusDUnAn(CMaintenant), 0);
  EXPECT_EQ(P(A).NumeroEleve, FEleve);
}

TEST_F(VltPunition, ApresChargementDUneBaseAncienne) {
  // The test's base is an auxiliary one (number 1): never asked.
  ASSERT_NE(FNetBase->GetNumeroBase(), 0);
  bool Demande = false;
  // The assignment gives true, so if the question were asked, the flag would be set and the purge
  // accepted; both would show in the checks below.
  DefinirDecisionPurgeDePlusDUnAn([&](const String&, Integer) { return Demande = true; });
  // Dated 2020, this punishment is far beyond the limit, so keeping its student shows that the
  // purge was not run on this base.
  const Cardinal Vieille = Punition(Date(2020, 1, 1), FEleve, 0, 0, FObjet);
  const Cardinal SansObjet = Punition(Date(2026, 10, 1), FEleve);
  // 0.75 of a day is 18:00. The correction must bring both start and end back to midnight of 2
  // October.
  const Cardinal Sanctionnee = Sanction(Date(2026, 10, 1), FEleve, Date(2026, 10, 2) + 0.75);
  TraitementsApresChargementPunitions(CreerVersion({9, 0, 0, 7}), *FNetBase);
  TraitementsApresChargementSanctions(CreerVersion({9, 0, 0, 7}), *FNetBase);
  EXPECT_FALSE(Demande);
  EXPECT_EQ(P(Vieille).NumeroEleve, FEleve);
  // The punishment with a subject gets its dossier, reported by no teacher (none logged in).
  const TXiElementDossier& Elements = *FBase->Table<TXiElementDossier>();
  ASSERT_EQ(Elements.GetListeElementsDe(Vieille, GE_Punition).size(), 1u);
  // The path goes from the punishment to its element, then to the dossier that element names,
  // which must carry the same student.
  const Cardinal D = Elements.Lire(Elements.GetListeElementsDe(Vieille, GE_Punition)[0]).NumeroDossier;
  EXPECT_EQ(FBase->Table<TXiDossier>()->Lire(D).NumeroEleve, FEleve);
  EXPECT_EQ(FBase->Table<TXiDossier>()->Lire(D).NumeroProfesseur, 0u);
  EXPECT_TRUE(Elements.GetListeElementsDe(SansObjet, GE_Punition).empty());
  EXPECT_EQ(S(Sanctionnee).DateDebut, Date(2026, 10, 2));
  EXPECT_EQ(S(Sanctionnee).DateFin, Date(2026, 10, 2));
  // A later base: nothing more.
  TraitementsApresChargementPunitions(CreerVersion({21, 0, 0, 0}), *FNetBase);
  // Still one element: loading again at a later version does not make a second dossier for the
  // same punishment.
  EXPECT_EQ(Elements.GetListeElementsDe(Vieille, GE_Punition).size(), 1u);
}

// The corrections run among the post-load ones by the version read: an older base's punishment
// gets its dossier and its sanction whole days; a current base's are left; the sanctions'
// default criteria are filled either way.
TEST_F(VltPunition, LesCorrectionsApresChargementSelonLaVersionLue) {
  // The steps are shared by the whole program. Clearing them first means that only those installed
  // on the next line run, and clearing them again at the end keeps them out of other tests.
  for (Integer E = 0; E <= ECC_CriteresDerniers; ++E) DefinirEtapeCorrection(static_cast<TypeEtapeCorrection>(E), {});
  InstallerTraitementsApresChargementDiscipline();
  const TXiElementDossier& Elements = *FBase->Table<TXiElementDossier>();
  // Each load gets a new punishment and a new sanction, so the second result owes nothing to the
  // corrections made by the first.
  const auto Charger = [&](const TypeVersion& AVersion) {
    const Cardinal Punie = Punition(Date(2026, 10, 1), FEleve, 0, 0, FObjet);
    const Cardinal Sanctionnee = Sanction(Date(2026, 10, 1), FEleve, Date(2026, 10, 2) + 0.75);
    // Emptied before each load, so finding the nature afterwards proves that this load filled the
    // criteria.
    ViderCriteresExtractionSanction(CriteresExtractionSanctions);
    CorrigerApresChargement(AVersion, *FNetBase);
    return std::pair{Elements.GetListeElementsDe(Punie, GE_Punition).size(), S(Sanctionnee).DateFin};
  };
  EXPECT_EQ(Charger(CreerVersion({9, 0, 0, 7})), std::pair(size_t(1), Date(2026, 10, 2)));
  EXPECT_TRUE(CriteresExtractionSanctions.TabNature.Contient(FNatureSanction));
  // Read at the program's own version, the punishment gets no element and the sanction keeps its
  // 18:00, while the criteria are still filled.
  EXPECT_EQ(Charger(FNetBase->GetVersionProgramme()), std::pair(size_t(0), Date(2026, 10, 2) + 0.75));
  EXPECT_TRUE(CriteresExtractionSanctions.TabNature.Contient(FNatureSanction));
  for (Integer E = 0; E <= ECC_CriteresDerniers; ++E) DefinirEtapeCorrection(static_cast<TypeEtapeCorrection>(E), {});
}

TEST_F(VltPunition, LesPlacesSurUneNouvelleGrille) {
  // The current grid: 20 places of 30 minutes.
  struct TCas {
    const char* Nom;
    // PPa and DPa describe the old grid, as places per day and minutes per place; the new one is
    // the fixture's.
    Cardinal Place, PPa, DPa, Attendue;
  };
  // An exclusion's place holds both the day and the position in it. Place 32 with 10 per day is
  // day 3, position 2, or 120 minutes into the day: position 4 on the new grid, so 3 * 20 + 4 =
  // 64. Place 55 with 30 per day is day 1, position 25, or 1500 minutes, beyond the 20 new places,
  // so it stops at 20 + 19 = 39.
  const TCas Exclusions[] = {
      {"place 2 of day 3, 10 of 60 min", 3 * 10 + 2, 10, 60, 3 * 20 + 4},
      {"past the new day's end: its last place", 30 + 25, 30, 60, 20 + 19},
  };
  for (const TCas& K : Exclusions) {
    const Cardinal N = Punition(Date(2026, 10, 1), FEleve, FExclusion, K.Place);
    AdapterPlaceExclusion(N, K.PPa, K.DPa);
    EXPECT_EQ(P(N).PlaceExclusion, K.Attendue) << K.Nom;
  }
  // The same place and old grid as the first case, which would give 64, but a detention is left at
  // 32.
  const Cardinal Retenue = Punition(Date(2026, 10, 1), FEleve, FRetenue, 32);
  AdapterPlaceExclusion(Retenue, 10, 60);
  EXPECT_EQ(P(Retenue).PlaceExclusion, 32u) << "not an exclusion";
  // An execution's place is converted without a day part: 5 places of 60 minutes make 300 minutes,
  // or 10 places of 30. Place 100 would give 200 and is held to 20 + 1 = 21.
  const TCas Executions[] = {
      {"5 places of 60 min", 5, 10, 60, 10},
      {"capped at places per day + 1", 100, 10, 60, 21},
      {"0 stays", 0, 10, 60, 0},
  };
  for (const TCas& K : Executions) {
    const Cardinal N = Execution(Retenue, K.Place);
    AdapterPlaceExecution(N, K.PPa, K.DPa);
    EXPECT_EQ(FBase->Table<TXiProgrammationPunition>()->Lire(N).PlaceExecution, K.Attendue) << K.Nom;
  }
  // A zero in a grid: nothing changes, journalled.
  test::TJournauxEssaiPublies Journaux;
  const Cardinal N = Punition(Date(2026, 10, 1), FEleve, FExclusion, 32);
  const Cardinal E = Execution(N, 5);
  // The zero is tried once in each argument, with rows whose places a valid grid would have
  // changed. Each call writes one journal line, hence two in all.
  AdapterPlacesExclusion(0, 60);
  AdapterPlacesExecution(10, 0);
  EXPECT_EQ(P(N).PlaceExclusion, 32u);
  EXPECT_EQ(FBase->Table<TXiProgrammationPunition>()->Lire(E).PlaceExecution, 5u);
  EXPECT_EQ(Journaux->FEntrees.size(), 2u);
}

TEST_F(VltPunition, UnePunitionSimpleGardeSaPremiereSeance) {
  test::TJournauxEssaiPublies Journaux;
  const Cardinal Simple = Punition(Date(2026, 10, 1), FEleve);
  FBase->Table<TXiPunition>()->ModifierArticleSansControle(Simple, [&] {
    TypePunition R = P(Simple);
    // The length is in minutes; the execution kept must receive it as a fraction of a day, 90 /
    // 1440.
    R.DureePunition = 90;
    return R;
  }());
  const Cardinal Premiere = Execution(Simple, 3), Seconde = Execution(Simple, 4), Troisieme = Execution(Simple, 5);
  const Cardinal Multiple = Punition(Date(2026, 10, 1), FEleve);
  FBase->Table<TXiPunition>()->ModifierArticleSansControle(Multiple, [&] {
    TypePunition R = P(Multiple);
    // This flag alone separates the two cases: with it, several executions are expected and both
    // stay.
    R.RetenueMultiple = true;
    return R;
  }());
  const Cardinal M1 = Execution(Multiple, 3), M2 = Execution(Multiple, 4);
  // The result counts punishments corrected, not executions deleted: two go here, yet it is 1.
  EXPECT_EQ(CorrigerPunitionsSeancesMultiples(), 1);
  const TXiProgrammationPunition& E = *FBase->Table<TXiProgrammationPunition>();
  EXPECT_TRUE(E.ArticleExiste(Premiere));
  EXPECT_FALSE(E.ArticleExiste(Seconde));
  EXPECT_FALSE(E.ArticleExiste(Troisieme));
  // The first execution takes the punishment's full length, since it now stands for all of it.
  EXPECT_EQ(E.Lire(Premiere).DureeExecution.Comparer(TypeDuree::Creer(90.0 / 1440)), 0);
  EXPECT_TRUE(E.ArticleExiste(M1) && E.ArticleExiste(M2)) << "marked multiple";
  ASSERT_EQ(Journaux->FEntrees.size(), 1u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"Correction Punitions à séance multiples : 1"), String::npos);
  // A second run finds a single execution left and changes nothing, so the correction can be
  // repeated.
  EXPECT_EQ(CorrigerPunitionsSeancesMultiples(), 0);
}

// The last execution's deletion refused after the length changed and an execution went: that
// punishment comes back whole, journalled; the next one is corrected.
TEST_F(VltPunition, UnRefusDansLaCorrectionDesSeancesNeLaisseRien) {
  test::TJournauxEssaiPublies Journaux;
  const auto Simple = [&](Integer ADuree) {
    const Cardinal N = Punition(Date(2026, 10, 1), FEleve);
    TypePunition R = P(N);
    R.DureePunition = ADuree;
    FBase->Table<TXiPunition>()->ModifierArticleSansControle(N, R);
    return N;
  };
  // The refused punishment is created first, so the success of the second shows that the walk
  // carries on after a failure.
  const Cardinal Refusee = Simple(90), Corrigee = Simple(60);
  const Cardinal R1 = Execution(Refusee, 3), R2 = Execution(Refusee, 4), R3 = Execution(Refusee, 5);
  const Cardinal C1 = Execution(Corrigee, 3), C2 = Execution(Corrigee, 4);
  const TXiProgrammationPunition& E = *FBase->Table<TXiProgrammationPunition>();
  // Copied before the correction, to compare with the length found after the refusal.
  const TypeProgrammationPunition AvantR1 = E.Lire(R1);
  // Created after the fixture's own service for the executions, this one must be the one the
  // correction calls; the refusal expected below depends on it.
  auto Refus = Creer<TExecutionRefusee>(Liste(), FBase);
  // The last of the three is chosen so that the refusal comes once R1's length has changed and R2
  // is gone, leaving the most to undo.
  Refus->FRefusee = R3;
  // Only the punishment fully corrected is counted.
  EXPECT_EQ(CorrigerPunitionsSeancesMultiples(), 1);
  for (const Cardinal N : {R1, R2, R3}) EXPECT_TRUE(E.ArticleExiste(N)) << N;
  EXPECT_EQ(E.Lire(R1).DureeExecution.Comparer(AvantR1.DureeExecution), 0) << "its length as it was";
  // The list by punishment is checked as well as the articles: the executions put back must also
  // be found again from their punishment.
  EXPECT_EQ(E.GetListeProgrammationsDePunition(Refusee).size(), 3u);
  EXPECT_TRUE(E.ArticleExiste(C1));
  EXPECT_FALSE(E.ArticleExiste(C2));
  EXPECT_EQ(E.Lire(C1).DureeExecution.Comparer(TypeDuree::Creer(60.0 / 1440)), 0);
  // The refusal has its own line, written first, and names the punishment by its Ident rather than
  // its article number.
  ASSERT_EQ(Journaux->FEntrees.size(), 2u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"Punition à séances multiples conservée : PUNITION " +
                                        IntToStr(Int64(P(Refusee).Ident))),
            String::npos);
}

TEST_F(VltPunition, LesEnveloppesRepondentFauxSansRienLaisser) {
  // With nothing to do, these wrappers answer true; an unknown article, just below, answers false
  // without raising.
  EXPECT_TRUE(SupprimerDossiersTableau({})) << "an empty array calls nothing";
  EXPECT_TRUE(DepersonnaliserPunitions({}));
  EXPECT_FALSE(SupprimerPunition(424242)) << "no such punishment";
  EXPECT_FALSE(ModifierDateDebutSanction(424242, 1));
  // The current article's wrappers act on the cursor's article.
  const Cardinal N = Punition(Date(2026, 10, 1), FEleve, FExclusion, 3);
  // The cursor must be placed first, because the wrapper on the next line takes no article number.
  ASSERT_TRUE(FBase->Table<TXiPunition>()->Courant().Acceder(N));
  EXPECT_TRUE(ModifierPlaceExclusionPunitionCourante(7));
  EXPECT_EQ(P(N).PlaceExclusion, 7u);
  // A creation makes its article current; a refused one (no nature) leaves nothing.
  TypePunition Modele = P(N);
  // Counted before any creation, so the checks below can tell the accepted creation from the
  // refused one.
  const Cardinal Avant = FBase->Table<TXiPunition>()->NombreArticles();
  EXPECT_TRUE(CreerPunitionSurModele(Modele, false, 0));
  EXPECT_NE(FBase->Table<TXiPunition>()->Courant().NumeroArticleCourant(), N);
  Modele.NumeroNaturePunition = 0;
  EXPECT_FALSE(CreerPunitionSurModele(Modele, false, 0));
  // One more than before: the accepted creation remains and the refused one added no row.
  EXPECT_EQ(FBase->Table<TXiPunition>()->NombreArticles(), Avant + 1);
  // No number is passed here either. The count returning to its first value shows that exactly one
  // punishment was removed.
  EXPECT_TRUE(SupprimerPunitionCourante());
  EXPECT_EQ(FBase->Table<TXiPunition>()->NombreArticles(), Avant);
}

}  // namespace
}  // namespace qv
