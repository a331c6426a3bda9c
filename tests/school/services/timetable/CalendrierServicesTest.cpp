// The calendar services on a school base with its whole list of local services: the default
// periods of the models, a period split, refreshed, its weeks changed with its alternations;
// holidays merged and brought into the year; calendars deleted and rebuilt; alternations and
// their links deleted and detached; the periods and alternations moved to a new school year.
#include <gtest/gtest.h>

#include "school/services/core/ProxiesServicesLocauxVlt.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/timetable/ServiceAlternance.h"
#include "school/services/timetable/ServiceCalendrier.h"
#include "school/services/timetable/ServiceJourFerie.h"
#include "school/services/timetable/ServicePeriodeCalendrier.h"
#include "school/services/timetable/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/services/timetable/UtilitaireAnneeScolaire.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/timetable/Requetes_Domaines.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"
#include "store/ResultatsNetXi.h"
#include "services/ResultatsServices.h"
#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"
#include "tests/support/services/AideInterfacesDeclarees.h"

namespace qv {
namespace test {
namespace {

// Gives the test TEnregistreurIServicePublication, which notes the name of each call it receives
// in FAppels. The deletion of a calendar reads that list to see that its publications went through
// their service.
QV_ENREGISTREUR_ESSAI(IServicePublication)

TypeDomaine SemainesCal(Integer A, Integer B) { return SemainesDe(A, B); }
// Both bounds of SemainesDe belong to the set, so equal bounds give a set of one week.
TypeDomaine SemaineCal(Integer A) { return SemainesDe(A, A); }

// Weeks of a set counted without the closed ones.
Integer OuvertesCal(const TypeDomaine& A, const TypeDomaine& AFermees) { return (A - AFermees).NombreSemaines(); }

// Needs no base: the two cutting functions work on a number of weeks and a set of closed weeks.
// Pieces are measured in open weeks, because a closed week lengthens the piece that holds it
// without counting towards its size.
TEST(DecoupageAnnee, TrimestresEtSemestresSelonLesSemainesOuvertes) {
  struct TCas {
    const char* Nom;
    Integer d;
    TypeDomaine Fermees;
    std::array<Integer, 3> OuvertesTrimestres;
    std::array<Integer, 2> OuvertesSemestres;
  };
  // 44 weeks, 4 closed among them: 40 open weeks; 24 weeks, 4 closed: 20 open; every week closed.
  const TypeDomaine Quatre = SemaineCal(7) + SemaineCal(16) + SemaineCal(25) + SemaineCal(40);
  // With 40 open weeks the first two terms get the 12 asked for and the third the other 16; the
  // first semester gets 18 and the second 22. With 20 open weeks, 12 + 12 would exceed the year,
  // and the terms come out as 6, 6 and 8, while the semester's 18 still fits and leaves 2. In the
  // last case the closed set runs to week 52, past the 30 weeks of the year.
  for (const TCas& C : {TCas{"40", 44, Quatre, {12, 12, 16}, {18, 22}},
                        TCas{"20", 24, SemaineCal(3) + SemaineCal(9) + SemaineCal(15) + SemaineCal(21), {6, 6, 8}, {18, 2}},
                        TCas{"0", 30, SemainesCal(1, 52), {0, 0, 0}, {0, 0}}}) {
    SCOPED_TRACE(C.Nom);
    const auto T = DecouperTrimestres(C.d, C.Fermees, 12, 12);
    const auto S = DecouperSemestres(C.d, C.Fermees, 18);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(OuvertesCal(T[k], C.Fermees), C.OuvertesTrimestres[k]) << k;
    for (int k = 0; k < 2; ++k) EXPECT_EQ(OuvertesCal(S[k], C.Fermees), C.OuvertesSemestres[k]) << k;
    // The terms and semesters cut the year's weeks without overlap, in order.
    EXPECT_EQ(T[0] + T[1] + T[2], SemainesCal(1, C.d));
    EXPECT_EQ(S[0] + S[1], SemainesCal(1, C.d));
    // The union just checked would also hold if two terms shared weeks. The open-week counts
    // already add up to the year's total, but a closed week held by both T1 and T2 would show up
    // only in this intersection.
    EXPECT_TRUE((T[0] * T[1]).EstVide());
  }
  // 40 open weeks: T1 holds the first 12 open weeks and the closed week among them.
  const auto T = DecouperTrimestres(44, Quatre, 12, 12);
  // 13 weeks less the closed week 7 make the 12 open weeks asked for.
  EXPECT_EQ(T[0], SemainesCal(1, 13));
  // Weeks 14 to 27 are 14 weeks; closed weeks 16 and 25 leave 12 open ones. T3 then starts at week
  // 28.
  EXPECT_EQ(T[1], SemainesCal(14, 27));
  // No open week: T1, T2 and S1 empty, T3 and S2 every week.
  const auto V = DecouperTrimestres(30, SemainesCal(1, 52), 12, 12);
  EXPECT_TRUE(V[0].EstVide());
  EXPECT_TRUE(V[1].EstVide());
  EXPECT_EQ(V[2], SemainesCal(1, 30));
  EXPECT_EQ(DecouperSemestres(30, SemainesCal(1, 52), 18)[1], SemainesCal(1, 30));
}

// Week numbers count from the start of the school year, so when that start moves, a stored set
// must be renumbered to keep designating the same calendar weeks.
TEST(UtilitaireAnneeScolaire, DecalerUnEnsembleDeSemaines) {
  struct TCas {
    const char* Nom;
    TypeDomaine Avant;
    bool Complet;
    // False when no week of the set falls in the new year.
    bool Resultat;
    TypeDomaine Apres;
  };
  // Old year of 40 weeks; the new one from old week 3 to old week 42 (shift 2, n = 40).
  const TUtilitaireAnneeScolaire U(true, 40, 2, 42);
  // Weeks 10 to 20 lose the shift of 2 and become 8 to 18. Weeks 1 and 2 lie before the new start,
  // so nothing is left of them. The old year taken whole stays the whole new year instead of
  // shrinking to 1 to 38, and becomes DomaineAnneeComplete when the last argument asks for it; a
  // set that is already DomaineAnneeComplete is left as it is. Weeks 30 to 40 would shift to 28 to
  // 38, but are extended to week 40.
  for (const TCas& C : {TCas{"10-20", SemainesCal(10, 20), false, true, SemainesCal(8, 18)},
                        TCas{"annee", SemainesCal(1, 40), false, true, SemainesCal(1, 40)},
                        TCas{"annee complete", SemainesCal(1, 40), true, true, DomaineAnneeComplete},
                        TCas{"avant", SemainesCal(1, 2), false, false, DomaineVide},
                        TCas{"pleine", DomaineAnneeComplete, false, true, DomaineAnneeComplete},
                        // Ran to the old year's end: completed to the new one's.
                        TCas{"fin", SemainesCal(30, 40), false, true, SemainesCal(28, 40)}}) {
    SCOPED_TRACE(C.Nom);
    TypeDomaine D = C.Avant;
    // D is changed in place, and a false result comes with an emptied set: a caller that still
    // needs the old weeks must copy them first.
    EXPECT_EQ(U.DecalerDomaineSiPossible(D, true, C.Complet), C.Resultat);
    EXPECT_EQ(D, C.Apres);
  }
  // No shift asked: the set stays.
  TypeDomaine D = SemainesCal(10, 20);
  // Only the first constructor argument differs from U, so it alone turns the shift off. The
  // answer is still true, since the set remains usable.
  EXPECT_TRUE(TUtilitaireAnneeScolaire(false, 40, 2, 42).DecalerDomaineSiPossible(D, true, false));
  EXPECT_EQ(D, SemainesCal(10, 20));
}

// Runs the real calendar services over a test base. The helpers write through the services, so
// that their rules apply, and the tests mostly read the result back from the tables, which shows
// what was really stored rather than what a service answers.
class CalendrierServices : public StoreTest {
 protected:
  // The order matters: the store is set up before the base is loaded, and the initial records of
  // the three tables are made before any service is used. The tests look up OCA_Vide, OCA_Pre_Q1
  // and the whole-year period without ever creating them.
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
    FBase.Charger(PQV_VELTRAC, {21});
    for (const TClasse* C : {&TXiAlternance::Classe(), &TXiPeriodeCalendrier::Classe(),
                             &TXiRelationAlternancePeriodeCalendrierCalendrier::Classe()})
      FBase.Xi().InitialiserArticlesInitiaux(C, false);
    FListe = std::make_unique<TProxiesServicesLocauxVlt>(&FBase.Net(), &FBase.Xi());
    // The year: 44 weeks from Monday 1 September 2025, Monday to Friday open.
    FBase.Xi().Parametres<TParametresGrille>()->SetPremierJourSemaine(2);
    FBase.Xi().Parametres<TParametresGrille>()->SetJoursOuvres({true, true, true, true, true, false, false});
    // The last day is passed before the first, the reverse of the order in the method's name. From
    // 1 September 2025 to 5 July 2026 there are 308 days, exactly 44 weeks of 7, so the year ends
    // on a Sunday with no partial week.
    Annee().SetPremiereEtDerniereDate(true, EncodeDate(2026, 7, 5), EncodeDate(2025, 9, 1));
  }
  void TearDown() override { SetPaysCourantPourEssai(0); }

