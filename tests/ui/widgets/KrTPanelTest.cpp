// The bevelled panel: its enabled state handed to every child, its colour while disabled, its
// bevels and the caption line box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include "ui/widgets/KrTPanel.h"

namespace qv {
namespace {

QImage Image(TKrTPanel& P) {
  QImage I(P.size(), QImage::Format_RGB32);
  I.fill(Qt::magenta);
  QPainter Peintre(&I);
  P.Peindre(Peintre);
  return I;
}

TEST(KrTPanel, EtatDonneATousLesEnfants) {
  TKrTPanel P;
  auto* A = new QPushButton(&P);
  auto* B = new QPushButton(&P);
  B->setEnabled(false);
  P.setEnabled(false);
  EXPECT_FALSE(A->isEnabled());
  EXPECT_FALSE(B->isEnabled());
  P.setEnabled(true);
  // B, disabled on its own before, is enabled with the rest.
  EXPECT_TRUE(A->isEnabled());
  EXPECT_TRUE(B->isEnabled());
}

TEST(KrTPanel, CouleurQuandDesactive) {
  struct TCas {
    bool Actif;
    TColor Desactive;
    QRgb Attendu;
  };
  for (const TCas& C : {TCas{true, 0x00FF00, qRgb(0, 0, 255)}, TCas{false, 0x00FF00, qRgb(0, 255, 0)},
                        TCas{false, clNone, qRgb(0, 0, 255)}}) {
    TKrTPanel P;
    P.SetColor(0xFF0000);  // blue
    P.SetDisabledColor(C.Desactive);
    P.setEnabled(C.Actif);
    EXPECT_EQ(Image(P).pixel(90, 20), C.Attendu) << C.Actif << " " << C.Desactive;
  }
}

TEST(KrTPanel, BiseauxEtCadre) {
  TKrTPanel P;
  P.resize(40, 30);
  P.SetBevelOuter(TKrTPanel::bvLowered);
  P.SetBevelOuterShadowColor(0x0000FF);  // red
  P.SetBevelOuterLightColor(0x00FF00);   // green
  P.SetBorderWidth(2);
  P.SetBevelInner(TKrTPanel::bvRaised);
  P.SetBevelWidth(2);
  EXPECT_EQ(P.LargeurCadre(), 6);
  EXPECT_EQ(P.contentsMargins().left(), 6);
  const QImage I = Image(P);
  // Lowered: shadow at the top and left, light at the bottom and right and both outer corners.
  EXPECT_EQ(I.pixel(10, 0), qRgb(255, 0, 0));
  EXPECT_EQ(I.pixel(0, 10), qRgb(255, 0, 0));
  EXPECT_EQ(I.pixel(10, 29), qRgb(0, 255, 0));
  EXPECT_EQ(I.pixel(39, 10), qRgb(0, 255, 0));
  EXPECT_EQ(I.pixel(39, 0), qRgb(0, 255, 0));
  EXPECT_EQ(I.pixel(0, 29), qRgb(0, 255, 0));
  P.SetBorderStyle(TKrTPanel::bsPanelSingle);
  EXPECT_EQ(P.LargeurCadre(), 7);
}

TEST(KrTPanel, LegendePlusHauteQueLePanneau) {
  struct TCas {
    int Hauteur;
    bool DepuisLeHaut;
  };
  for (const TCas& C : {TCas{6, true}, TCas{60, false}}) {
    TKrTPanel P;
    P.SetBevelOuter(TKrTPanel::bvNone);
    P.SetColor(0xFFFFFF);
    QFont F = P.font();
    F.setPixelSize(20);
    P.setFont(F);
    P.SetCaption(QStringLiteral("WWWW"));
    P.resize(185, C.Hauteur);
    const QImage I = Image(P);
    int Premiere = -1;
    for (int Y = 0; Y < I.height() && Premiere < 0; ++Y)
      for (int X = 0; X < I.width(); ++X)
        if (I.pixel(X, Y) != qRgb(255, 255, 255)) {
          Premiere = Y;
          break;
        }
    ASSERT_GE(Premiere, 0) << C.Hauteur;
    // A short panel shows the caption's first rows from its top; a tall one centres it.
    if (C.DepuisLeHaut)
      EXPECT_LE(Premiere, 5) << C.Hauteur;
    else
      EXPECT_GT(Premiere, 20) << C.Hauteur;
  }
}

}  // namespace
}  // namespace qv
