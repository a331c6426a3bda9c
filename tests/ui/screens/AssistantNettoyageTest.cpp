// The build assistant (its answer, the details panel that survives the empty base, the tags and
// the "Prairie" colours), the HTML viewer it rests on, and the cleaning screen's interlocks and
// first day.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "ui/controls/JeuxCouleurs.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/screens/EcnAssistantConstructionBase.h"
#include "ui/screens/EcnNettoyage.h"

namespace qv {
namespace {

// Installs a driver for the modal screens and keeps the one it replaces, which the destructor puts
// back. Nested instances unwind in the right order, the last one installed leaving first.
struct PiloteTemporaireNettoyage {
  explicit PiloteTemporaireNettoyage(TFicheModale::TPilote P) : Ancien(TFicheModale::DefinirPilote(std::move(P))) {}
  ~PiloteTemporaireNettoyage() { TFicheModale::DefinirPilote(Ancien); }
  TFicheModale::TPilote Ancien;
};

TEST(HtmlLite, SansBarresNiHistoriqueNiLiens) {
  TQVhtmlLite V;
  // Small on purpose: 200 characters without a break overflow the width, the case in which a
  // scroll bar would normally appear.
  V.resize(100, 40);
  V.ChargerHtml(String(200, u'x') + u"<br><a href=\"https://exemple.test/\">lien</a><img src=\"/etc/passwd\">");
  // Asking for the bars must have no effect, as the policies below show.
  V.SetScrollBars(true);
  EXPECT_EQ(V.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(V.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_FALSE(V.openLinks());
  EXPECT_FALSE(V.openExternalLinks());
  // A second page would normally leave the first one in the history.
  V.ChargerHtml(u"<p>autre</p>");
  EXPECT_FALSE(V.isBackwardAvailable());
  EXPECT_TRUE(V.isReadOnly());
}

TEST(HtmlLite, SuitLaCouleurDuParent) {
  QWidget Parent;
  // The parent owns the viewer and deletes it, so it must not be deleted here.
  auto* V = new TQVhtmlLite(&Parent);
  V->ParentColor = true;
  QPalette P = Parent.palette();
  P.setColor(QPalette::Window, QColor(10, 20, 30));
  Parent.setPalette(P);
  // A text area paints its background with Base, so the parent's Window colour has to be copied
  // into that role.
  EXPECT_EQ(V->palette().color(QPalette::Base), QColor(10, 20, 30));
}

TEST(AssistantConstruction, AnnulerDonneZeroConstruireLeTag) {
  struct TCas {
    Integer Tag;
    bool Construire;
    Integer Attendu;
  };
  // Cancelling gives 0 whatever is chosen; building returns the tag of the choice, from 2 to 6.
  for (const TCas& C : {TCas{CConstructionKRT, false, 0}, TCas{CConstructionStsWeb, false, 0},
                        TCas{CConstructionKRT, true, 2}, TCas{CConstructionAnneePrec, true, 3},
                        TCas{CConstructionBaseVide, true, 4}, TCas{CConstructionZQ, true, 5},
                        TCas{CConstructionStsWeb, true, 6}}) {
    // The driver receives the screen during the modal call below, makes the choice and presses a
    // button, so that call can return.
    PiloteTemporaireNettoyage P([&](TFicheModale& F) {
      auto& A = static_cast<TFicheAssistantConstructionBase&>(F);
      // The first choice is the same at each opening, even after another one was built in an
      // earlier row.
      EXPECT_EQ(A.ChoixCoche(), CConstructionKRT);
      A.Choisir(C.Tag);
      (C.Construire ? A.BtnConstruire : A.BtnAnnuler)->DeclencherClic();
    });
    EXPECT_EQ(ChoisirModeConstruction(), C.Attendu) << C.Tag << C.Construire;
  }
}

TEST(AssistantConstruction, LesDetailsReviennentApresLaBaseVide) {
  TFicheAssistantConstructionBase A;
  EXPECT_TRUE(A.PanelDetails->isHidden());
  EXPECT_FALSE(A.DetailsOuverts);
  A.BtnDetailsDonnees->DeclencherClic();
  // One click opens the panel and sets the flag. The flag is separate from the visibility, so the
  // wish to see the details can survive a choice that hides them.
  EXPECT_FALSE(A.PanelDetails->isHidden());
  EXPECT_TRUE(A.DetailsOuverts);
  // An empty base recovers nothing, so both the panel and its button disappear.
  A.Choisir(CConstructionBaseVide);
  EXPECT_TRUE(A.PanelDetails->isHidden());
  EXPECT_TRUE(A.BtnDetailsDonnees->isHidden());
  EXPECT_EQ(A.LabelVousRecuperez->text(), QStringLiteral("Vous ne récupérez aucune donnée"));
  // No new click on the details button: the panel comes back because it was open before the empty
  // base.
  A.Choisir(CConstructionZQ);
  EXPECT_FALSE(A.PanelDetails->isHidden());
  EXPECT_FALSE(A.BtnDetailsDonnees->isHidden());
  EXPECT_EQ(A.BtnConseilsConstruction->Caption(), u"Conseils pour la construction à partir de ZELMORANTIQUE");
  // The viewer of what can be completed sits under the open details.
  EXPECT_EQ(A.QVhtmlLiteRecuperez->y(), A.BtnDetailsDonnees->geometry().bottom() + 1 + A.PanelDetails->height());
  EXPECT_TRUE(A.QVhtmlLiteDetails->toPlainText().contains(QStringLiteral("Les enseignants")));
}

TEST(AssistantConstruction, ConseilsOuvertsEtFermes) {
  TFicheAssistantConstructionBase A;
  EXPECT_TRUE(A.PanelDesConseils->isHidden());
  A.BtnConseilsConstruction->DeclencherClic();
  EXPECT_FALSE(A.PanelDesConseils->isHidden());
  // The button gives way to the panel it opens, and closing the panel brings it back.
  EXPECT_TRUE(A.BtnConseilsConstruction->isHidden());
  A.BtnFermer->DeclencherClic();
  EXPECT_TRUE(A.PanelDesConseils->isHidden());
  EXPECT_FALSE(A.BtnConseilsConstruction->isHidden());
}

TEST(AssistantConstruction, AuxCouleursPrairie) {
  TJeuxCouleurs Prairie;
  // The expected colours are looked up by name instead of being written here, and nothing can be
  // compared if the set is missing.
  ASSERT_TRUE(ChercherJeuCouleurs(u"Prairie", Prairie));
  TFicheAssistantConstructionBase A;
  EXPECT_EQ(A.JeuCouleurs().Nom, u"Prairie");
  EXPECT_EQ(A.PanelPrincipal->palette().color(QPalette::Window), VersQColor(Prairie.CouleurFoncee));
  // The main panel takes the dark colour of the set and the right background the light one.
  EXPECT_EQ(A.PanelFondDroit->palette().color(QPalette::Window), VersQColor(Prairie.CouleurClaire));
}

class Nettoyage : public ::testing::Test {
 protected:
  // The options are shared by the whole program and outlive a screen, so they are cleared before
  // and after each test to keep the ticks of one out of the next.
  void SetUp() override { OptionsNettoyage() = {}; }
  void TearDown() override { OptionsNettoyage() = {}; }
  // Last year's first day: 2 September 2026.
  TypeBaseANettoyer Base{u"College", u"2026-2027", EncodeDate(2026, 9, 2)};
};

TEST_F(Nettoyage, SupprimerLesElevesForceEtGriseLesOptions) {
  TFicheNettoyage F(Base);
  F.Preparer();
  // Deleting the pupils takes their options along: the second box is ticked and locked so that the
  // two cannot disagree.
  F.CBSuppressionEleve->Click();
  EXPECT_TRUE(OptionsNettoyage().SupprimerEleves);
  EXPECT_TRUE(OptionsNettoyage().SupprimerOptionsEleves);
  EXPECT_TRUE(F.CBSuppressionOptionEleve->Checked());
  EXPECT_FALSE(F.CBSuppressionOptionEleve->isEnabled());
  // Unticking the pupils unlocks the options box but leaves it ticked; it takes a click of its
  // own, below, to clear it.
  F.CBSuppressionEleve->Click();
  EXPECT_FALSE(OptionsNettoyage().SupprimerEleves);
  EXPECT_TRUE(F.CBSuppressionOptionEleve->Checked());
  EXPECT_TRUE(F.CBSuppressionOptionEleve->isEnabled());
  F.CBSuppressionOptionEleve->Click();
  EXPECT_FALSE(OptionsNettoyage().SupprimerOptionsEleves);
}

TEST_F(Nettoyage, SupprimerLesServicesForceEtGriseLesSousServices) {
  TFicheNettoyage F(Base);
  F.Preparer();
  F.CBSuppressionService->Click();
  EXPECT_TRUE(OptionsNettoyage().SupprimerServices);
  EXPECT_TRUE(OptionsNettoyage().SupprimerSousServices);
  EXPECT_TRUE(F.CBSuppressionSousService->Checked());
  EXPECT_FALSE(F.CBSuppressionSousService->isEnabled());
  // As with the pupils, only the lock is lifted: the dependent deletion stays requested.
  F.CBSuppressionService->Click();
  EXPECT_TRUE(F.CBSuppressionSousService->isEnabled());
  EXPECT_TRUE(OptionsNettoyage().SupprimerSousServices);
}

TEST_F(Nettoyage, ChaqueAffichageRemetLePremierJour) {
  // Captured by reference, so the driver reads it when the screen is shown and picks the button
  // accordingly.
  bool Valider = true;
  PiloteTemporaireNettoyage P([&](TFicheModale& A) {
    auto& F = static_cast<TFicheNettoyage&>(A);
    EXPECT_EQ(F.Caption(), u"Construire une base à partir de celle de l'année précédente");
    EXPECT_EQ(F.L2->text(), QStringLiteral("College de l'année scolaire 2026-2027"));
    // 2 September 2026 + 365 days.
    EXPECT_EQ(F.DT1erJour->Date(), QDate(2027, 9, 2));
    // The computed day is already in the options before anything is touched, so validating
    // straight away would use it.
    EXPECT_EQ(OptionsNettoyage().PremierJour, EncodeDate(2027, 9, 2));
    // Moves the day away from the default, to see that validating keeps it and that the next
    // showing does not.
    F.DT1erJour->SetDate(QDate(2027, 8, 30));
    F.CBCompleterHistorique->Click();
    (Valider ? F.BoutonValider : F.BoutonAnnuler)->DeclencherClic();
  });
  EXPECT_TRUE(DemanderOptionsNettoyage(Base));
  EXPECT_EQ(OptionsNettoyage().PremierJour, EncodeDate(2027, 8, 30));
  EXPECT_TRUE(OptionsNettoyage().ArchiverMoyennes);
  // The options outlive the screen; the first day does not survive the next showing.
  Valider = false;
  // Takes over from the first driver, which would click the history box again and so clear it.
  PiloteTemporaireNettoyage Q([&](TFicheModale& A) {
    auto& F = static_cast<TFicheNettoyage&>(A);
    // The 30 August validated before is gone: the day is computed again from the base.
    EXPECT_EQ(F.DT1erJour->Date(), QDate(2027, 9, 2));
    EXPECT_TRUE(F.CBCompleterHistorique->Checked());
    F.BoutonAnnuler->DeclencherClic();
  });
  // Cancelling is reported as false to the caller.
  EXPECT_FALSE(DemanderOptionsNettoyage(Base));
}

}  // namespace
}  // namespace qv
