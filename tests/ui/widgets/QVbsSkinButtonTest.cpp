// The skinned push button and wrappers: the width of a caption, alignment groups, radio groups
// with all-up, the active default and Escape, the skin regions, the glyph and caption layout,
// the gauge's recolouring, the link with an action, the skin element's font and shape, and the
// disabled bar's track.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <set>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/controls/GestionSkin.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/QVbsSkinCtrls.h"

namespace qv {
namespace {

int LargeurTexte(const String& ATexte) {
  return QFontMetrics(VersQFont(TPolice{u"Arial", 8})).horizontalAdvance(VersQString(ATexte));
}

TEST(QVbsSkinButton, LargeurSelonLaLegende) {
  struct TCas {
    String Legende;
    int Ajout;
  };
  const String L25(25, u'm'), L26(26, u'm');
  for (const TCas& C : {TCas{L25, 30}, TCas{L26, 60}}) {
    TQVbsSkinButton B;
    B.SetCaption(C.Legende);
    EXPECT_EQ(B.LargeurIdeale(), std::max(75, LargeurTexte(C.Legende) + C.Ajout)) << C.Legende.size();
    EXPECT_EQ(B.width(), B.LargeurIdeale());
  }
  TQVbsSkinButton Vide;
  Vide.SetCaption(String());
  EXPECT_EQ(Vide.LargeurIdeale(), 75);
  // Without the automatic width the caption changes nothing.
  TQVbsSkinButton Fixe;
  Fixe.SetCharteGraphique(false);
  Fixe.SetCaption(L26);
  EXPECT_EQ(Fixe.width(), 75);
}

TEST(QVbsSkinButton, GroupeAlignementADroiteResteJointif) {
  QWidget Parent;
  TQVbsSkinButton* B[3];
  for (int I = 0; I < 3; ++I) {
    B[I] = new TQVbsSkinButton(&Parent);
    B[I]->SetCharteGraphique(false);
    B[I]->setGeometry(100 + 75 * I, 10, 75, 26);
    B[I]->SetGroupeAlignementIndex(1);
    B[I]->SetCharteGraphique(true);
  }
  // The middle caption grows: its right edge stays, the first moves with it, the last stays.
  const String Long(26, u'i');
  B[1]->SetCaption(Long);
  const int L = LargeurTexte(Long) + 60;
  EXPECT_EQ(B[1]->width(), L);
  EXPECT_EQ(B[1]->x() + B[1]->width(), 250);
  EXPECT_EQ(B[0]->x() + B[0]->width(), B[1]->x());
  EXPECT_EQ(B[2]->x(), 250);
  EXPECT_EQ(B[2]->width(), 75);
}

TEST(QVbsSkinButton, GroupesEtToutRelache) {
  QWidget Parent;
  auto Presser = [](TQVbsSkinButton* AB) {
    QMouseEvent P(QEvent::MouseButtonPress, QPointF(5, 5), AB->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(AB, &P);
    QMouseEvent R(QEvent::MouseButtonRelease, QPointF(5, 5), AB->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(AB, &R);
  };
  for (bool ToutRelache : {false, true}) {
    TQVbsSkinButton* A = new TQVbsSkinButton(&Parent);
    TQVbsSkinButton* B = new TQVbsSkinButton(&Parent);
    int Clics = 0;
    for (auto* X : {A, B}) {
      X->SetGroupIndex(ToutRelache ? 2 : 1);
      X->AllowAllUp = ToutRelache;
      X->OnClick = [&](TQVbsSkinButton*) { ++Clics; };
    }
    EXPECT_FALSE(A->CanFocused());  // grouped: out of the focus
    Presser(A);
    EXPECT_TRUE(A->Down());
    EXPECT_EQ(Clics, 1);  // at the press
    Presser(B);
    EXPECT_TRUE(B->Down());
    EXPECT_EQ(A->Down(), ToutRelache) << ToutRelache;  // all-up leaves the others down
    // A click that starts on a down button raises it only with all-up.
    Presser(B);
    EXPECT_EQ(B->Down(), !ToutRelache) << ToutRelache;
    EXPECT_EQ(Clics, ToutRelache ? 3 : 2);
  }
}

struct TDialogue {
  QDialog Fenetre;
  TQVbsSkinButton* Bouton = new TQVbsSkinButton(&Fenetre);
  int Clics = 0;
  TDialogue() { Bouton->OnClick = [this](TQVbsSkinButton*) { ++Clics; }; }
  void Touche(Qt::Key AKey, Qt::KeyboardModifiers AModificateurs = Qt::NoModifier) {
    QKeyEvent E(QEvent::KeyPress, AKey, AModificateurs);
    QApplication::sendEvent(&Fenetre, &E);
  }
};

TEST(QVbsSkinButton, DefautEtAnnulation) {
  {
    // Not focusable: Enter as the active default still clicks, the result is never set.
    TDialogue D;
    D.Bouton->SetCanFocused(false);
    D.Bouton->ModalResult = 1;
    D.Bouton->SetDefault(true);
    D.Fenetre.show();
    EXPECT_TRUE(D.Bouton->ActifParDefaut());
    D.Touche(Qt::Key_Return);
    EXPECT_EQ(D.Clics, 1);
    EXPECT_EQ(D.Fenetre.result(), 0);
    EXPECT_TRUE(D.Fenetre.isVisible());
    // Its own Space and Enter are ignored.
    QKeyEvent Espace(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(D.Bouton, &Espace);
    EXPECT_FALSE(D.Bouton->Down());
  }
  {
    // Focusable: the click sets the window's result.
    TDialogue D;
    D.Bouton->ModalResult = 2;
    D.Bouton->SetDefault(true);
    D.Fenetre.show();
    D.Touche(Qt::Key_Enter);
    EXPECT_EQ(D.Clics, 1);
    EXPECT_EQ(D.Fenetre.result(), 2);
  }
  struct TCas {
    Qt::KeyboardModifiers Modificateurs;
    int Clics;
  };
  for (const TCas& C : {TCas{Qt::NoModifier, 1}, TCas{Qt::ShiftModifier, 0}, TCas{Qt::ControlModifier, 0}}) {
    TDialogue D;
    D.Bouton->Cancel = true;
    D.Fenetre.show();
    D.Touche(Qt::Key_Escape, C.Modificateurs);
    EXPECT_EQ(D.Clics, C.Clics) << int(C.Modificateurs);
  }
}

// A button destroyed while it holds the focus hears no focus change once half destroyed (the
// sanitizer's vptr check caught the call on the destroyed button).
TEST(QVbsSkinButton, DetruitAvecLeFocus) {
  QWidget Fenetre;
  auto* Bouton = new TQVbsSkinButton(&Fenetre);
  auto* Autre = new TQVbsSkinButton(&Fenetre);
  Autre->move(0, 40);
  Fenetre.show();
  QApplication::setActiveWindow(&Fenetre);
  Bouton->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), Bouton);
  delete Bouton;
  QApplication::processEvents();
  Autre->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), Autre);
}

TEST(CreerRegionSkin, ModesZeroEtUn) {
  const QRegion Arrondi = CreerRegionSkin(20, 10, 0);
  EXPECT_FALSE(Arrondi.contains(QPoint(0, 0)));
  EXPECT_FALSE(Arrondi.contains(QPoint(19, 9)));
  EXPECT_TRUE(Arrondi.contains(QPoint(10, 5)));
  EXPECT_TRUE(Arrondi.contains(QPoint(3, 0)));
  const QRegion Combo = CreerRegionSkin(20, 10, 1);
  for (QPoint P : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(0, 8), QPoint(0, 9), QPoint(1, 9), QPoint(17, 0),
                   QPoint(19, 2), QPoint(18, 1), QPoint(19, 7), QPoint(18, 8), QPoint(17, 9)})
    EXPECT_FALSE(Combo.contains(P)) << P.x() << "," << P.y();
  for (QPoint P : {QPoint(2, 0), QPoint(1, 1), QPoint(16, 0), QPoint(17, 1), QPoint(18, 2), QPoint(18, 7), QPoint(10, 5)})
    EXPECT_TRUE(Combo.contains(P)) << P.x() << "," << P.y();
  // A 3 × 3 combo box: the corners overlap and take every pixel.
  EXPECT_TRUE(CreerRegionSkin(3, 3, 1).isEmpty());
  EXPECT_EQ(CreerRegionSkin(3, 3, 7), QRegion(0, 0, 3, 3));
}

