// The title panel: where its buttons and caption go, the height it takes from its caption, the
// maximise pair, the latching groups, the help hint and the passing of its enabled state.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "core/objets/DictionnaireExtensions.h"
#include "ui/controls/I_MonsieurFiche.h"
#include "ui/widgets/QVPanelTitre.h"

namespace qv {
namespace {

// Drives a title panel that is never shown, then reads back the geometry, visibility, latch and
// enabled state of its child buttons and label. Each test builds its own panels, so nothing set on
// one reaches another. Only the help test touches shared state, the extension dictionary, and it
// has to remove its entry before it ends. Callbacks count into local variables, which tells a
// click or activation that fired from one that did not.
TEST(PanelTitre, PlacementDesBoutonsEtDuLibelle) {
  TQVPanelTitre P;
  P.resize(400, 22);
  P.SetBouton(btFermer, true);
  P.SetBouton(btAide, true);
  P.SetCaption(u"Paramètres de connexion");
  // 400 - 8 - 18 = 374, and the next button to the left starts at 374 - 8 - 18 = 348. The y is
  // compared with itself, so only x and size are tested here.
  EXPECT_EQ(P.BoutonTitre(btFermer)->geometry(), QRect(374, P.BoutonTitre(btFermer)->y(), 18, 18));
  EXPECT_EQ(P.BoutonTitre(btAide)->x(), 348);
  EXPECT_EQ(P.Label()->x(), 8);
  EXPECT_EQ(P.Label()->x() + P.Label()->width(), 348);
  QImage Icone(16, 16, QImage::Format_RGB32);
  Icone.fill(Qt::blue);
  P.SetImage(Icone);
  ASSERT_NE(P.Icone(), nullptr);
  EXPECT_EQ(P.Icone()->geometry(), QRect(8, P.Icone()->y(), 18, 18));
  // 8 + 18 + 8 = 34: the icon pushes the label's left edge while its right edge stays at 348.
  EXPECT_EQ(P.Label()->x(), 34);
  EXPECT_EQ(P.Label()->x() + P.Label()->width(), 348);
  // Centred: the buttons at (H - 18) div 2.
  EXPECT_EQ(P.BoutonTitre(btAide)->y(), (P.height() - 18) / 2);
  P.SetImage(QImage());
  EXPECT_EQ(P.Icone(), nullptr);
}

TEST(PanelTitre, HauteurSelonLeLibelle) {
  struct TCas {
    int HauteurLibelle, HauteurPanel;
  };
  // 15 gives 23, which is 8 more, but 12 gives 22 and not 20, so the height is not simply the
  // label plus a constant.
  for (const TCas& C : {TCas{15, 23}, TCas{12, 22}}) {
    // A pixel size of the caption's font that gives a one-line label of that height.
    bool Trouve = false;
    // The label height for a pixel size depends on the fonts installed, so sizes are tried until
    // one fits.
    for (int Taille = 4; Taille < 40 && !Trouve; ++Taille) {
      TQVPanelTitre P;
      // With automatic height off, the 40 survives the font and caption changes, so the callback
      // can report it as the old height.
      P.SetVertAutoSize(false);
      P.resize(300, 40);
      Integer Ancienne = -1, Nouvelle = -1;
      P.SurHauteurChange = [&](QWidget*, Integer A, Integer N) { Ancienne = A, Nouvelle = N; };
      QFont F(QStringLiteral("Arial"));
      F.setBold(true);
      F.setPixelSize(Taille);
      P.Label()->setFont(F);
      P.SetCaption(u"Une ligne");
      P.SetVertAutoSize(true);
      if (P.Label()->height() != C.HauteurLibelle) continue;
      Trouve = true;
      EXPECT_EQ(P.height(), C.HauteurPanel);
      EXPECT_EQ(Ancienne, 40);
      EXPECT_EQ(Nouvelle, C.HauteurPanel);
    }
    // If no size matched, the loop would end without having checked anything.
    EXPECT_TRUE(Trouve) << C.HauteurLibelle;
  }
}

TEST(PanelTitre, PaireMaximiserEtGroupes) {
  TQVPanelTitre P;
  P.resize(300, 22);
  P.SetBouton(btMaximiser, true);
  ASSERT_NE(P.BoutonTaillePersonnalisee(), nullptr);
  // The panel is never shown, so isVisible() would be false for both buttons; isVisibleTo ignores
  // that.
  EXPECT_TRUE(P.BoutonTitre(btMaximiser)->isVisibleTo(&P));
  EXPECT_FALSE(P.BoutonTaillePersonnalisee()->isVisibleTo(&P));
  P.AfficherBoutonMaximiser(false);
  EXPECT_FALSE(P.BoutonTitre(btMaximiser)->isVisibleTo(&P));
  EXPECT_TRUE(P.BoutonTaillePersonnalisee()->isVisibleTo(&P));
  EXPECT_EQ(P.BoutonTitre(btMaximiser)->geometry(), P.BoutonTaillePersonnalisee()->geometry());

  // The pin and the course toggle share group 1: latching the pin releases the toggle.
  P.SetBouton(btPunaise, true);
  P.SetAfficherCoursSelection(false);
  P.SetBasculeCours(true);
  ASSERT_TRUE(P.BoutonTitre(btBasculeCours)->Enfonce());
  P.BoutonTitre(btPunaise)->Click();
  EXPECT_TRUE(P.BoutonTitre(btPunaise)->Enfonce());
  EXPECT_FALSE(P.BoutonTitre(btBasculeCours)->Enfonce());
  int Bascules = 0;
  // Installed after the pin's click, so only the toggle's own click is counted.
  P.OnBasculeCoursClick = [&](QWidget*) { ++Bascules; };
  P.BoutonTitre(btBasculeCours)->Click();
  EXPECT_EQ(Bascules, 1);
  EXPECT_TRUE(P.GetAfficherCoursSelection());
  P.SetBouton(btPunaise, false);
  EXPECT_EQ(P.BoutonTitre(btPunaise), nullptr);
}

class TFicheAideEssai : public TMonsieurFiche {
 public:
  String GetTitreAide(const String& AIdentifiant) override { return u"Aide de " + AIdentifiant; }
  // Returns the count after this call, 1 for the first.
  Integer AfficherAide(const String&) override { return ++Affichages; }
  Integer Affichages = 0;
};

TEST(PanelTitre, AideSelonLeService) {
  TQVPanelTitre P;
  P.SetBouton(btAide, true);
  int Clics = 0;
  P.OnAideClick = [&](QWidget*) { ++Clics; };
  // Without the help-sheet service: no hint, and the button falls back to its event.
  P.SetIdentifiantAide(u"Connexion");
  EXPECT_EQ(P.HintBoutonAide(), u"");
  P.BoutonTitre(btAide)->Click();
  EXPECT_EQ(Clics, 1);
  auto Service = Creer<TFicheAideEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID,
                                                     TRef<IInterface>(static_cast<IMonsieurFiche*>(Service.get())));
  // Set again now that the service is registered, since the first call found none.
  P.SetIdentifiantAide(u"Connexion");
  EXPECT_EQ(P.HintBoutonAide(), u"Aide de Connexion");
  EXPECT_EQ(P.BoutonTitre(btAide)->Hint, u"Aide de Connexion");
  P.BoutonTitre(btAide)->Click();
  EXPECT_EQ(Service->Affichages, 1);
  // Still 1: with the service present, the click opens the help instead of raising the event.
  EXPECT_EQ(Clics, 1);
  // The dictionary outlives this test, and a service left in it would be found by later ones.
  TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
}

TEST(PanelTitre, EnabledPasseAuxEnfants) {
  TQVPanelTitre P;
  P.SetBouton(btFermer, true);
  P.SetBouton(btConfiguration, true);
  int Activations = 0;
  P.SetSurActivationB([&](IControleAffichage*) { ++Activations; });
  P.SetEnabled(false);
  EXPECT_FALSE(P.Enabled());
  EXPECT_FALSE(P.BoutonTitre(btFermer)->isEnabled());
  EXPECT_FALSE(P.BoutonTitre(btConfiguration)->isEnabled());
  EXPECT_FALSE(P.Label()->isEnabled());
  // Disabling does not raise the callback; only the return to enabled does, once.
  EXPECT_EQ(Activations, 0);
  P.SetEnabled(true);
  EXPECT_TRUE(P.BoutonTitre(btFermer)->isEnabled());
  EXPECT_EQ(Activations, 1);
}

}  // namespace
}  // namespace qv
