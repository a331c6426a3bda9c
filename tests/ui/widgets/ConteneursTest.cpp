// The containers: the activation transmitter's walk over Qt widgets, the skinned panel, frames
// and labels.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include "ui/widgets/QVFrame.h"
#include "ui/widgets/QVPanelTitre.h"
#include "ui/widgets/QVSkinPanel.h"

namespace qv {
namespace {

TEST(TransmetteurActivation, SelonLesDetenteursEtLesExclus) {
  TQVSkinPanel Panel;
  Panel.GestionActivation = true;
  auto* Cadre = new TQVFrame(&Panel);
  auto* Saisie = new QLineEdit(Cadre);
  auto* Titre = new TQVPanelTitre(&Panel);
  Titre->SetBouton(btFermer, true);
  auto* Exclu = new QWidget(&Panel);
  auto* SousExclu = new QLineEdit(Exclu);
  int Activations = 0;
  Panel.SetSurActivationB([&](IControleAffichage*) { ++Activations; });

  struct TCas {
    bool Activation;
    std::vector<IControleAffichage*> Exclus;
    bool Saisie, Titre, Bouton, Exclu;
  };
  for (const TCas& C : {TCas{false, {}, false, false, false, false}, TCas{true, {}, true, true, true, true},
                        TCas{false, {ControleDe(Exclu)}, false, false, false, true}}) {
    TQVTransmetteurActivation::TransmettreActivation(&Panel, C.Activation, C.Exclus);
    EXPECT_EQ(Cadre->isEnabled(), C.Saisie);
    EXPECT_EQ(Saisie->isEnabled(), C.Saisie);  // the frame's edit box too
    EXPECT_EQ(Titre->Enabled(), C.Titre);
    EXPECT_EQ(Titre->BoutonTitre(btFermer)->isEnabled(), C.Bouton);  // passed on by the title itself
    EXPECT_EQ(Exclu->isEnabled(), C.Exclu);
    EXPECT_EQ(SousExclu->isEnabled(), C.Exclu);
  }
  // Through the panel's own state: the event when enabling only.
  Panel.SetEnabled(true);
  Panel.SetEnabled(false);
  EXPECT_EQ(Activations, 0);
  EXPECT_FALSE(Saisie->isEnabled());
  Panel.SetEnabled(true);
  EXPECT_EQ(Activations, 1);
  EXPECT_TRUE(Saisie->isEnabled());
}

TEST(SkinPanel, GestionActivationEtRetaillage) {
  for (bool Gestion : {false, true}) {
    TQVSkinPanel Panel;
    Panel.GestionActivation = Gestion;
    auto* Saisie = new QLineEdit(&Panel);
    Panel.SetEnabled(false);
    // Off, the child's own state is left as it was (Qt greys it through its parent); on, it is set.
    EXPECT_EQ(Saisie->testAttribute(Qt::WA_ForceDisabled), Gestion);
    EXPECT_FALSE(Saisie->isEnabled());
  }
  struct TCas {
    bool Chargement;
    int Notifications;
  };
  for (const TCas& C : {TCas{true, 0}, TCas{false, 2}}) {
    TQVSkinPanel Panel;
    int Notifications = 0;
    Panel.OnPreResize = Panel.OnPostResize = [&](QWidget*) { ++Notifications; };
    if (C.Chargement) Panel.DebutLecture();
    Panel.Retailler(200, 100);
    if (C.Chargement) Panel.FinLecture();
    EXPECT_EQ(Panel.size(), QSize(200, 100));
    EXPECT_EQ(Notifications, C.Notifications);
  }
  // The skin's lightest shade, then the notification.
  TQVSkinPanel Panel;
  TQVbsSkinData Skin;
  Skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  int Apres = 0;
  Panel.OnPostInitSkinData = [&](QWidget*) { Apres += Panel.Color() == JeuCouleursOlive().CouleurLight; };
  Panel.QVSkinInformations().SetQVSkinData(&Skin);
  EXPECT_EQ(Apres, 1);
}

TEST(Frame, TailleParDefautNomsEtSkin) {
  TQVFrame Seul;
  EXPECT_EQ(Seul.size(), QSize(320, 240));
  QWidget Proprietaire;
  TQVSkinFrame Premier(&Proprietaire), Second(&Proprietaire);
  EXPECT_EQ(Premier.objectName(), QString());
  EXPECT_EQ(Second.objectName(), QString());
  EXPECT_EQ(Premier.size(), QSize(320, 240));

  TQVbsSkinData Skin;
  Skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TQVSkinPanel Fiche;
  Fiche.QVSkinInformations().SetQVSkinData(&Skin);
  // Given a parent while that parent is being loaded: no skin yet; given one afterwards: the
  // parent's, found by the lookup.
  TQVSkinPanel Chargee;
  Chargee.QVSkinInformations().SetQVSkinData(&Skin);
  Chargee.DebutLecture();
  auto* PendantChargement = new TQVSkinFrame();
  PendantChargement->SetParent(&Chargee);
  Chargee.FinLecture();
  EXPECT_EQ(PendantChargement->SkinData(), nullptr);
  auto* Apres = new TQVSkinFrame();
  Apres->SetParent(&Fiche);
  EXPECT_EQ(Apres->SkinData(), &Skin);
  EXPECT_EQ(Apres->Color(), JeuCouleursOlive().CouleurLight);
  // The second constructor applies the skin at once.
  TQVSkinFrame Immediat(nullptr, &Skin);
  EXPECT_EQ(Immediat.SkinData(), &Skin);
}

TEST(Label, MargesDuDessinSansChangerLaTaille) {
  TQVLabel Label;
  Label.setText(QString(40, QChar(0x2588)));  // a full block: text everywhere it may go
  Label.setWordWrap(true);
  const QSize Mesuree = Label.sizeHint();
  Label.Marges().SetTop(2);
  Label.Marges().SetLeft(3);
  Label.Marges().SetBottom(4);
  Label.Marges().SetRight(5);
  EXPECT_EQ(Label.sizeHint(), Mesuree);
  Label.resize(100, 20);
  EXPECT_EQ(Label.RectangleTexte(), QRect(QPoint(3, 2), QPoint(94, 15)));
  QPalette P = Label.palette();
  P.setColor(QPalette::Window, Qt::white);
  P.setColor(QPalette::WindowText, Qt::black);
  Label.setPalette(P);
  Label.setAutoFillBackground(true);
  const QImage I = Label.grab().toImage().convertToFormat(QImage::Format_RGB32);
  bool DehorsPropre = true, DedansEcrit = false;
  for (int Y = 0; Y < 20; ++Y)
    for (int X = 0; X < 100; ++X) {
      const bool Noir = qGray(I.pixel(X, Y)) < 128;
      const bool Dedans = X >= 3 && X < 95 && Y >= 2 && Y < 16;
      if (!Dedans && Noir) DehorsPropre = false;
      if (Dedans && Noir) DedansEcrit = true;
    }
  EXPECT_TRUE(DehorsPropre);
  EXPECT_TRUE(DedansEcrit);
}

TEST(Frame, ViderPopupMenu) {
  QMenu Vide;
  ViderPopupMenu(&Vide);
  EXPECT_TRUE(Vide.actions().isEmpty());
  QMenu Menu;
  QPointer<QAction> A = Menu.addAction(QStringLiteral("Un")), B = Menu.addAction(QStringLiteral("Deux")),
                    C = Menu.addAction(QStringLiteral("Trois"));
  ViderPopupMenu(&Menu);
  EXPECT_TRUE(Menu.actions().isEmpty());
  EXPECT_TRUE(A.isNull() && B.isNull() && C.isNull());  // freed
}

}  // namespace
}  // namespace qv