TEST(QVbsSkinButton, PlacementDuGlypheEtDeLaLegende) {
  // A 100 × 40 button, a 16 × 16 glyph, a caption 30 × 12, spacing 4: centre (50, 20).
  const QRect A(0, 0, 100, 40);
  const QSize G(16, 16), T(30, 12);
  struct TCas {
    TbsButtonLayout Layout;
    int Margin;
    QPoint Glyphe, Texte;
  };
  for (const TCas& C : {
           // Centred: (16 + 30 + 4) / 2 = 25 around x 50; (12 + 16 + 4) / 2 = 16 around y 20.
           TCas{blGlyphLeft, -1, {25, 12}, {45, 14}},
           TCas{blGlyphRight, -1, {59, 12}, {25, 14}},
           TCas{blGlyphTop, -1, {42, 4}, {35, 24}},
           TCas{blGlyphBottom, -1, {42, 20}, {35, 4}},
           // From the edge by the margin.
           TCas{blGlyphLeft, 5, {5, 12}, {25, 14}},
           TCas{blGlyphRight, 5, {79, 12}, {45, 14}},
           TCas{blGlyphTop, 5, {42, 5}, {35, 25}},
           TCas{blGlyphBottom, 5, {42, 19}, {35, 3}},
       }) {
    const auto P = TQVbsSkinButton::PlacerGlyphe(A, G, T, C.Layout, C.Margin, 4, false);
    EXPECT_EQ(P.Glyphe, C.Glyphe) << C.Layout << " " << C.Margin;
    EXPECT_EQ(P.Texte, C.Texte) << C.Layout << " " << C.Margin;
    // Down: one pixel right and down.
    const auto D = TQVbsSkinButton::PlacerGlyphe(A, G, T, C.Layout, C.Margin, 4, true);
    EXPECT_EQ(D.Glyphe, C.Glyphe + QPoint(1, 1));
  }
  struct TIndex {
    bool Actif, Dedans, Down;
    int Nombre, Index;
  };
  for (const TIndex& C : {TIndex{true, true, true, 3, 3}, TIndex{true, true, true, 2, 1}, TIndex{true, true, false, 4, 4},
                          TIndex{true, true, false, 3, 1}, TIndex{false, false, false, 2, 2},
                          TIndex{false, false, false, 1, 1}})
    EXPECT_EQ(TQVbsSkinButton::IndexGlyphe(C.Actif, C.Dedans, C.Down, C.Nombre), C.Index) << C.Nombre;
}

