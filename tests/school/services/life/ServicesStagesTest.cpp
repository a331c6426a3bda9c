// The internships through their services: the date ranges plan and withdraw the half-boarder's
// midday forecasts by one test (a range from before the school year kept), a refusal of the meal
// absences leaving the former ranges; the state and the interruption date; the checked fields; the
// links' ranks and the teacher's own connection; a deletion taking its ranges' forecasts, its
// ranges, links and follow-up, and leaving the tutor and the teacher.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/life/ServiceAbsenceRepas.h"
#include "school/services/life/ServicesStages.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "services/ServiceDeListe.h"
#include "tests/support/school/services/core/ConnexionProfesseurEssai.h"
#include "tests/school/services/life/AideRepasEssai.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

// Fixture that gives each test one half-boarder, a session, a company and a subject, with the meal
// absences' service replaced by a recorder. Tests act through the internship services, then check
// two sides: what the tables hold, read again each time, and which meal forecasts were asked, read
// from the recorder's calls. The recorder's reading position is kept between looks, so a test
// looks once after each step, or looks and drops the result, to keep one step's calls out of the
// next check. Days are compared as offsets from one Monday, which keeps the expected values short.
class Stages : public ServicesEleves {
 protected:
  Stages() {
    PreparerAnnee(*FBase);  // Monday to Friday, 2026-09-01 to 2027-06-30
    // Created in the base's list before any internship is touched, so that the calls for meal
    // forecasts arrive here and are recorded instead of writing meal absences.
    FRepas = Creer<TRepasEssai>(Liste(), FBase.get());
    const Cardinal Type = Table<TXiTypeDeStage>().Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, u"Atelier"});
    FSession = Table<TXiSessionDeStage>().Creer(TypeSessionDeStage{0, u"Printemps", Type});
    FEntreprise = Article<TXiEntreprise>([](TypeEntreprise& E) { E.RaisonSociale = u"Lenoir"; });
    FSujet = Table<TXiSujetDeStage>().Creer(TypeSujetDeStage{0, u"Vente"});
    // A half-boarder at midday only, eating Monday and Tuesday by his weekly regime.
    TypeRegimeEleve R;
    // The regime is first filled with the table's own initial values; only the two fields that
    // matter here are then set.
    Table<TXiRegimeEleve>().InitialiserContenu(R);
    R.LibelleCourt = u"DP";
    R.GenreRegime = {RepasMidi};
    const Cardinal Regime = Table<TXiRegimeEleve>().Creer(R);
    FEleve = Eleve(u"Durand");
    // Read, change, write back: Modifier receives the whole article, so the student's other fields
    // must come from the stored one.
    TypeEleve E = Table<TXiEleve>().Lire(FEleve);
    E.ScolariteActive.NumeroRegimeEleve = Regime;
    // All seven days are emptied first, so that Monday (0) and Tuesday (1) are the only days left
    // with a meal. The date tests rely on this: five forecasts for a Monday to Friday range show
    // that the weekly regime does not limit them.
    for (Integer J = 0; J < 7; ++J) E.RegimeHebdomadaire[static_cast<TypeJourGrille>(J)] = {};
    E.RegimeHebdomadaire[static_cast<TypeJourGrille>(0)] = {RepasMidi};
    E.RegimeHebdomadaire[static_cast<TypeJourGrille>(1)] = {RepasMidi};
    Table<TXiEleve>().Modifier(FEleve, E);
  }

  TRef<IServiceStage> Service() { return GetServiceStage(Liste()); }
  // Creates through the service, which gives the new number back by reference. Each call makes
  // another internship for the same session, student, company and subject; the deletion test needs
  // two of them.
  Cardinal Stage() {
    Cardinal N = 0;
    Service()->Creer(FSession, FEleve, FEntreprise, FSujet, N);
    return N;
  }
  // Read from the table at each call, so a check sees what was stored and not a copy taken before
  // the service acted.
  TypeStage Lire(Cardinal AStage) { return Table<TXiStage>().Lire(AStage); }
  // The internship's ranges as "start-end", days from the Monday.
  std::vector<std::pair<double, double>> Dates(Cardinal AStage) {
    std::vector<std::pair<double, double>> L;
    // The ranges come in the order the table lists them, and the expected vectors depend on it:
    // the range of the year before stands first.
    for (const Cardinal N : Table<TXiDatesStage>().GetListeNumerosParStage(AStage)) {
      const TypeDatesStage D = Table<TXiDatesStage>().Lire(N);
      // The time of day survives the subtraction: a start at six on the Monday gives 0.25, and a
      // start 120 days earlier gives -120.
      L.emplace_back(D.DateDebut - Lundi, D.DateFin - Lundi);
    }
    return L;
  }
  // The forecasts asked since the last look, each "action meal day" (days from the Monday).
  std::vector<String> Previsions() {
    std::vector<String> L;
    const std::vector<TAppelEnregistre>& Tous = FRepas->Appels();
    // The position is a member and is never put back, so each recorded call is examined once. A
    // bare call to this method therefore serves to skip the forecasts already asked.
    for (; FVus < Tous.size(); ++FVus)
      if (const TAppelEnregistre& A = Tous[FVus]; A.Operation == u"CreerSupprimerOuModifierPourEleveNumeroALaDate") {
        // The student is checked here, since the text built below leaves him out.
        EXPECT_EQ(Cardinal(A.Arguments[0]), FEleve);
        // Argument 4 is the action, 2 the meal and 1 the date. The conversion to Integer drops the
        // time of day: an addition at midday on Monday + 3.25 reads "2 0 3".
        L.push_back(IntToStr(Integer(A.Arguments[4])) + u" " + IntToStr(Integer(A.Arguments[2])) + u" " +
                    IntToStr(Integer(A.Arguments[1] - Lundi)));
      }
    return L;
  }
  // Starts from the table's initial values for this kind of login and the tutors' connection, then
  // sets only the login's text.
  Cardinal Login(TypeGenreAuthentifiant AGenre, const String& ALogin) {
    TypeAuthentifiant A;
    Table<TXiAuthentifiant>().InitialiserAuthentifiant(AGenre, GConnex_MaitresStages, A);
    A.Login.SetValeur(ALogin);
    return Table<TXiAuthentifiant>().Creer(A);
  }
  // Gives the tutor two separate logins, one of each kind; the suffixes keep their texts apart, as
  // in "Lenoir.d" and "Lenoir.e". The tutor belongs to the fixture's company, the one the
  // internships use.
  Cardinal Maitre(const String& ANom) {
    return Article<TXiMaitreDeStage>([&](TypeMaitreDeStage& M) {
      M.Nom = ANom;
      M.NumeroEntreprise = FEntreprise;
      M.NumeroAuthentifiant = Login(GAut_Dorvan, ANom + u".d");
      M.NumeroAuthentifiantENT = Login(GAut_ENT, ANom + u".e");
    });
  }
  // Written without the table's checks, so a name and an identifier are enough. The identifier is
  // chosen by the caller because a teacher's connection is opened with it, as with 22 for Noether.
  Cardinal Professeur(const String& ANom, Cardinal AIdent) {
    TypeProfesseur P{};
    P.Ident = AIdent;
    P.Nom = ANom;
    return Table<TXiProfesseur>().CreerArticleSansControle(P);
  }

  // Initialised with the members, before the constructor's body runs. It lies inside the school
  // year prepared there, and the four days after it are open days too.
  const TDateTime Lundi = Date(2026, 9, 14);
  TRef<TRepasEssai> FRepas;
  // How many recorded calls have been looked at so far.
  size_t FVus = 0;
  Cardinal FSession = 0, FEntreprise = 0, FSujet = 0, FEleve = 0;
};

