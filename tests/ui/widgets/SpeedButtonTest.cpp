// The speed button: the strip's pictures, the margins' bounds, the placement of glyph and caption,
// the group rules of the mouse, the frames, and the link to an action.
#include <gtest/gtest.h>

#include <QAction>
#include <QPainter>
#include <QTest>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/KrtSpeedButton.h"

namespace qv {
namespace {

using L = TKrTButtonLayout;
using A = TKrTButtonAlign;

const QColor Olive(128, 128, 0);

TEST(KrtSpeedButton, ImagesDeLaBande) {
  struct TCas {
    int Largeur, Hauteur, Images;
    QSize Image;
  };
  for (const TCas& C : {TCas{64, 16, 4, {16, 16}}, TCas{80, 16, 1, {80, 16}}, TCas{48, 16, 3, {16, 16}},
                        TCas{50, 16, 1, {50, 16}}}) {
    TKrtSpeedButton B;
    QImage S(C.Largeur, C.Hauteur, QImage::Format_RGB32);
    S.fill(Qt::red);
    B.SetGlyph(S);
    EXPECT_EQ(B.NumGlyphs(), C.Images) << C.Largeur;
    EXPECT_EQ(B.ImageEtat(bsUp).size(), C.Image) << C.Largeur;
  }
  // Each state's picture from its place in the strip; the down state takes the up picture below
  // three images; olive is transparent.
  QImage S(32, 16, QImage::Format_RGB32);
  S.fill(Olive);
  for (int Y = 4; Y < 8; ++Y)
    for (int X = 0; X < 4; ++X) S.setPixel(X, Y, qRgb(255, 0, 0)), S.setPixel(16 + X, Y, qRgb(128, 128, 128));
  S.setPixel(20, 0, qRgb(255, 255, 255));
  TKrtSpeedButton B;
  B.SetGlyph(S);
  ASSERT_EQ(B.NumGlyphs(), 2);
  EXPECT_EQ(B.ImageEtat(bsDown).pixel(0, 4), qRgb(255, 0, 0));
  EXPECT_EQ(qAlpha(B.ImageEtat(bsUp).pixel(8, 8)), 0);
  EXPECT_EQ(B.ImageEtat(bsExclusive).pixel(0, 4), qRgb(255, 0, 0));  // no fourth: the first
  // The strip's disabled picture: grey to shadow, white to highlight, olive to button face.
  const QImage D = B.ImageEtat(bsDisabled);
  EXPECT_EQ(QColor(D.pixel(0, 4)), VersQColorSysteme(clBtnShadow));
  EXPECT_EQ(QColor(D.pixel(4, 0)), VersQColorSysteme(clBtnHighlight));
  EXPECT_EQ(QColor(D.pixel(8, 8)), VersQColorSysteme(clBtnFace));
}

TEST(KrtSpeedButton, ImageInactiveEnReliefDUneSeuleImage) {
  QImage S(16, 16, QImage::Format_RGB32);
  S.fill(Olive);
  for (int Y = 4; Y < 8; ++Y)
    for (int X = 4; X < 8; ++X) S.setPixel(X, Y, qRgb(0, 0, 0));
  TKrtSpeedButton B;
  B.SetGlyph(S);
  ASSERT_EQ(B.NumGlyphs(), 1);
  const QImage D = B.ImageEtat(bsDisabled);
  // The shape in shadow, its copy one pixel right and down in highlight showing past it.
  const QColor Ombre = VersQColorSysteme(clBtnShadow), Clair = VersQColorSysteme(clBtnHighlight),
               Face = VersQColorSysteme(clBtnFace);
  ASSERT_NE(Ombre, Clair);
  EXPECT_EQ(QColor(D.pixel(4, 4)), Ombre);
  EXPECT_EQ(QColor(D.pixel(7, 7)), Ombre);
  EXPECT_EQ(QColor(D.pixel(8, 8)), Clair);
  EXPECT_EQ(QColor(D.pixel(8, 5)), Clair);
  EXPECT_EQ(QColor(D.pixel(3, 3)), Face);
  EXPECT_EQ(QColor(D.pixel(0, 0)), Face);
}

TEST(KrtSpeedButton, MargesDeMoinsUnAuMoins) {
  TKrtSpeedButton B;
  B.SetCaptionHorizMargin(3);
  B.SetCaptionHorizMargin(-2);
  EXPECT_EQ(B.CaptionHorizMargin(), 3);
  B.SetGlyphVertMargin(-1);
  EXPECT_EQ(B.GlyphVertMargin(), -1);
  B.SetGlyphVertMargin(-5);
  EXPECT_EQ(B.GlyphVertMargin(), -1);
}

TEST(KrtSpeedButton, PlacementDuGlypheEtDuTexte) {
  // A 16 × 16 glyph and a caption of 40 × 13.
  auto Mesure = [](int) { return QSize(40, 13); };
  struct TCas {
    const char* Nom;
    QSize Client;
    L Layout;
    A GlyphAlign, CaptionAlign;
    int Marges;  // all four
    QPoint Glyphe;
    QRect Texte;
  };
  const TCas Cas[] = {
      // free 100 - 56 = 44: margin (44 - 4 + 1) div 2 = 20
      {"gauche", {100, 30}, L::blGlyphLeft, A::baCenter, A::baCenter, -1, {20, 7}, {40, 9, 40, 13}},
      {"droite", {100, 30}, L::blGlyphRight, A::baCenter, A::baCenter, -1, {64, 7}, {20, 9, 40, 13}},
      // free 60 - 29 = 31: margin 14
      {"haut", {100, 60}, L::blGlyphTop, A::baCenter, A::baCenter, -1, {42, 14}, {30, 34, 40, 13}},
      {"bas", {100, 60}, L::blGlyphBottom, A::baCenter, A::baCenter, -1, {42, 30}, {30, 13, 40, 13}},
      {"centre", {100, 30}, L::blGlyphCenter, A::baCenter, A::baCenter, -1, {42, 7}, {30, 9, 40, 13}},
      // the group moved to its margins
      {"groupe a gauche", {100, 30}, L::blGlyphLeft, A::baLeft, A::baLeft, 5, {5, 7}, {25, 9, 40, 13}},
      {"groupe a droite", {100, 30}, L::blGlyphLeft, A::baRight, A::baRight, 5, {35, 7}, {55, 9, 40, 13}},
      {"groupe en haut", {100, 60}, L::blGlyphTop, A::baTop, A::baTop, 5, {42, 5}, {30, 25, 40, 13}},
      {"groupe en bas", {100, 60}, L::blGlyphTop, A::baBottom, A::baBottom, 5, {42, 22}, {30, 42, 40, 13}},
      // each alone; the caption's rectangle spans its area beside the glyph's band (5 + 4 + 16)
      {"separes", {100, 30}, L::blGlyphLeft, A::baLeft, A::baRight, 5, {5, 7}, {25, 9, 70, 13}},
  };
  for (const TCas& C : Cas) {
    TDispositionKrt D;
    D.Client = C.Client;
    D.Glyphe = QSize(16, 16);
    D.Layout = C.Layout;
    D.GlyphAlign = C.GlyphAlign;
    D.CaptionAlign = C.CaptionAlign;
    D.CaptionHorizMargin = D.CaptionVertMargin = D.GlyphHorizMargin = D.GlyphVertMargin = C.Marges;
    const TPlacementKrt P = PlacerSpeedButton(D, Mesure);
    EXPECT_EQ(P.Glyphe, C.Glyphe) << C.Nom;
    EXPECT_EQ(P.Texte, C.Texte) << C.Nom;
  }
  // Right to left the glyph goes right; pressed, both move by the bevels.
  TDispositionKrt D;
  D.Client = QSize(100, 30);
  D.Glyphe = QSize(16, 16);
  D.DroiteAGauche = true;
  EXPECT_EQ(PlacerSpeedButton(D, Mesure).Glyphe, QPoint(64, 7));
  D.DroiteAGauche = false;
  D.Decalage = QPoint(2, 2);
  EXPECT_EQ(PlacerSpeedButton(D, Mesure).Glyphe, QPoint(22, 9));
  // No caption: the glyph alone, centred.
  D.Decalage = {};
  D.TexteVide = true;
  EXPECT_EQ(PlacerSpeedButton(D, Mesure).Glyphe, QPoint(42, 7));
}

TEST(KrtSpeedButton, GroupeEtSouris) {
  QWidget Parent;
  auto* B1 = new TKrtSpeedButton(&Parent);
  auto* B2 = new TKrtSpeedButton(&Parent);
  auto* Seul = new TKrtSpeedButton(&Parent);
  B1->resize(40, 20), B2->resize(40, 20), Seul->resize(40, 20);
  B1->SetGroupIndex(1);
  B2->SetGroupIndex(1);
  int Clics = 0;
  B1->OnClick = [&](TKrtSpeedButton*) { ++Clics; };
  // Down needs a group.
  Seul->SetDown(true);
  EXPECT_FALSE(Seul->Down());
  B1->SetDown(true);
  ASSERT_TRUE(B1->Down());
  // Pressed and released outside: still down, no click.
  QTest::mousePress(B1, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(B1, Qt::LeftButton, {}, QPoint(60, 5));
  EXPECT_TRUE(B1->Down());
  EXPECT_EQ(B1->Etat(), bsExclusive);
  EXPECT_EQ(Clics, 0);
  // Released inside without AllowAllUp: stays down, clicks.
  QTest::mouseClick(B1, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(B1->Down());
  EXPECT_EQ(Clics, 1);
  // The other one pressed: the first released.
  QTest::mouseClick(B2, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(B2->Down());
  EXPECT_FALSE(B1->Down());
  EXPECT_EQ(B1->Etat(), bsUp);
  // AllowAllUp, given to the group: a click releases the down one.
  B1->SetAllowAllUp(true);
  EXPECT_TRUE(B2->AllowAllUp());
  QTest::mouseClick(B2, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(B2->Down());
  // An up button released outside stays up; without group it is up again after a click.
  QTest::mousePress(B1, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(B1->Etat(), bsDown);
  QTest::mouseRelease(B1, Qt::LeftButton, {}, QPoint(5, 40));
  EXPECT_FALSE(B1->Down());
  EXPECT_EQ(Clics, 1);
  QTest::mousePress(Seul, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Seul->Etat(), bsDown);
  QTest::mouseRelease(Seul, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Seul->Etat(), bsUp);
  // Disabled: the disabled state; enabled again while down in a group: exclusive.
  B2->SetDown(true);
  B2->setEnabled(false);
  EXPECT_EQ(B2->Etat(), bsDisabled);
  B2->setEnabled(true);
  EXPECT_EQ(B2->Etat(), bsExclusive);
}

TEST(KrtSpeedButton, CadresEnRelief) {
  // Raised: the white border top-left, black bottom-right, then the outer bevel; pressed, exchanged.
  struct TCas {
    bool Enfonce;
    QRgb HautGauche, BasDroite;
  };
  for (const TCas& C : {TCas{false, qRgb(255, 255, 255), qRgb(0, 0, 0)}, TCas{true, qRgb(0, 0, 0), qRgb(255, 255, 255)}}) {
    QWidget Parent;
    auto* B = new TKrtSpeedButton(&Parent);
    B->resize(30, 20);
    B->BevelOuterLightColor = 0x00FF00;
    B->BevelOuterShadowColor = 0xFF0000;
    if (C.Enfonce) {
      B->SetGroupIndex(1);
      B->SetDown(true);
    }
    const QImage I = B->grab().toImage();
    EXPECT_EQ(I.pixel(0, 0), C.HautGauche) << C.Enfonce;
    EXPECT_EQ(I.pixel(29, 19), C.BasDroite) << C.Enfonce;
    const QRgb Vert = qRgb(0, 255, 0), Bleu = qRgb(0, 0, 255);
    EXPECT_EQ(I.pixel(1, 5), C.Enfonce ? Bleu : Vert) << C.Enfonce;
    EXPECT_EQ(I.pixel(28, 5), C.Enfonce ? Vert : Bleu) << C.Enfonce;
  }
}

// An action's picture fills an empty glyph at its own size, over magenta; a glyph of the button's
// own stays. Its text, state and hint follow the action, which a click runs unless the button has
// its own handler.
TEST(KrtSpeedButton, ActionEtSonImage) {
  QImage Picto(12, 10, QImage::Format_ARGB32);
  Picto.fill(Qt::transparent);
  {
    QPainter P(&Picto);
    P.fillRect(QRect(2, 2, 4, 4), Qt::blue);
  }
  QAction Action(QIcon(QPixmap::fromImage(Picto)), QStringLiteral("&Imprimer"));
  Action.setToolTip(QStringLiteral("Imprimer la liste"));
  int Declenchements = 0;
  QObject::connect(&Action, &QAction::triggered, [&] { ++Declenchements; });
  QWidget Parent;
  TKrtSpeedButton B(&Parent);
  B.SetAction(&Action);
  ASSERT_EQ(B.Glyph().size(), QSize(12, 10));
  EXPECT_EQ(B.Glyph().pixel(3, 3), qRgb(0, 0, 255));
  EXPECT_EQ(B.Glyph().pixel(9, 8), qRgb(255, 0, 255));
  EXPECT_EQ(B.text(), QStringLiteral("&Imprimer"));
  EXPECT_EQ(B.toolTip(), QStringLiteral("Imprimer la liste"));
  B.Click();
  EXPECT_EQ(Declenchements, 1);
  Action.setEnabled(false);
  EXPECT_FALSE(B.isEnabled());
  Parent.show();
  Action.setVisible(false);
  EXPECT_TRUE(B.isHidden());
  Action.setVisible(true);
  EXPECT_FALSE(B.isHidden());
  int Propres = 0;
  B.OnClick = [&](TKrtSpeedButton*) { ++Propres; };
  B.Click();
  EXPECT_EQ(Propres, 1);
  EXPECT_EQ(Declenchements, 1);

  QImage Propre(16, 16, QImage::Format_RGB32);
  Propre.fill(Qt::red);
  TKrtSpeedButton AvecGlyphe;
  AvecGlyphe.SetGlyph(Propre);
  AvecGlyphe.SetAction(&Action);
  EXPECT_EQ(AvecGlyphe.Glyph().size(), QSize(16, 16));
  EXPECT_EQ(AvecGlyphe.Glyph().pixel(3, 3), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace qv
