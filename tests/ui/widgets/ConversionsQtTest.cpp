// Pictures, colours and fonts between the display-free types and Qt's, and the measuring
// function that the display's start installs.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include "ui/controls/QVUtilitairesAffichage.h"
#include "ui/widgets/AffichageQt.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {
namespace {

TEST(ConversionsQt, ImageGardeSesPixelsDansLesDeuxSens) {
  TBitmap32 B(3, 2, 0x000000);
  B.Pixel(0, 0) = 0x123456;  // red 12, green 34, blue 56
  B.Pixel(2, 1) = 0xFF00FF;
  const QImage Q = VersQImage(B);
  ASSERT_EQ(Q.format(), QImage::Format_RGB32);
  ASSERT_EQ(Q.size(), QSize(3, 2));
  EXPECT_EQ(QColor(Q.pixel(0, 0)), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(QColor(Q.pixel(2, 1)), QColor(255, 0, 255));
  EXPECT_EQ(DepuisQImage(Q), B);
  // Another format is converted: a half-transparent ARGB pixel keeps its colour bytes.
  QImage Argb(1, 1, QImage::Format_ARGB32);
  Argb.setPixel(0, 0, qRgba(10, 20, 30, 255));
  EXPECT_EQ(DepuisQImage(Argb).Pixels.at(0), 0x0A141Eu);
  EXPECT_TRUE(VersQImage(TBitmap32{}).isNull());
}

TEST(ConversionsQt, CouleurRougeDansLOctetBas) {
  EXPECT_EQ(VersQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(VersQColor(0xFF0000), QColor(0, 0, 255));
  EXPECT_EQ(DepuisQColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

TEST(ConversionsQt, PoliceEtMesureParLesMetriquesDeQt) {
  TPolice P;
  P.Gras = true;
  const QFont F = VersQFont(P);
  EXPECT_EQ(F.family(), QString("Arial"));
  EXPECT_EQ(F.pointSize(), 8);
  EXPECT_TRUE(F.bold());
  const TPolice Retour = DepuisQFont(F, P);
  EXPECT_EQ(Retour.Taille, 8);
  EXPECT_TRUE(Retour.Gras);
  // The estimate gives every glyph the same width; Qt's metrics do not.
  EXPECT_GT(TQVRetaillageObjet::LargeurTexteSelonPolice(P, u"WWWW"), TQVRetaillageObjet::LargeurTexteSelonPolice(P, u"iiii"));
  EXPECT_EQ(TQVRetaillageObjet::LargeurTexteSelonPolice(P, u"Quorvale"),
            QFontMetrics(F).horizontalAdvance(QString("Quorvale")));
}

TEST(AffichageQt, DegradeParBandes) {
  // Three colours over 101 pixels: vertices at 0, round(50.5) = 50 (ties to even), 101.
  QImage Toile(101, 4, QImage::Format_RGB32);
  Toile.fill(Qt::white);
  {
    QPainter P(&Toile);
    DrawGradient(P, Toile.rect(), {0x0000FF, 0x00FF00, 0xFF0000}, true);
  }
  auto Proche = [&](int X, QColor C) {
    const QColor V = Toile.pixelColor(X, 2);
    return std::abs(V.red() - C.red()) <= 8 && std::abs(V.green() - C.green()) <= 8 && std::abs(V.blue() - C.blue()) <= 8;
  };
  EXPECT_TRUE(Proche(0, QColor(255, 0, 0)));
  EXPECT_TRUE(Proche(50, QColor(0, 255, 0)));
  EXPECT_TRUE(Proche(100, QColor(0, 0, 255)));
  EXPECT_GT(Toile.pixelColor(25, 2).red(), 64);  // halfway from red to green in the first band
  EXPECT_GT(Toile.pixelColor(25, 2).green(), 64);
}

}  // namespace
}  // namespace qv