// The add action is 2, the withdrawal 1 (tGEAR_Ajoute, tGEAR_Enleve); midday is meal 0.
TEST_F(Stages, LesDatesPrevoientEtRetirentLesRepasDuMidiParLeMemeTest) {
  const Cardinal S = Stage();
  EXPECT_TRUE(Dates(S).empty());
  // A range of the year before, written directly: kept whatever is given.
  const Cardinal Ancienne = Table<TXiDatesStage>().Creer(TypeDatesStage{0, S, Lundi - 120, Lundi - 116});
  const double H = 0.25;  // six o'clock: the start's time of day is kept in every day
  // Both ends carry the same hour, so the range covers five days, Monday to Friday.
  Service()->ModifierDates(S, {{Lundi + H, Lundi + 4 + H}});
  // One addition for each day of the range, in date order.
  EXPECT_EQ(Previsions(), (std::vector<String>{u"2 0 0", u"2 0 1", u"2 0 2", u"2 0 3", u"2 0 4"}));
  EXPECT_EQ(Dates(S), (std::vector<std::pair<double, double>>{{-120, -116}, {H, 4 + H}}));
  // Withdrawn on the same five days, though his weekly regime names two.
  Service()->ModifierDates(S, {});
  EXPECT_EQ(Previsions(), (std::vector<String>{u"1 0 0", u"1 0 1", u"1 0 2", u"1 0 3", u"1 0 4"}));
  EXPECT_EQ(Dates(S), (std::vector<std::pair<double, double>>{{-120, -116}}));
  EXPECT_TRUE(Table<TXiDatesStage>().ArticleExiste(Ancienne));
  // An end before the start is stored and plans nothing.
  Service()->ModifierDates(S, {{Lundi + 2, Lundi}});
  EXPECT_TRUE(Previsions().empty());
  EXPECT_EQ(Dates(S).size(), 2u);

  // A refusal of the meal absences leaves the former ranges; so does a range no client may send.
  FRepas->FRefuser = true;
  EXPECT_ANY_THROW(Service()->ModifierDates(S, {{Lundi, Lundi + 1}}));
  FRepas->FRefuser = false;
  // Three inputs refused as a result error: a range 10000 days long, an end at infinity (what 1.0
  // / 0.0 gives in floating point), and 400 ranges in one call, each valid by itself.
  for (const TIntervalDatetimeDynArray& Refuse :
       {TIntervalDatetimeDynArray{{Lundi, Lundi + 10000}}, TIntervalDatetimeDynArray{{Lundi, 1.0 / 0.0}},
        TIntervalDatetimeDynArray(400, TypeIntervalDatetime{Lundi, Lundi})})
    EXPECT_THROW(Service()->ModifierDates(S, Refuse), EResultat);
  // One look covers the refused call and the three bad inputs: none of them leaves a recorded
  // forecast.
  EXPECT_TRUE(Previsions().empty());
  // The reversed range {2, 0} is still there and {0, 1} is not, so the former ranges were neither
  // removed nor partly replaced.
  EXPECT_EQ(Dates(S), (std::vector<std::pair<double, double>>{{-120, -116}, {2, 0}}));
  // Number 0 is a missing internship, even when there is no range to write.
  EXPECT_THROW(Service()->ModifierDates(0, {}), EExceptionArticleInexistant);
}

