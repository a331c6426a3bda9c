// Grading periods and report-card templates: the built-in periods by kind, their dates from the
// year's official boundaries, the locked ones, the normalised period of coefficients; a new
// template's defaults, the standard template, the refusals.
#include "AidePeriodesNotation.h"

#include <gtest/gtest.h>

#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "tables/XiCS.h"

namespace qv {
namespace {

// Checks how a grading period's number resolves to a kind, dates and a label, and which periods
// and report-card templates the tables lock or refuse. The fixture sets the year's dates and
// official boundaries, then registers the built-in periods, whose numbers the tests read from
// FPredefinies by kind. Google Test builds a new fixture for each test, so articles and locks
// never pass from one test to another. The template test first creates a main header, because a
// new template takes its header number from there.
class PeriodesNotation : public testing::Test {
 protected:
  // The body runs after the member initialisers below, so FBase and FPeriodes already exist here.
  // The boundaries are set before any test asks for a date.
  PeriodesNotation() {
    TParametresAnnee& LAnnee = *FBase->Parametres<TParametresAnnee>();
    LAnnee.SetPremiereEtDerniereDate(true, cRentree + 300, cRentree);
    // Boundaries are 100 days apart: K = 0 gives 46100 for the first trimester, K = 3 gives 46400
    // for the first semester, K = 5 gives 46600 for the continuous period. Distinct values show
    // which boundary a period's date was read from.
    for (Integer K = PremierTrimestre; K <= PeriodeContinue; ++K)
      LAnnee.SetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(K), cRentree + 100 * (K + 1));
    FPredefinies = EnregistrerPeriodesPredefinies(FPeriodes);
  }
  static constexpr TDateTime cRentree = 46000;  // dates as day numbers
  // Must stay declared before FPeriodes: members initialise in declaration order, and the
  // reference is obtained through this pointer.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiPeriodeNotation& FPeriodes = *FBase->Table<TXiPeriodeNotation>();
  // Indexed by the pn kinds, so FPredefinies[pnSemestre1] is the number the table gave to the
  // first semester.
  std::array<Cardinal, 6> FPredefinies{};
};

TEST_F(PeriodesNotation, LesPeriodesPredefiniesParGenre) {
  // The dates 46010 to 46050 lie inside the first trimester and match no official boundary, so the
  // expectations below can only come from the period's own record.
  const Cardinal LMaPeriode = PeriodeUtilisateur(FPeriodes, u"Mi-trimestre", 46010, 46050, {Trimestrielle, Trimestre2, Semestre1});
  struct {
    Cardinal Periode;
    TypeGenrePeriodeNotation Predefinie, Notation;
    TDateTime Debut, Fin;
  } const Cas[] = {
      // The first trimester ends the day before its boundary; the second starts on it.
      {FPredefinies[pnTrimestre1], pnTrimestre1, pnTrimestre1, cRentree, cRentree + 100 - 1},
      {FPredefinies[pnTrimestre2], pnTrimestre2, pnTrimestre2, cRentree + 100, cRentree + 200 - 1},
      {FPredefinies[pnTrimestre3], pnTrimestre3, pnTrimestre3, cRentree + 200, cRentree + 300},
      {FPredefinies[pnSemestre1], pnSemestre1, pnSemestre1, cRentree, cRentree + 400 - 1},
      {FPredefinies[pnSemestre2], pnSemestre2, pnSemestre2, cRentree + 400, cRentree + 500},
      {FPredefinies[pnAnnuelle], pnAnnuelle, pnAnnuelle, cRentree, cRentree + 600},
      // A user's period says Trimestrielle/Trimestre2 yet counts as the year; its own dates.
      {LMaPeriode, pnUtilisateur, pnAnnuelle, 46010, 46050},
      {0, pnUtilisateur, pnAnnuelle, 0, 0},
      {999, pnUtilisateur, pnAnnuelle, 0, 0},
  };
  for (const auto& C : Cas) {
    // Names the period's number in a failure message, since all the cases share the same four
    // expectations.
    SCOPED_TRACE(C.Periode);
    EXPECT_EQ(FPeriodes.GetGenrePeriodePredefinie(C.Periode), C.Predefinie);
    EXPECT_EQ(FPeriodes.GetGenrePeriodeNotation(C.Periode), C.Notation);
    EXPECT_EQ(FPeriodes.GetDateDebut(C.Periode), C.Debut);
    EXPECT_EQ(FPeriodes.GetDateFin(C.Periode), C.Fin);
  }
  // Users' periods have no single number to return, so their kind yields 0 even though one exists
  // at this point.
  EXPECT_EQ(FPeriodes.GetNumeroPeriodePredefinie(pnUtilisateur), 0u);
  // The expected list keeps the annual period ahead of the second trimester, as in the call; the
  // comparison is sensitive to order.
  EXPECT_EQ(FPeriodes.GetListeNumerosPeriodesPredefinies({pnAnnuelle, pnTrimestre2}),
            (TCardinalDynArray{FPredefinies[pnAnnuelle], FPredefinies[pnTrimestre2]}));
  EXPECT_EQ(FPeriodes.GetNumeroDeLibelle(u"Trimestre 2"), FPredefinies[pnTrimestre2]);
  EXPECT_EQ(FPeriodes.GetLibellePeriode(FPredefinies[pnAnnuelle]), u"Année continue");
  EXPECT_EQ(FPeriodes.GetLibellePeriode(999), u"");

  // Coefficients of every built-in period are kept on the first trimester's.
  for (const Cardinal P : {0u, FPredefinies[pnSemestre2], FPredefinies[pnAnnuelle]}) {
    // NormaliserPeriodeNotation rewrites its argument in place, so it needs a modifiable copy of
    // the loop's constant. The number 0, which is no period, also becomes the first trimester's.
    Cardinal N = P;
    FPeriodes.NormaliserPeriodeNotation(N);
    EXPECT_EQ(N, FPredefinies[pnTrimestre1]);
  }
  // A user's period keeps its own number, and so its own coefficients, although its notation kind
  // is the annual one.
  Cardinal N = LMaPeriode;
  FPeriodes.NormaliserPeriodeNotation(N);
  EXPECT_EQ(N, LMaPeriode);
  // Multiple falls back on the first trimester, while the semester and annual notations each start
  // at their own first period.
  EXPECT_EQ(FPeriodes.GetPremierePeriodePredefinieDeNotation(Multiple), FPredefinies[pnTrimestre1]);
  EXPECT_EQ(FPeriodes.GetPremierePeriodePredefinieDeNotation(Semestrielle), FPredefinies[pnSemestre1]);
  EXPECT_EQ(FPeriodes.GetPremierePeriodePredefinieDeNotation(Annuelle), FPredefinies[pnAnnuelle]);
}

TEST_F(PeriodesNotation, LesRefusEtLesVerrous) {
  // One label; one period of each explicit origin; the users' periods unbounded in number.
  EXPECT_THROW(PeriodeUtilisateur(FPeriodes, u"Trimestre 1"), EExceptionCreationImpossible);
  TypePeriodeNotation P;
  FPeriodes.InitialiserContenu(P);
  EXPECT_EQ(P.OrigineCreation, OCPN_Utilisateur);
  // From here the record carries an explicit origin, which only one period may hold.
  P.OrigineCreation = OCPN_Expl_BacBlanc;
  P.Libelle = u"Bac blanc";
  const Cardinal LBacBlanc = FPeriodes.Creer(P);
  // The label changes but the origin does not, so the refusal below can only come from the
  // repeated origin.
  P.Libelle = u"Bac blanc 2";
  EXPECT_THROW(FPeriodes.Creer(P), EExceptionCreationImpossible);
  const Cardinal LA = PeriodeUtilisateur(FPeriodes, u"A"), LB = PeriodeUtilisateur(FPeriodes, u"B");
  // Explicit and users' periods are listed together; the six built-in ones registered by the
  // fixture are left out.
  EXPECT_EQ(FPeriodes.GetListePeriodesNonPredefinies(), (TCardinalDynArray{LBacBlanc, LA, LB}));

  // A locked period is neither changed nor deleted; an explicit one is not locked.
  const Cardinal LT1 = FPredefinies[pnTrimestre1];
  EXPECT_FALSE(FPeriodes.EstModifiable(LT1));
  EXPECT_FALSE(FPeriodes.EstSupprimable(LT1));
  EXPECT_TRUE(FPeriodes.EstSupprimable(LBacBlanc));
  // The users' kind cannot be assigned a built-in number, which agrees with the 0 returned for it
  // in the previous test.
  EXPECT_ANY_THROW(FPeriodes.SetNumeroPeriodePredefinie(LA, pnUtilisateur));
}

TEST_F(PeriodesNotation, LesModelesDeBulletin) {
  TXiEntete& LEntetes = *FBase->Table<TXiEntete>();
  TypeEnteteCP E{};
  E.Ident = 1;
  E.Libelle = u"Principal";
  // The main header has to be declared before InitialiserContenu, which copies its number into the
  // new template.
  LEntetes.SetNumeroEntetePrincipal(LEntetes.CreerArticleSansControle(E));
  TXiBulletin& LBulletins = *FBase->Table<TXiBulletin>();

  TypeBulletin B;
  LBulletins.InitialiserContenu(B);
  EXPECT_EQ(B.OrigineCreation, OCB_Utilisateur);
  EXPECT_EQ(B.Titre, u"Bulletin du <<Période>>");
  EXPECT_EQ(B.NumeroEntete, LEntetes.NumeroEntetePrincipal());
  EXPECT_TRUE(B.AfficherEnTete && B.AfficherNaissance && B.AfficherMoyenneGenerale && B.OrientationPortrait);
  EXPECT_FALSE(B.Afficher2ndPrenom || B.AfficherECTS || B.EvolutionEleve.Affiche);
  EXPECT_EQ(B.AfficherDestinataire, AD_AfficherAdresse);
  EXPECT_EQ(B.NombreAppreciations, 3u);
  EXPECT_EQ(B.Appreciations[0].IntituleBulletin, u"Appréciations");
  EXPECT_TRUE(B.Appreciations[0].Affiche);
  // Three appreciations exist by default but only the first is shown; the other two are present
  // and hidden.
  EXPECT_FALSE(B.Appreciations[1].Affiche || B.Appreciations[2].Affiche);
  EXPECT_TRUE(B.OrientationVisible[CO_AvisConseil]);
  EXPECT_FALSE(B.OrientationVisible[CO_DecisionDefinitive]);
  EXPECT_TRUE(B.AppreciationsGenerales[AG_CPE].Affiche);
  // The trailing space belongs to the expected title; trimming it would make the comparison fail.
  EXPECT_EQ(B.ASSR.IntituleBulletin, u"Attestation Scolaire de Sécurité Routière ");
  for (const TypeEsthetiqueBulletin& Bloc : B.EsthetiqueBulletin.FElements) {
    EXPECT_EQ(Bloc.CouleurFond, 0xFFFFFFu);
    EXPECT_FALSE(Bloc.AvecCadre);
  }

  B.Nom = u"Standard";
  B.OrigineCreation = OCB_Pre_Standard;
  const Cardinal LStandard = LBulletins.Creer(B);
  // Creating the template does not lock it by itself in this test; this call is what makes
  // EstModifiable false further down.
  LBulletins.AjouterBulletinVerrouille(LStandard);
  EXPECT_EQ(LBulletins.GetNumeroBulletinPredefini(OCB_Pre_Standard), LStandard);
  // As with periods, the users' origin designates no single article and gives 0.
  EXPECT_EQ(LBulletins.GetNumeroBulletinPredefini(OCB_Utilisateur), 0u);
  EXPECT_TRUE(LBulletins.AucunBulletinAvecECTS());
  // The name is compared without regard to case, but as a whole: a suffix is enough to make it
  // another name.
  EXPECT_TRUE(TXiBulletin::EstNomBulletinStandard(u"STANDARD"));
  EXPECT_FALSE(TXiBulletin::EstNomBulletinStandard(u"Standard 2"));

  // A second standard template, a second name, a template without a header: refused.
  B.Nom = u"Autre standard";
  EXPECT_THROW(LBulletins.Creer(B), EExceptionCreationImpossible);
  B.OrigineCreation = OCB_Utilisateur;
  B.Nom = u"Standard";
  EXPECT_THROW(LBulletins.Creer(B), EExceptionCreationImpossible);
  // The name and origin are now both free, leaving the missing header as the only reason for
  // refusal.
  B.Nom = u"Sans en-tête";
  B.NumeroEntete = 0;
  EXPECT_ANY_THROW(LBulletins.Creer(B));
  // The three refused creations left no article behind.
  EXPECT_EQ(LBulletins.NombreArticles(), 1u);
  // With the header restored, the same record is accepted, and its ECTS flag alone reverses the
  // answer of AucunBulletinAvecECTS.
  B.NumeroEntete = LEntetes.NumeroEntetePrincipal();
  B.AfficherECTS = true;
  LBulletins.Creer(B);
  EXPECT_FALSE(LBulletins.AucunBulletinAvecECTS());
  EXPECT_FALSE(LBulletins.EstModifiable(LStandard));
  // Emptying the table also forgets the locks and the standard template's number. EstModifiable
  // then answers true for the old number, although its article is gone.
  LBulletins.Vider();
  EXPECT_EQ(LBulletins.NumeroBulletinStandard(), 0u);
  EXPECT_TRUE(LBulletins.EstModifiable(LStandard));
}

}  // namespace
}  // namespace qv