TEST(QVbsSkinGauge, RecolorationSelonLaCouleurDominante) {
  TQVbsSkinData Skin;
  Skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  // A progress picture mostly in 0x00FF00 (a TColor) with a few other pixels.
  TBitmap32 Image(10, 4, TUtilitairesCouleur::GetRGB(0x00FF00).Pixel());
  Image.Pixel(0, 0) = 0x000000;
  {
    TQVbsSkinGauge G;
    G.QVSkinInformations().SetQVSkinData(&Skin);
    G.SetQVCouleur(0x00FF00);
    G.SetImageProgression(Image);
    EXPECT_EQ(G.ImageProgression(), Image);  // already its colour
  }
  {
    TQVbsSkinGauge G;
    G.QVSkinInformations().SetQVSkinData(&Skin);
    EXPECT_EQ(G.QVCouleur(), 0x33FF33u);
    G.SetImageProgression(Image);
    EXPECT_EQ(G.ImageProgression().Pixels[5], TUtilitairesCouleur::GetRGB(0x33FF33).Pixel());
    EXPECT_EQ(G.ImageProgression().Pixels[0], 0u);
    // A new colour recolours from the former.
    G.SetQVCouleur(0xFF0000);
    EXPECT_EQ(G.ImageProgression().Pixels[5], TUtilitairesCouleur::GetRGB(0xFF0000).Pixel());
  }
  {
    // Without a skin, nothing is recoloured.
    TQVbsSkinGauge G;
    G.SetImageProgression(Image);
    EXPECT_EQ(G.ImageProgression(), Image);
  }
}

TEST(QVbsSkinPanelEdit, RectangleDEdition) {
  TQVbsSkinPanelEdit P;
  P.setFrameStyle(QFrame::NoFrame);
  P.resize(120, 20);
  QRect R;
  for (Integer Genre : {0, 2}) {
    P.GetRectangleEdition(Genre, R);
    EXPECT_EQ(R, QRect(2, 1, 116, 18));
  }
}