TEST_F(Stages, LEtatEtLaDateDInterruptionSeSuivent) {
  const Cardinal S = Stage();
  // No date is stored yet, so entering the interrupted state sets today's.
  Service()->ModifierEtat(S, ST_Interrompu);
  EXPECT_EQ(Lire(S).Etat, ST_Interrompu);
  EXPECT_EQ(Lire(S).DateInterruption, Date());
  // Leaving the interrupted state clears the date back to 0.
  Service()->ModifierEtat(S, ST_EnCours);
  EXPECT_EQ(Lire(S).DateInterruption, 0);
  // The dependence runs one way: the state acts on the date, but a date set by hand does not make
  // the internship interrupted.
  Service()->ModifierDateInterruption(S, Lundi);
  EXPECT_EQ(Lire(S).Etat, ST_EnCours) << "the date leaves the state";
  Service()->ModifierEtat(S, ST_Interrompu);
  EXPECT_EQ(Lire(S).DateInterruption, Lundi) << "a date already there is kept";
  // A value outside the accepted states is refused, and the state set just before stays.
  EXPECT_THROW(Service()->ModifierEtat(S, static_cast<TypeEtatStage>(9)), EResultat);
  EXPECT_EQ(Lire(S).Etat, ST_Interrompu);
}

TEST_F(Stages, LesChampsVerifies) {
  const Cardinal S = Stage();
  // The offer matches the internship on company, subject and type, the type being read from the
  // session, so no mismatch can be a cause of refusal.
  const Cardinal Offre = Article<TXiOffreDeStage>([&](TypeOffreDeStage& O) {
    O.NumeroEntreprise = FEntreprise;
    O.NumeroSujetDeStage = FSujet;
    O.NumeroTypeDeStage = Table<TXiSessionDeStage>().Lire(FSession).NumeroTypeDeStage;
  });
  Service()->ModifierOffreDeStage(S, Offre);
  EXPECT_EQ(Lire(S).NumeroOffreDeStage, Offre);
  // 0 is accepted here and removes the link, as an internship may have no offer. The company and
  // the subject refuse 0 below, and an offer number that is neither 0 nor an existing article is
  // refused too.
  Service()->ModifierOffreDeStage(S, 0);
  EXPECT_EQ(Lire(S).NumeroOffreDeStage, 0u);
  EXPECT_THROW(Service()->ModifierEntreprise(S, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->ModifierSujetDeStage(S, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->ModifierOffreDeStage(S, 999), EExceptionArticleInexistant);
  // The refused company change has left the stored one in place.
  EXPECT_EQ(Lire(S).NumeroEntreprise, FEntreprise);
  // A subject given to an array, the missing internship named.
  const Cardinal Autre = Table<TXiSujetDeStage>().Creer(TypeSujetDeStage{0, u"Accueil"});
  // With the option to continue on error, 999 does not stop the operation: S is changed, and the
  // result lists the number that failed.
  const TRef<IResultat> R = Service()->ModifierSujetDeStageTableau({S, 999}, Autre, OOT_ContinuerSiErreur);
  ASSERT_TRUE(R);
  TCardinalDynArray Echecs;
  Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(Echecs);
  EXPECT_EQ(Echecs, TCardinalDynArray{999});
  EXPECT_EQ(Lire(S).NumeroSujetDeStage, Autre);
  // The table's references: a creation with subject 0 refused.
  Cardinal N = 0;
  // The same rule holds at creation, where any exception is accepted because the refusal comes
  // from the table and not from the service's own check.
  EXPECT_ANY_THROW(Service()->Creer(FSession, FEleve, FEntreprise, 0, N));
}

TEST_F(Stages, UnNouveauLienPrendLeRangSuivant) {
  const Cardinal S = Stage();
  const TRef<IServiceRelationStageProfesseur> Profs = GetServiceRelationStageProfesseur(Liste());
  // The identifiers differ from the article numbers returned; the links take the numbers, the
  // connection opened further down takes an identifier.
  const Cardinal P[] = {Professeur(u"Curie", 21), Professeur(u"Noether", 22), Professeur(u"Germain", 23)};
  Cardinal L1 = 0, L2 = 0, L3 = 0;
  Profs->Creer(S, P[0], L1);
  Profs->Creer(S, P[1], L2);
  // The first link goes before the third is made, which tells two ways of ranking apart. One link
  // of rank 2 remains, so one more than the number of links gives 2, while one more than the
  // highest rank would give 3.
  Profs->Supprimer(L1);
  Profs->Creer(S, P[2], L3);
  const auto Rang = [&](Cardinal L) { return Table<TXiRelationStageProfesseur>().Lire(L).OrdreHierarchique; };
  // Both have rank 2: the remaining link is not renumbered, so ranks within an internship may
  // repeat.
  EXPECT_EQ(std::vector<Integer>({Rang(L2), Rang(L3)}), std::vector<Integer>({2, 2}));
  Profs->ModifierAppreciation(L2, u"Suivi régulier");
  EXPECT_EQ(Table<TXiRelationStageProfesseur>().Lire(L2).Appreciation, u"Suivi régulier");
  Cardinal X = 0;
  // Either end missing is refused, the teacher here and the internship next.
  EXPECT_THROW(Profs->Creer(S, 0, X), EExceptionArticleInexistant);
  EXPECT_THROW(Profs->Creer(0, P[0], X), EExceptionArticleInexistant);
  // A teacher's own connection links himself only.
  {
    // The calling connection is Noether's for this block only, and the guard ends before the
    // connection it points to, being declared after it.
    TConnexionProfesseur Noether(22);
    const TConnexionAppelanteEnCours EnCours(&Noether);
    // The two refusals differ: Curie is another teacher, so the service refuses; Noether may link
    // herself and gets as far as the table, which already holds her link.
    EXPECT_THROW(Profs->Creer(S, P[0], X), EResultat);
    EXPECT_THROW(Profs->Creer(S, P[1], X), Exception) << "already linked: the table's key";
  }
  // Only the second and third links remain, so none of the refused creations left a row.
  EXPECT_EQ(Table<TXiRelationStageProfesseur>().GetListeNumerosParStage(S).size(), 2u);

  const TRef<IServiceRelationStageMaitreDeStage> Maitres = GetServiceRelationStageMaitreDeStage(Liste());
  Cardinal M1 = 0, M2 = 0;
  // The tutors' links follow the same ranking: the second one made gets rank 2.
  Maitres->Creer(S, Maitre(u"Lenoir"), M1);
  Maitres->Creer(S, Maitre(u"Leblanc"), M2);
  EXPECT_EQ(Table<TXiRelationStageMaitreDeStage>().Lire(M2).OrdreHierarchique, 2);
  EXPECT_THROW(Maitres->Creer(S, 0, X), EExceptionArticleInexistant);
}

TEST_F(Stages, UnStageSupprimeEmporteSesDatesSesRepasSesLiensEtSonSuivi) {
  // The second internship is there to show that a deletion reaches no further than its own
  // follow-ups.
  const Cardinal S = Stage(), Garde = Stage();
  Service()->ModifierDates(S, {{Lundi, Lundi + 4}});
  // Drops the five additions just asked, so that later looks show only what the deletions ask.
  Previsions();
  const Cardinal Prof = Professeur(u"Curie", 21), Tuteur = Maitre(u"Lenoir");
  Cardinal LP = 0, LM = 0, F = 0, FG = 0;
  GetServiceRelationStageProfesseur(Liste())->Creer(S, Prof, LP);
  GetServiceRelationStageMaitreDeStage(Liste())->Creer(S, Tuteur, LM);
  const Cardinal Objet = Article<TXiObjetDossier>([](TypeObjetDossier& O) { O.Libelle = u"Visite"; });
  const TRef<IServiceSuiviStage> Suivis = GetServiceSuiviStage(Liste());
  Suivis->Creer(S, Objet, Lundi, F);
  // The same object and date as the other follow-up, but on the internship that stays.
  Suivis->Creer(Garde, Objet, Lundi, FG);
  Suivis->ModifierMaitreDeStage(F, Tuteur);
  Suivis->ModifierCommentaire(F, u"Bien accueilli");
  EXPECT_EQ(Table<TXiSuiviStage>().Lire(F).NumeroMaitreDeStage, Tuteur);
  // A follow-up must keep an object, so 0 is refused, whereas the place just after accepts 0.
  EXPECT_THROW(Suivis->ModifierObjetDossier(F, 0), EExceptionArticleInexistant);
  Suivis->ModifierLieuDossier(F, 0);

  // A refused follow-up deletion undoes the whole internship's: nothing has gone.
  struct TSuiviRefusant : TServiceSuiviStage {
    using TServiceSuiviStage::TServiceSuiviStage;
    // Only the deletion fails; the rest of the follow-up service works as usual, so the failure
    // comes from inside the internship's deletion.
    void Supprimer(Cardinal) override { throw Exception(u"refus"); }
  };
  {
    // Takes the place of the follow-up service in the list, so the internship's service meets it
    // when it deletes the follow-ups.
    const TRef<TSuiviRefusant> Refusant = Creer<TSuiviRefusant>(Liste(), FBase.get());
    EXPECT_ANY_THROW(Service()->Supprimer(S));
  }
  // Everything the deletion would take is checked one by one, as an undo that missed a table would
  // leave the internship half emptied.
  EXPECT_TRUE(Table<TXiStage>().ArticleExiste(S));
  EXPECT_EQ(Dates(S).size(), 1u);
  EXPECT_TRUE(Table<TXiRelationStageProfesseur>().ArticleExiste(LP));
  EXPECT_TRUE(Table<TXiRelationStageMaitreDeStage>().ArticleExiste(LM));
  // The recorder is not a table and is not rolled back with the base, so any withdrawal asked
  // before the refusal is dropped here.
  Previsions();

  // Puts the ordinary follow-up service back; without it the next deletion would meet the refusing
  // one again.
  Creer<TServiceSuiviStage>(Liste(), FBase.get());
  // The array form must take the same dependants along as the single one.
  Service()->SupprimerTableau({S}, OOT_AnnulerSiErreur);
  // The Monday to Friday range is withdrawn day by day, as when the ranges are emptied by hand.
  EXPECT_EQ(Previsions(), (std::vector<String>{u"1 0 0", u"1 0 1", u"1 0 2", u"1 0 3", u"1 0 4"}));
  EXPECT_FALSE(Table<TXiStage>().ArticleExiste(S));
  EXPECT_TRUE(Dates(S).empty());
  EXPECT_FALSE(Table<TXiRelationStageProfesseur>().ArticleExiste(LP));
  EXPECT_FALSE(Table<TXiRelationStageMaitreDeStage>().ArticleExiste(LM));
  EXPECT_FALSE(Table<TXiSuiviStage>().ArticleExiste(F));
  EXPECT_TRUE(Table<TXiSuiviStage>().ArticleExiste(FG));
  // The teacher and the tutor are only linked to the internship: their links go, their own
  // articles stay.
  EXPECT_TRUE(Table<TXiProfesseur>().ArticleExiste(Prof));
  EXPECT_TRUE(Table<TXiMaitreDeStage>().ArticleExiste(Tuteur));
  EXPECT_THROW(Service()->Supprimer(0), EExceptionArticleInexistant);
}

// With the meal absences' own service: the five midday forecasts stored, then gone with the
// internship.
TEST_F(Stages, UnStageSupprimeNeLaissePasDePrevisionDeRepas) {
  // Replaces the fixture's recorder, so the forecasts now reach the meal absences' table.
  Creer<TServiceAbsenceRepas>(Liste(), FBase.get());
  FBase->Parametres<TParametresGrille>()->SetPlaceDemiJourneeAbsence(10);
  FBase->Parametres<TParametresLibelle>()->InitialiserValeurs();
  FBase->Parametres<TParametresConfiguration>()->SetActivationParGenreRepas(RepasMidi, true);
  // Sets the time to the Monday before at 9:00, so all five days lie ahead whenever the test is
  // run. The function reads this fixture's Monday, so the former clock is put back before the
  // fixture goes.
  const THorloge Ancienne = DefinirHorloge([this] { return Lundi - 7 + 9.0 / 24; });
  const Cardinal S = Stage();
  Service()->ModifierDates(S, {{Lundi, Lundi + 4}});
  // Counts the days, out of five, whose midday is marked as forecast. A day without an article
  // gives number 0, and the test on it stops before reading a missing article.
  const auto Prevus = [&] {
    int N = 0;
    for (int J = 0; J < 5; ++J) {
      const Cardinal A = Table<TXiAbsenceRepas>().GetNumeroAbsenceRepas(FEleve, Lundi + J);
      N += A && Table<TXiAbsenceRepas>().Lire(A).GenreAbsenceRepas[RepasMidi].Contient(EAR_Prevue);
    }
    return N;
  };
  EXPECT_EQ(Prevus(), 5);
  Service()->Supprimer(S);
  EXPECT_EQ(Prevus(), 0);
  // The articles themselves are gone, not merely emptied of their midday forecast.
  EXPECT_EQ(Table<TXiAbsenceRepas>().NombreArticles(), 0);
  DefinirHorloge(Ancienne);
}

}  // namespace
}  // namespace test
}  // namespace qv