  TParametresAnnee& Annee() { return *FBase.Xi().Parametres<TParametresAnnee>(); }
  TXiPeriodeCalendrier& Periodes() { return *FBase.Xi().Table<TXiPeriodeCalendrier>(); }
  TXiAlternance& Alternances() { return *FBase.Xi().Table<TXiAlternance>(); }
  TXiCalendrier& Calendriers() { return *FBase.Xi().Table<TXiCalendrier>(); }
  TXiJourFerie& JoursFeries() { return *FBase.Xi().Table<TXiJourFerie>(); }
  TXiRelationAlternancePeriodeCalendrierCalendrier& Liens() {
    return *FBase.Xi().Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  }
  TRef<IServicePeriodeCalendrier> SPeriodes() { return GetServicePeriodeCalendrier(FListe.get()); }
  TRef<IServiceCalendrier> SCalendriers() { return GetServiceCalendrier(FListe.get()); }
  TRef<IServiceJourFerie> SJoursFeries() { return GetServiceJourFerie(FListe.get()); }
  TRef<IServiceAlternance> SAlternances() { return GetServiceAlternance(FListe.get()); }
  TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> SLiens() {
    return GetServiceRelationAlternancePeriodeCalendrierCalendrier(FListe.get());
  }

  Cardinal Calendrier(const String& ALibelle, TypeModeleCalendrier AModele, Cardinal ARang) {
    Cardinal N = 0;
    SCalendriers()->Creer(ALibelle, AModele, ARang, N);
    return N;
  }
  // Pass 0 as calendar for a period that should belong to none.
  Cardinal Periode(const String& ALibelle, const TypeDomaine& ADomaine, Cardinal ACalendrier) {
    Cardinal N = 0;
    SPeriodes()->Creer(OCPC_Utilisateur, ALibelle, ADomaine, ACalendrier, N);
    return N;
  }
  // The alternation has no weeks by default. Tests that need some tie it to its periods, then set
  // the weeks with ModifierAlternanceSansProtection.
  Cardinal Alternance(const String& ACode, const TypeDomaine& ADomaine = DomaineVide) {
    Cardinal N = 0;
    SAlternances()->Creer(OCA_Utilisateur, ACode, 1, {H}, ADomaine, N);
    return N;
  }
  // The days are those of November 2025. Regrouping is on, so the number returned can be that of
  // an earlier holiday which absorbed this one, not of a new record.
  Cardinal Ferie(Integer AJourDebut, Integer AJourFin, const String& ALibelle = u"") {
    TypeJourFerie J{};
    J.DateDebut = EncodeDate(2025, 11, AJourDebut);
    J.DateFin = EncodeDate(2025, 11, AJourFin);
    J.Libelle = ALibelle;
    Cardinal N = 0;
    SJoursFeries()->CreerSurModele(J, true, N);
    return N;
  }
  void VerifierNumerateurs(Cardinal c);
  // The first set covers the 44 weeks of the year laid down in SetUp; a change of those dates has
  // to be carried over here.
  TDomaineDynArray Frequences() { return {SemainesCal(1, 44), DomaineVide, DomaineVide}; }
  // Call it after Calendrier() in a test that needs the periods and alternations of the model.
  void CreerPourCalendrier(TypeModeleCalendrier AModele, Cardinal ACalendrier) {
    SPeriodes()->CreerPourCalendrier(AModele, ACalendrier, Annee().GetPremiereDate(), Annee().GetDerniereDate(),
                                     Frequences());
  }
  // Searches the table by origin instead of asking GetNumeroParOrigine, whose cached answer can be
  // 0 for an alternation that still exists, as after the deletion of a term calendar.
  Cardinal Numerateur(TypeOrigineCreationAlternance AOrigine) {
    return Alternances().Lire(Alternances().ChercherParOrigine(AOrigine)).Numerateur;
  }

