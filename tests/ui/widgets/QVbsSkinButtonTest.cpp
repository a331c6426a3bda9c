// The skinned push button and wrappers: the width of a caption, alignment groups, radio groups
// with all-up, the active default and Escape, the skin regions, the glyph and caption layout,
// and the gauge's recolouring.
#include <gtest/gtest.h>

#include <QDialog>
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

}  // namespace
}  // namespace qv