TEST(QVbsSkinButton, LienAvecUneAction) {
  QAction A(QStringLiteral("&Enregistrer"));
  A.setToolTip(QStringLiteral("Enregistre la fiche"));
  int Executions = 0, Clics = 0;
  QObject::connect(&A, &QAction::triggered, [&] { ++Executions; });
  QWidget Parent;
  auto* B = new TQVbsSkinButton(&Parent);
  B->SetAction(&A);
  EXPECT_EQ(B->Caption(), String(u"&Enregistrer"));
  EXPECT_EQ(B->toolTip(), QStringLiteral("Enregistre la fiche"));
  // The button follows the action's changes.
  A.setText(QStringLiteral("Valider"));
  A.setEnabled(false);
  EXPECT_EQ(B->Caption(), String(u"Valider"));
  EXPECT_FALSE(B->isEnabled());
  A.setEnabled(true);
  EXPECT_TRUE(B->isEnabled());
  Parent.show();
  A.setVisible(false);
  EXPECT_FALSE(B->isVisible());
  A.setVisible(true);
  EXPECT_TRUE(B->isVisible());
  // Without a handler of its own the click runs the action; with one, only that handler.
  B->DeclencherClic();
  EXPECT_EQ(Executions, 1);
  B->OnClick = [&](TQVbsSkinButton*) { ++Clics; };
  B->DeclencherClic();
  EXPECT_EQ(Executions, 1);
  EXPECT_EQ(Clics, 1);
  // The action's picture becomes the empty glyph, over the transparent colour.
  QPixmap Icone(16, 16);
  Icone.fill(Qt::transparent);
  {
    QPainter P(&Icone);
    P.fillRect(4, 4, 8, 8, Qt::red);
  }
  A.setIcon(QIcon(Icone));
  ASSERT_EQ(B->Glyph().size(), QSize(16, 16));
  EXPECT_EQ(QColor(B->Glyph().pixel(8, 8)), QColor(Qt::red));
  EXPECT_EQ(QColor(B->Glyph().pixel(0, 0)), QColor(Qt::magenta));
  // A glyph of the button's is kept.
  QImage Propre(8, 8, QImage::Format_RGB32);
  Propre.fill(Qt::blue);
  B->SetGlyph(Propre);
  A.setText(QStringLiteral("Autre"));
  EXPECT_EQ(B->Glyph().size(), QSize(8, 8));
  // Another action: only the new one is followed and run.
  QAction Suivante(QStringLiteral("Suivante"));
  B->SetAction(&Suivante);
  A.setText(QStringLiteral("Ignorée"));
  EXPECT_EQ(B->Caption(), String(u"Suivante"));
  B->OnClick = nullptr;
  int Suivantes = 0;
  QObject::connect(&Suivante, &QAction::triggered, [&] { ++Suivantes; });
  B->DeclencherClic();
  EXPECT_EQ(Suivantes, 1);
  EXPECT_EQ(Executions, 1);
  // The link ends with the action.
  {
    QAction Breve(QStringLiteral("Brève"));
    B->SetAction(&Breve);
  }
  EXPECT_EQ(B->Action(), nullptr);
  B->DeclencherClic();
}

// The button drawn alone over magenta (what its own drawing leaves unpainted stays magenta).
QImage Rendu(QWidget& AWidget) {
  QImage I(AWidget.size(), QImage::Format_RGB32);
  I.fill(Qt::magenta);
  AWidget.render(&I, QPoint(), QRegion(), QWidget::DrawChildren);
  return I;
}

TEST(QVbsSkinButton, ElementDuSkinPoliceEtForme) {
  TQVbsSkinData Skin;
  Skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TQVbsSkinButton B;
  B.SetCaption(u"Fermer");
  B.Police = TPolice{u"Courier New", 12, true};
  B.setFont(VersQFont(B.Police));
  EXPECT_FALSE(B.ElementSkin().has_value());
  // The skin received: the button's font takes the element's name, size and style.
  B.QVSkinInformations().SetQVSkinData(&Skin);
  ASSERT_TRUE(B.ElementSkin().has_value());
  EXPECT_EQ(B.Police.Nom, String(u"Arial"));
  EXPECT_EQ(B.Police.Taille, 8);
  EXPECT_FALSE(B.Police.Gras);
  EXPECT_EQ(B.ElementSkin()->CouleurInactive, JeuCouleursOlive().CouleurMoyen1);
  // Once per skin: a font set afterwards stays through the paints, until another skin comes.
  B.Police = TPolice{u"Courier New", 10};
  B.setFont(VersQFont(B.Police));
  Rendu(B);
  EXPECT_EQ(B.Police.Nom, String(u"Courier New"));
  TQVbsSkinData Autre;
  Autre.SetSkinJeuxCouleurs(JeuCouleursOlive());
  B.QVSkinInformations().SetQVSkinData(&Autre);
  EXPECT_EQ(B.Police.Nom, String(u"Arial"));
  EXPECT_EQ(B.Police.Taille, 8);
  // The skin's size keeps the rounded shape (its corner unpainted); without it the drawing
  // fills the button to its corners.
  auto Magenta = [](QColor C) { return C.red() > 200 && C.green() < 80 && C.blue() > 200; };
  EXPECT_TRUE(Magenta(Rendu(B).pixel(0, 0)));
  B.UseSkinSize = false;
  const QImage Carre = Rendu(B);
  EXPECT_FALSE(Magenta(Carre.pixel(0, 0)));
  EXPECT_EQ(QColor(Carre.pixel(0, 10)), VersQColor(JeuCouleursOlive().CouleurMoyen2));
  // Without a skin: the default look, whatever the size.
  TQVbsSkinButton Nu;
  EXPECT_FALSE(Nu.ElementSkin().has_value());
  EXPECT_EQ(QColor(Rendu(Nu).pixel(0, 0)), VersQColorSysteme(clBtnShadow));
}