  TServicesEnseignementPublies FServicesConversion;
  TBaseDorEssai FBase;
  // Built on pointers to FBase's Net and Xi, so it must stay declared after FBase: members are
  // destroyed in reverse order, and the services go before the base they work on.
  std::unique_ptr<TProxiesServicesLocauxVlt> FListe;
};

// Each year's terms and semesters, on a base of its own: an existing built-in alternation keeps its
// numerator.
void CalendrierServices::VerifierNumerateurs(Cardinal c) {
  // Has to come before the first CreerPourCalendrier: the alternations take their numerator from
  // this count when they are made, and one that exists already would not follow a later change.
  Annee().SetNombreSemaines(c);
  const Cardinal T = Calendrier(u"Trimestres", Trimestriel, 1);
  const Cardinal S = Calendrier(u"Semestres", Semestriel, 2);
  CreerPourCalendrier(Trimestriel, T);
  CreerPourCalendrier(Semestriel, S);
  // Integer division shares the weeks out with the larger parts first, and the three parts always
  // add up to c. For 35: 37 / 3 = 12, 36 / 3 = 12 and 35 / 3 = 11. The semesters follow the same
  // scheme: 36 / 2 = 18 and 35 / 2 = 17.
  const Cardinal Attendus[] = {(c + 2) / 3, (c + 1) / 3, c / 3};
  EXPECT_EQ(Numerateur(OCA_PreSiTrim_T1), Attendus[0]);
  EXPECT_EQ(Numerateur(OCA_PreSiTrim_T2), Attendus[1]);
  EXPECT_EQ(Numerateur(OCA_PreSiTrim_T3), Attendus[2]);
  EXPECT_EQ(Numerateur(OCA_PreSiTrim_T12), Attendus[0] + Attendus[1]);
  EXPECT_EQ(Numerateur(OCA_PreSiTrim_T23), Attendus[1] + Attendus[2]);
  EXPECT_EQ(Numerateur(OCA_PreSiSem_S1), (c + 1) / 2);
  EXPECT_EQ(Numerateur(OCA_PreSiSem_S2), c / 2);
  // Three terms and two semesters, each with its alternation in its calendar; the term
  // alternations cached by origin, the unions over their two terms.
  EXPECT_EQ(Liens().PeriodesDeCalendrier(T, 1).size(), 3u);
  EXPECT_EQ(Liens().PeriodesDeCalendrier(S, 1).size(), 2u);
  const Cardinal AT1 = Alternances().ChercherParOrigine(OCA_PreSiTrim_T1);
  EXPECT_EQ(Alternances().GetNumeroParOrigine(OCA_PreSiTrim_T1), AT1);
  const TypeDomaine D1 = Alternances().Lire(AT1).DomaineAlternance;
  const TypeDomaine D2 = Alternances().Lire(Alternances().ChercherParOrigine(OCA_PreSiTrim_T2)).DomaineAlternance;
  EXPECT_EQ(Alternances().Lire(Alternances().ChercherParOrigine(OCA_PreSiTrim_T12)).DomaineAlternance, D1 + D2);
  // The term's period covers exactly the weeks of its alternation, so D1 and the label are enough
  // to find it.
  const Cardinal T1 = Periodes().ChercherParDomaineEtLibelle(D1, u"Trimestre 1");
  ASSERT_NE(T1, 0u);
  EXPECT_EQ(Liens().AlternanceDePeriode(T1, T), AT1);
  EXPECT_EQ(Periodes().Lire(T1).Abreviation, u"T1");
  EXPECT_EQ(Periodes().Lire(T1).Couleur, cCouleurClaire);
  // A second pass makes no second period and keeps the unions' weeks.
  const Cardinal Avant = Periodes().NombreArticles();
  CreerPourCalendrier(Trimestriel, T);
  EXPECT_EQ(Periodes().NombreArticles(), Avant);
  EXPECT_EQ(Alternances().Lire(Alternances().ChercherParOrigine(OCA_PreSiTrim_T12)).DomaineAlternance, D1 + D2);
}

TEST_F(CalendrierServices, NumerateursSur36Semaines) { VerifierNumerateurs(36); }
// 36 splits evenly into 12, 12, 12 and 18, 18 and would hide a rounding error; 35 makes the last
// term and the second semester one week shorter.
TEST_F(CalendrierServices, NumerateursSur35Semaines) { VerifierNumerateurs(35); }

TEST_F(CalendrierServices, PersonnaliseNeChangeRienEtLAnneeCompleteEstProtegee) {
  const Cardinal C = Calendrier(u"Libre", Personnalise, 1);
  const Cardinal AvantPeriodes = Periodes().NombreArticles(), AvantLiens = Liens().NombreArticles();
  CreerPourCalendrier(Personnalise, C);
  EXPECT_EQ(Periodes().NombreArticles(), AvantPeriodes);
  EXPECT_EQ(Liens().NombreArticles(), AvantLiens);
  // From here on the name Annee means this period's number and hides the fixture's accessor
  // Annee().
  const Cardinal Annee = Periodes().NumeroPeriodeAnneeComplete();
  EXPECT_THROW(SPeriodes()->Supprimer(Annee), EResultat);
  EXPECT_THROW(SPeriodes()->ModifierLibelle(Annee, u"X"), EResultat);
  EXPECT_TRUE(Periodes().ArticleExiste(Annee));
}

// A period's parent-meeting sessions move to the whole-year period before the period goes.
TEST_F(CalendrierServices, SupprimerUnePeriodeDeplaceSesSessionsDeRencontre) {
  const Cardinal P = Periode(u"Stage", SemainesCal(5, 8), 0);
  TXiSessionRencontre& Sessions = *FBase.Xi().Table<TXiSessionRencontre>();
  TypeSessionRencontre S;
  Sessions.InitialiserContenu(S);
  S.Libelle = u"Mars";
  S.NumeroPeriodeCalendrier = P;
  const Cardinal N = Sessions.Creer(S);
  // The session refers to the period by number, so deleting the period without moving the session
  // first would leave it pointing at a record that is gone.
  SPeriodes()->Supprimer(P);
  EXPECT_FALSE(Periodes().ArticleExiste(P));
  EXPECT_EQ(Sessions.Lire(N).NumeroPeriodeCalendrier, Periodes().NumeroPeriodeAnneeComplete());
}

TEST_F(CalendrierServices, DetacherUnePeriodePartageeLaCopieSousUnLibelleLibre) {
  const Cardinal A = Calendrier(u"A", Personnalise, 1), B = Calendrier(u"B", Personnalise, 2),
                 C = Calendrier(u"C", Personnalise, 3);
  const Cardinal Stage = Periode(u"Stage", SemainesCal(5, 8), A);
  // Takes the first label the copy would try. The next suffix is added to that candidate and not
  // to the original label, which gives Stage_1_2 rather than Stage_2.
  Periode(u"Stage_1", SemainesCal(5, 8), 0);
  Cardinal N = 0;
  // The empty alternation ties a period to a calendar without giving it any real alternation; here
  // it makes A, B and C share Stage.
  SLiens()->Creer(OCRAPCC_Pre_AltVidePeriode, Alternances().GetNumeroParOrigine(OCA_Vide), Stage, B, N);
  SLiens()->Creer(OCRAPCC_Pre_AltVidePeriode, Alternances().GetNumeroParOrigine(OCA_Vide), Stage, C, N);
  // Stage keeps its number in A, the calendar named. B and C leave it together for one common
  // copy, not one copy each.
  SPeriodes()->DetacherDesAutresCalendriers(Stage, A);
  const Cardinal Copie = Periodes().ChercherParDomaineEtLibelle(SemainesCal(5, 8), u"Stage_1_2");
  ASSERT_NE(Copie, 0u);
  EXPECT_EQ(Liens().CalendriersDePeriode(Stage), (TCardinalDynArray{A}));
  EXPECT_EQ(Liens().CalendriersDePeriode(Copie), (TCardinalDynArray{B, C}));
}

TEST_F(CalendrierServices, LesJoursFeriesSeRegroupent) {
  struct TCas {
    const char* Nom;
    std::array<Integer, 2> Premier, Second;
    size_t Nombre;           // holidays left
    Integer Fin;             // the first one's last day
    const char16_t* Libelle;  // the first one's label
  };
  // Days 1 to 5 and 6 to 10 have no free day between them and become one holiday from 1 to 10.
  // With a start on day 7, day 6 stays free and both remain. A holiday lying inside the first, or
  // ending on the same day, leaves the dates alone, but its label is still added after a slash.
  for (const TCas& C : {TCas{"qui se touchent", {1, 5}, {6, 10}, 1, 10, u"Toussaint / Armistice"},
                        TCas{"apart", {1, 5}, {7, 10}, 2, 5, u"Toussaint"},
                        TCas{"dedans", {1, 10}, {2, 3}, 1, 10, u"Toussaint / Armistice"},
                        TCas{"meme fin", {1, 10}, {4, 10}, 1, 10, u"Toussaint / Armistice"}}) {
    SCOPED_TRACE(C.Nom);
    // The cases share one base, so each must start without the holidays of the one before.
    SJoursFeries()->SupprimerTous(OOT_AnnulerSiErreur);
    const Cardinal Premier = Ferie(C.Premier[0], C.Premier[1], u"Toussaint");
    const Cardinal Second = Ferie(C.Second[0], C.Second[1], u"Armistice");
    EXPECT_EQ(JoursFeries().NombreArticles(), C.Nombre);
    // After a merge the second creation answers with the number of the first holiday; two
    // different numbers mean that two records were kept.
    EXPECT_EQ(Second == Premier, C.Nombre == 1);
    EXPECT_EQ(JoursFeries().Lire(Premier).DateFin, EncodeDate(2025, 11, C.Fin));
    EXPECT_EQ(JoursFeries().Lire(Premier).Libelle, C.Libelle);
  }
  // Without regrouping, a second holiday ending on the same day is refused, nothing stored.
  SJoursFeries()->SupprimerTous(OOT_AnnulerSiErreur);
  const Cardinal P = Ferie(1, 10);
  Cardinal N = 0;
  EXPECT_ANY_THROW(SJoursFeries()->Creer(EncodeDate(2025, 11, 4), EncodeDate(2025, 11, 10), false, N));
  EXPECT_EQ(JoursFeries().NombreArticles(), 1u);
  EXPECT_TRUE(JoursFeries().ArticleExiste(P));
}

TEST_F(CalendrierServices, LesSemainesFermeesSuiventChaqueChangementDesJoursFeries) {
  // The same object answers all through the test, so a set of closed weeks kept from before a
  // change would make a check below fail.
  TRequetesDomaines& Domaines = *FBase.Xi().Requetes<TRequetesDomaines>();
  const Integer Ouvertes = Domaines.NombreSemainesOuvertes(SemainesCal(1, 44));
  // Monday 3 to Sunday 9 November 2025: week 10.
  Cardinal N = 0;
  SJoursFeries()->Creer(EncodeDate(2025, 11, 3), EncodeDate(2025, 11, 9), true, N);
  EXPECT_TRUE(Domaines.DomaineSemainesFermees().Contient(10));
  EXPECT_EQ(Domaines.NombreSemainesOuvertes(SemainesCal(1, 44)), Ouvertes - 1);
  // Ending on Wednesday 5 November leaves Thursday and Friday open, and a week with an open day
  // left is not a closed one.
  SJoursFeries()->ModifierDateFin(N, EncodeDate(2025, 11, 5));
  EXPECT_FALSE(Domaines.DomaineSemainesFermees().Contient(10));
  // 3 to 16 November covers two full weeks, 10 and 11.
  SJoursFeries()->ModifierDates(N, EncodeDate(2025, 11, 3), EncodeDate(2025, 11, 16));
  EXPECT_TRUE(Domaines.DomaineSemainesFermees().Contient(11));
  SJoursFeries()->Supprimer(N);
  EXPECT_EQ(Domaines.NombreSemainesOuvertes(SemainesCal(1, 44)), Ouvertes);
}

TEST_F(CalendrierServices, LesJoursFeriesRamenesDansLAnnee) {
  const TDateTime Premiere = Annee().GetPremiereDate(), Derniere = Annee().GetDerniereDate();
  // Makes one holiday that overruns the year by 10 days at each end and one that ends 20 days
  // before it starts. Regrouping is off, so both are stored as given. The number returned is that
  // of the first, the one that has to survive.
  const auto Large = [&] {
    SJoursFeries()->SupprimerTous(OOT_AnnulerSiErreur);
    Cardinal N = 0;
    SJoursFeries()->Creer(Premiere - 10, Derniere + 10, false, N);
    Cardinal Hors = 0;
    SJoursFeries()->Creer(Premiere - 30, Premiere - 20, false, Hors);
    return N;
  };
  Cardinal N = Large();
  SJoursFeries()->VerifierPourAnnee();
  EXPECT_EQ(JoursFeries().NombreArticles(), 1u);
  EXPECT_EQ(JoursFeries().Lire(N).DateDebut, Premiere);
  // VerifierPourAnnee cuts at the first day only; the 10 days past the end stay. The update for a
  // changed school year, tried next, cuts at both ends.
  EXPECT_EQ(JoursFeries().Lire(N).DateFin, Derniere + 10);
  // The first call has already shortened one holiday and removed the other, so both are made
  // afresh for the second.
  N = Large();
  SJoursFeries()->MettreAJourSurModificationAnneeScolaireEnCours(Premiere, Derniere);
  EXPECT_EQ(JoursFeries().NombreArticles(), 1u);
  EXPECT_EQ(JoursFeries().Lire(N).DateDebut, Premiere);
  EXPECT_EQ(JoursFeries().Lire(N).DateFin, Derniere);
}

TEST_F(CalendrierServices, SupprimerUnCalendrierTrimestriel) {
  // Autre is there to take over: the class and the course that used T must end up on a calendar
  // that still exists.
  const Cardinal T = Calendrier(u"Trimestres", Trimestriel, 1), Autre = Calendrier(u"Autre", Personnalise, 2);
  CreerPourCalendrier(Trimestriel, T);
  TypeClasse K{};
  FBase.Xi().Table<TXiClasse>()->InitialiserContenu(K);
  K.Ident = 900;
  K.Nom = u"6A";
  K.NumeroCalendrier = T;
  const Cardinal Classe = FBase.Xi().Table<TXiClasse>()->CreerArticleSansControle(K);
  TypeCours C{};
  FBase.Xi().Table<TXiCours>()->InitialiserContenu(C);
  C.Ident = 800;
  C.StatutCours = EnseignementNormal;
  C.NumeroCalendrier = T;
  const Cardinal Cours = FBase.Xi().Table<TXiCours>()->CreerArticleSansControle(C);
  const Cardinal T1 = Alternances().GetNumeroParOrigine(OCA_PreSiTrim_T1);
  ASSERT_NE(T1, 0u);
  // Registered in the services' list before the deletion, or the call made during it would not be
  // noted.
  const auto Publications = Creer<TEnregistreurIServicePublication>(FListe.get());
  Publications->Recenser<IServicePublication>();
  SCalendriers()->Supprimer(T);
  // Its publications are deleted through their service.
  EXPECT_EQ(Publications->FAppels, std::vector<String>{u"SupprimerTableau"});
  EXPECT_FALSE(Calendriers().ArticleExiste(T));
  EXPECT_EQ(FBase.Xi().Table<TXiClasse>()->Lire(Classe).NumeroCalendrier, Autre);
  EXPECT_EQ(FBase.Xi().Table<TXiCours>()->Lire(Cours).NumeroCalendrier, Autre);
  // The cached numbers are cleared for the three terms and for their unions alike, although the
  // records themselves remain.
  for (const auto O : {OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3, OCA_PreSiTrim_T12, OCA_PreSiTrim_T13,
                       OCA_PreSiTrim_T23})
    EXPECT_EQ(Alternances().GetNumeroParOrigine(O), 0u);
  // The alternations stay and are found again by origin.
  EXPECT_TRUE(Alternances().ArticleExiste(T1));
  EXPECT_TRUE(Liens().NumerosRelationsDeCalendrier(T).empty());
  const Cardinal T2 = Calendrier(u"Trimestres 2", Trimestriel, 3);
  // The new term calendar finds the T1 alternation by its origin and takes it up again under the
  // same number instead of making a second one, which also fills the cache again.
  CreerPourCalendrier(Trimestriel, T2);
  EXPECT_EQ(Alternances().GetNumeroParOrigine(OCA_PreSiTrim_T1), T1);
}

TEST_F(CalendrierServices, ReinitialiserLeCalendrierHebdomadaire) {
  EXPECT_THROW(SCalendriers()->ReinitialiserDeModele(Personnalise, 0, 0, Frequences()), EResultat);
  // Hebdomadaire is a model that can be rebuilt, but the base has no weekly calendar yet; this
  // check therefore has to stay before the creation of W.
  EXPECT_THROW(SCalendriers()->ReinitialiserDeModele(Hebdomadaire, Annee().GetPremiereDate(), Annee().GetDerniereDate(),
                                                     Frequences()),
               EResultat);
  const Cardinal W = Calendrier(u"Semaines", Hebdomadaire, 1), Autre = Calendrier(u"Autre", Personnalise, 2);
  CreerPourCalendrier(Hebdomadaire, W);
  ASSERT_EQ(Liens().PeriodesDeCalendrier(W, 1).size(), 44u);
  const Cardinal Semaine3 = Periodes().ChercherParDomaineEtLibelle(SemaineCal(3), u"Semaine 3");
  ASSERT_NE(Semaine3, 0u);
  Cardinal N = 0;
  // Shares week 3 between the two calendars, so the rebuild of W meets a period that it may not
  // simply delete.
  SLiens()->Creer(OCRAPCC_Pre_AltVidePeriode, Alternances().GetNumeroParOrigine(OCA_Vide), Semaine3, Autre, N);
  SCalendriers()->ReinitialiserDeModele(Hebdomadaire, Annee().GetPremiereDate(), Annee().GetDerniereDate(), Frequences());
  // The other calendar keeps a copy of week 3; the weekly calendar has its 44 weeks again.
  const TCardinalDynArray DeAutre = Liens().PeriodesDeCalendrier(Autre, 1);
  ASSERT_EQ(DeAutre.size(), 1u);
  EXPECT_EQ(Periodes().Lire(DeAutre[0]).DomainePeriode, SemaineCal(3));
  EXPECT_EQ(Liens().CalendriersDePeriode(DeAutre[0]), (TCardinalDynArray{Autre}));
  EXPECT_EQ(Liens().PeriodesDeCalendrier(W, 1).size(), 44u);
}

TEST_F(CalendrierServices, LaSemaineHebdomadaireSuitSesJoursFeries) {
  const Cardinal W = Calendrier(u"Semaines", Hebdomadaire, 1);
  CreerPourCalendrier(Hebdomadaire, W);
  const Cardinal S12 = Periodes().ChercherParDomaineEtLibelle(SemaineCal(12), u"Semaine 12");
  const Cardinal S13 = Periodes().ChercherParDomaineEtLibelle(SemaineCal(13), u"Semaine 13");
  ASSERT_NE(S12, 0u);
  // A label given by hand has to survive the update, which renames only weeks that still carry
  // their generated label.
  SPeriodes()->ModifierLibelle(S13, u"Conseils");
  // The holiday's alternation F12 exists and is free.
  Cardinal F12 = 0;
  SAlternances()->Creer(OCA_Expl_Hebdo, u"F12", 0, {H}, SemaineCal(12), F12);
  // Week 12 (17 to 23 November 2025) and week 13 turn into holiday weeks.
  Cardinal N = 0;
  // Regrouping plays no part here: a single holiday of 14 days covers both weeks from Monday to
  // Sunday.
  SJoursFeries()->Creer(EncodeDate(2025, 11, 17), EncodeDate(2025, 11, 30), true, N);
  SCalendriers()->MettreAJourHebdomadaireSurChangementFrequences();
  EXPECT_EQ(Periodes().Lire(S12).Libelle, u"Semaine fériée 12");
  EXPECT_EQ(Periodes().Lire(S12).Abreviation, u"F");
  // The update takes the free F12 that already covers week 12 rather than making another
  // alternation.
  EXPECT_EQ(Liens().AlternanceDePeriode(S12, W), F12);
  EXPECT_EQ(Periodes().Lire(S13).Libelle, u"Conseils");
  // No weekly calendar: refused.
  SCalendriers()->Supprimer(W);
  // The period itself is valid, a single week; what the call lacks is a weekly calendar to work
  // in.
  const Cardinal Seule = Periode(u"Seule", SemaineCal(5), 0);
  EXPECT_THROW(SPeriodes()->MettreAJourHebdoSelonFrequence(Seule), EResultat);
}

TEST_F(CalendrierServices, ModifierLesSemainesAvecLesAlternances) {
  struct TCas {
    const char* Nom;
    TypeDomaine Nouveau;
    bool Compatible;
  };
  // X over P (weeks 5-8) and Q (weeks 9-12) in calendar C; P becomes N.
  for (const TCas& Cas : {TCas{"dans le bloc", SemainesCal(5, 7), true}, TCas{"hors du bloc", SemainesCal(3, 8), false}}) {
    SCOPED_TRACE(Cas.Nom);
    // Calendars and alternations stay from one case to the next, so their names come from the case
    // and the rank from the number of calendars. The periods, named alike in both cases, are
    // deleted at the end of each pass.
    const Cardinal C = Calendrier(Utf8VersString(Cas.Nom), Personnalise, Calendriers().NombreArticles() + 1);
    const Cardinal P = Periode(u"P", SemainesCal(5, 8), C), Q = Periode(u"Q", SemainesCal(9, 12), C);
    const Cardinal X = Alternance(Utf8VersString(std::string("X") + Cas.Nom));
    Cardinal N = 0;
    SLiens()->Creer(OCRAPCC_Utilisateur, X, P, C, N);
    SLiens()->Creer(OCRAPCC_Utilisateur, X, Q, C, N);
    ModifierAlternanceSansProtection(&FBase.Xi(), X, [](TypeAlternance& A) { A.DomaineAlternance = SemainesCal(5, 12); });
    // X's block is weeks 5 to 12. Weeks 5 to 7 stay inside it, so X keeps all its weeks, week 8
    // included. Weeks 3 to 8 overrun it: X loses P's old weeks 5 to 8, which leaves 9 to 12, then
    // gains 3 to 8 and ends with 3 to 12.
    SPeriodes()->ModifierDomaineAvecModificationAlternances(P, Cas.Nouveau);
    EXPECT_EQ(Periodes().Lire(P).DomainePeriode, Cas.Nouveau);
    // Compatible: X unchanged; otherwise X's weeks follow (no second calendar holds X).
    EXPECT_EQ(Alternances().Lire(X).DomaineAlternance,
              Cas.Compatible ? SemainesCal(5, 12) : (SemainesCal(5, 12) - SemainesCal(5, 8)) + Cas.Nouveau);
    SPeriodes()->Supprimer(P);
    SPeriodes()->Supprimer(Q);
  }
}

TEST_F(CalendrierServices, SupprimerEtDetacherLesAlternances) {
  const Cardinal A = Calendrier(u"A", Personnalise, 1), B = Calendrier(u"B", Personnalise, 2);
  const Cardinal V = Alternances().GetNumeroParOrigine(OCA_Vide);
  // A must still hold P once the link with X is gone, because the detaching steps at the end rely
  // on P being in A and B together.
  const Cardinal P = Periode(u"P", SemainesCal(5, 8), A);
  const Cardinal X = Alternance(u"X");
  Cardinal L = 0;
  SLiens()->Creer(OCRAPCC_Utilisateur, X, P, A, L);
  ModifierAlternanceSansProtection(&FBase.Xi(), X, [](TypeAlternance& R) { R.DomaineAlternance = SemainesCal(5, 8); });
  // A course of X over X's weeks (a course over weeks that no period of its calendar covers would
  // be cut first) and a precision entry on X take the empty alternation before X goes. (A course
  // link on X would be refused: this server does not change a link's precisions.)
  TypeCours K{};
  FBase.Xi().Table<TXiCours>()->InitialiserContenu(K);
  K.Ident = 700;
  K.NumeroAlternance = X;
  K.StatutCours = EnseignementNormal;
  K.DomaineCours = SemainesCal(5, 8);
  K.DomainePotentiel = SemainesCal(5, 8);
  const Cardinal Cours = FBase.Xi().Table<TXiCours>()->CreerArticleSansControle(K);
  TypeRelationCoursRessource R{};
  FBase.Xi().Table<TXiRelationCoursRessource>()->InitialiserContenu(R);
  R.Ident = 701;
  R.NumeroCours = Cours;
  R.NumeroAlternance = V;
  R.DomaineRelation = SemainesCal(5, 8);
  const Cardinal LienCours = FBase.Xi().Table<TXiRelationCoursRessource>()->CreerArticleSansControle(R);
  TypeSaisiePrecision S{};
  FBase.Xi().Table<TXiSaisiePrecision>()->InitialiserContenu(S);
  S.Ident = 702;
  S.NumeroRelationCoursRessource = LienCours;
  S.NumeroAlternancePrecisee = X;
  const Cardinal Precision = FBase.Xi().Table<TXiSaisiePrecision>()->CreerArticleSansControle(S);
  // The last link leaves X without weeks.
  SLiens()->Supprimer(L);
  EXPECT_TRUE(Alternances().Lire(X).DomaineAlternance.EstVide());
  // The course and the precision entry refer to X by number; both are moved to V, so neither is
  // left naming a deleted alternation.
  SAlternances()->Supprimer(X);
  EXPECT_FALSE(Alternances().ArticleExiste(X));
  EXPECT_EQ(FBase.Xi().Table<TXiCours>()->Lire(Cours).NumeroAlternance, V);
  EXPECT_EQ(FBase.Xi().Table<TXiSaisiePrecision>()->Lire(Precision).NumeroAlternancePrecisee, V);
  // Detaching from one of two calendars deletes the links there; from the only one, the period.
  SLiens()->Creer(OCRAPCC_Pre_AltVidePeriode, V, P, B, L);
  SLiens()->DetacherPeriodeCalendrierDuCalendrier(P, B);
  EXPECT_TRUE(Periodes().ArticleExiste(P));
  EXPECT_EQ(Liens().CalendriersDePeriode(P), (TCardinalDynArray{A}));
  SLiens()->DetacherPeriodeCalendrierDuCalendrier(P, A);
  EXPECT_FALSE(Periodes().ArticleExiste(P));
}

TEST_F(CalendrierServices, LesAlternancesAnnuellesDUnCalendrier) {
  const Cardinal C = Calendrier(u"C", Personnalise, 1);
  const Cardinal Avant = Liens().NombreArticles();
  SLiens()->CreerAnnuellesCalendrier(C);
  const Cardinal Une = Liens().NombreArticles();
  EXPECT_EQ(Une, Avant + 5);  // the empty alternation and H, Q, Q1, Q2 over the whole year
  // Ties that exist already are found and kept, so the call can be repeated without making
  // duplicates.
  SLiens()->CreerAnnuellesCalendrier(C);
  EXPECT_EQ(Liens().NombreArticles(), Une);
  // A built-in alternation whose weeks a term change made partial is not tied.
  const Cardinal D = Calendrier(u"D", Personnalise, 2);
  const Cardinal Q1 = Alternances().GetNumeroParOrigine(OCA_Pre_Q1);
  const Cardinal P = Periode(u"Partiel", SemainesCal(1, 10), 0);
  // Q1 first loses the links listed here, so that the new one to P, over weeks 1 to 10, can leave
  // it with only part of the year.
  for (const Cardinal Lien : Liens().NumerosRelationsDAlternanceCalendrier(Q1)) SLiens()->Supprimer(Lien);
  Cardinal L = 0;
  SLiens()->Creer(OCRAPCC_Utilisateur, Q1, P, 0, L);
  SLiens()->CreerAnnuellesCalendrier(D);
  EXPECT_EQ(Liens().ChercherRelation(Q1, Periodes().NumeroPeriodeAnneeComplete(), D), 0u);
  // Q2 is still tied to the whole year in D: the partial weeks of Q1 hold back Q1 alone, not the
  // rest of the routine.
  EXPECT_NE(Liens().ChercherRelation(Alternances().GetNumeroParOrigine(OCA_Pre_Q2), Periodes().NumeroPeriodeAnneeComplete(), D), 0u);
}

TEST_F(CalendrierServices, UnClientEstRefuseSurUneAlternancePredefinieOuLeCalendrierReussit) {
  const Cardinal Q1 = Alternances().GetNumeroParOrigine(OCA_Pre_Q1);
  ASSERT_NE(Q1, 0u);
  // Three different setters are tried, because each one has to refuse a built-in alternation by
  // itself.
  for (const auto& Appel : std::initializer_list<std::function<void()>>{
           [&] { SAlternances()->ModifierNumerateur(Q1, 5); },
           [&] { SAlternances()->ModifierChoixFrequence(Q1, {H}); },
           [&] { SAlternances()->ModifierDomaineAlternance(Q1, SemainesCal(1, 3)); }}) {
    // EXPECT_THROW would check only the exception's type. Catching it gives access to the result
    // it carries, which tells this refusal from any other EResultat.
    try {
      Appel();
      ADD_FAILURE() << "not refused";
    } catch (EResultat& E) {
      EXPECT_NE(dynamic_cast<TResultatBaseArticleParDefaut*>(E.GetResultat().get()), nullptr);
    }
  }
  EXPECT_EQ(Alternances().Lire(Q1).ChoixFrequence, TypeChoixFrequencePlace{QZ1});
  // The terms' routine changes a built-in term alternation's weeks.
  const Cardinal T = Calendrier(u"T", Trimestriel, 1);
  CreerPourCalendrier(Trimestriel, T);
  const Cardinal T12 = Alternances().GetNumeroParOrigine(OCA_PreSiTrim_T12);
  // Empties the union T12 without going through the service, so the second pass has something to
  // restore. That pass succeeds where a client's call is refused.
  ModifierAlternanceSansProtection(&FBase.Xi(), T12, [](TypeAlternance& A) { A.DomaineAlternance = DomaineVide; });
  CreerPourCalendrier(Trimestriel, T);
  EXPECT_FALSE(Alternances().Lire(T12).DomaineAlternance.EstVide());
}

TEST_F(CalendrierServices, LeRangementApresLaSuppressionDUnLien) {
  // X over P and P1 in C; Y over P1 alone. Deleting (X, P) leaves X one link, to P1, which Y holds
  // alone: (X, P1) goes too.
  const Cardinal C = Calendrier(u"C", Personnalise, 1);
  const Cardinal P = Periode(u"P", SemainesCal(1, 4), C), P1 = Periode(u"P1", SemainesCal(5, 8), C);
  const Cardinal X = Alternance(u"X"), Y = Alternance(u"Y");
  Cardinal XP = 0, XP1 = 0, YP1 = 0;
  SLiens()->Creer(OCRAPCC_Utilisateur, X, P, C, XP);
  SLiens()->Creer(OCRAPCC_Utilisateur, X, P1, C, XP1);
  SLiens()->Creer(OCRAPCC_Utilisateur, Y, P1, C, YP1);
  SLiens()->Supprimer(XP);
  EXPECT_FALSE(Liens().ArticleExiste(XP1));
  EXPECT_TRUE(Liens().ArticleExiste(YP1));
  // Only XP was deleted by name, yet X ends without any link, and an alternation without links has
  // no weeks.
  EXPECT_TRUE(Alternances().Lire(X).DomaineAlternance.EstVide());
}

TEST_F(CalendrierServices, RenommerUnCodeAvecToutesLesLettresPrises) {
  const Cardinal T1 = Alternance(u"T1");
  // Every letter after "T1" taken: the holder keeps its code and counts as found.
  for (const char16_t L : std::u16string_view(u"UVWXYZABCDEFGIJKLMNOPR")) Alternance(String(u"T1") + L);
  // T1H, T1Q, T1S and T1T are still free, yet the renaming gives up: those four letters are not
  // among the ones it tries.
  EXPECT_FALSE(RenommerCodeAlternance(&FBase.Xi(), T1, u"T1"));
  EXPECT_EQ(Alternances().Lire(T1).Code, u"T1");
  const Cardinal T = Calendrier(u"T", Trimestriel, 1);
  // The alternation that already holds the code T1 is taken as the first term's own, so the
  // calendar can be built although the code could not be freed.
  CreerPourCalendrier(Trimestriel, T);
  EXPECT_EQ(Alternances().GetNumeroParOrigine(OCA_PreSiTrim_T1), T1);
  // One letter free: renamed.
  const Cardinal S1 = Alternance(u"S1");
  EXPECT_TRUE(RenommerCodeAlternance(&FBase.Xi(), S1, u"S1"));
  // The letters are tried from U onwards, so the first free code is S1U.
  EXPECT_EQ(Alternances().Lire(S1).Code, u"S1U");
}

TEST_F(CalendrierServices, UneNouvelleAnneeSansConserverLesPeriodes) {
  const Cardinal A = Calendrier(u"A", Trimestriel, 1), B = Calendrier(u"B", Personnalise, 2);
  CreerPourCalendrier(Trimestriel, A);
  TypeClasse K{};
  FBase.Xi().Table<TXiClasse>()->InitialiserContenu(K);
  K.Ident = 901;
  K.Nom = u"5B";
  K.NumeroCalendrier = B;
  const Cardinal Classe = FBase.Xi().Table<TXiClasse>()->CreerArticleSansControle(K);
  // False drops the periods instead of adapting them. All calendars go, the Personnalise one
  // included, and the class that used it falls back to 0, no calendar.
  SPeriodes()->MettreAJourSurChangementAnneeScolaire(false, 40, 44, Annee().GetPremiereDate(), Annee().GetDerniereDate(),
                                                     Frequences());
  EXPECT_EQ(Calendriers().NombreArticles(), 0u);
  EXPECT_EQ(FBase.Xi().Table<TXiClasse>()->Lire(Classe).NumeroCalendrier, 0u);
}

TEST_F(CalendrierServices, UneNouvelleAnneeEnConservantLesPeriodes) {
  const Cardinal C = Calendrier(u"C", Personnalise, 1);
  SLiens()->CreerAnnuellesCalendrier(C);
  const Cardinal Avant = Periode(u"Avant", SemainesCal(42, 44), C);
  const Cardinal Fin = Periode(u"Fin", SemainesCal(30, 44), C);
  const Cardinal Debut = Periode(u"Debut", SemainesCal(1, 10), C);
  SPeriodes()->ModifierEstCloturee(Debut, true);
  // The year goes from 44 weeks to 40. Weeks 42 to 44 lie wholly past the new end, so that period
  // is deleted; weeks 30 to 44 are cut to 30 to 40. Weeks 1 to 10 still fit, but the period is
  // opened again, since its closing belonged to the old year.
  SPeriodes()->MettreAJourSurChangementAnneeScolaire(true, 40, 44, Annee().GetPremiereDate(), Annee().GetDerniereDate(),
                                                     Frequences());
  EXPECT_FALSE(Periodes().ArticleExiste(Avant));
  EXPECT_EQ(Periodes().Lire(Fin).DomainePeriode, SemainesCal(30, 40));
  EXPECT_FALSE(Periodes().Lire(Debut).EstCloturee);
}

}  // namespace
}  // namespace test
}  // namespace qv