TEST(QVbsSkinScrollBar, InactiveSousSkinSaPisteSeule) {
  TQVbsSkinData Skin;
  Skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  const QColor Fond = VersQColor(JeuCouleursOlive().CouleurLight), Cadre = VersQColor(JeuCouleursOlive().CouleurMoyen1);
  auto Couleurs = [](const QImage& I) {
    std::set<QRgb> C;
    for (int Y = 0; Y < I.height(); ++Y)
      for (int X = 0; X < I.width(); ++X) C.insert(I.pixel(X, Y));
    return C;
  };
  for (Qt::Orientation O : {Qt::Horizontal, Qt::Vertical}) {
    TQVbsSkinScrollBar Barre;
    Barre.setOrientation(O);
    Barre.resize(O == Qt::Horizontal ? QSize(120, 17) : QSize(17, 120));
    Barre.setRange(0, 100);
    Barre.QVSkinInformations().SetQVSkinData(&Skin);
    Barre.setEnabled(false);
    const QImage I = Rendu(Barre);
    // Only the track: its fill and its frame, along the whole bar.
    EXPECT_EQ(Couleurs(I), (std::set<QRgb>{Fond.rgb(), Cadre.rgb()})) << O;
    EXPECT_EQ(QColor(I.pixel(0, 0)), Cadre);
    EXPECT_EQ(QColor(I.pixel(I.width() / 2, I.height() / 2)), Fond);
    EXPECT_EQ(QColor(I.pixel(I.width() - 1, I.height() - 1)), Cadre);
    // Enabled: Qt's bar with its arrows and thumb.
    Barre.setEnabled(true);
    EXPECT_GT(Couleurs(Rendu(Barre)).size(), 2u) << O;
  }
  // Disabled without a skin: Qt's bar.
  TQVbsSkinScrollBar Nue;
  Nue.setOrientation(Qt::Horizontal);
  Nue.resize(120, 17);
  Nue.setEnabled(false);
  EXPECT_NE(Couleurs(Rendu(Nue)), (std::set<QRgb>{Fond.rgb(), Cadre.rgb()}));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The columns that hold ink (pixels other than the one at AFond) within AZone: first and last.
std::pair<int, int> ColonnesEncrees(const QImage& AImage, const QRect& AZone, QPoint AFond) {
  const QRgb Fond = AImage.pixel(AFond);
  int Premiere = -1, Derniere = -1;
  for (int X = AZone.left(); X <= AZone.right(); ++X)
    for (int Y = AZone.top(); Y <= AZone.bottom(); ++Y)
      if (AImage.pixel(X, Y) != Fond) {
        if (Premiere < 0) Premiere = X;
        Derniere = X;
        break;
      }
  return {Premiere, Derniere};
}

// A caption's '&' marks its shortcut: "&Fermer" takes the place of "Fermer" and differs from it by
// the underline alone.
TEST(QVbsSkinButton, LEtCommercialMarqueLeRaccourci) {
  auto Dessin = [](const String& ALegende) {
    TQVbsSkinButton B;
    B.SetCharteGraphique(false);
    B.resize(120, 25);
    B.SetCaption(ALegende);
    return B.grab().toImage();
  };
  const QRect Interieur(4, 4, 112, 17);
  const QImage A = Dessin(u"&Fermer"), B = Dessin(u"Fermer");
  // The underline may start a pixel before the letter.
  const auto [PremiereA, DerniereA] = ColonnesEncrees(A, Interieur, {4, 4});
  const auto [PremiereB, DerniereB] = ColonnesEncrees(B, Interieur, {4, 4});
  EXPECT_GT(PremiereB, 0);
  EXPECT_NEAR(PremiereA, PremiereB, 1);
  EXPECT_NEAR(DerniereA, DerniereB, 1);
  EXPECT_NE(A, B);  // the underline
}

}  // namespace
}  // namespace qv
