// The endless gauge on its GUI-thread timer: where its row starts, moves and starts again, a
// stop and a start, five elements, the program's element picture and its recolouring, the squares
// drawn without a picture, and the thread of the steps.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/widgets/QVGaugeInfinie.h"

namespace qv {
namespace {

// 100 × 17: elements of 17 - 4 = 13 pixels, 2 apart.
struct GaugeInfinie : testing::Test {
  GaugeInfinie() { G.resize(100, 17); }
  TQVGaugeInfinie G;
};

TEST_F(GaugeInfinie, DepartPasEtRetour) {
  G.Demarrer();
  EXPECT_EQ(G.Position(), 2 - 3 * (13 + 2));
  G.Pas();
  EXPECT_EQ(G.PositionDessinee(), -42);
  for (int I = 0; I < 1000 && G.PositionDessinee() < 98; ++I) G.Pas();
  EXPECT_EQ(G.PositionDessinee(), 98);
  EXPECT_EQ(G.Position(), -43);
  G.Pas();
  EXPECT_EQ(G.PositionDessinee(), -42);
}

TEST_F(GaugeInfinie, ArretPuisDepartReprend) {
  G.Demarrer();
  G.Pas();
  G.Arreter();
  EXPECT_FALSE(G.EnMarche());
  EXPECT_EQ(G.Position(), 2);
  G.Demarrer();
  EXPECT_TRUE(G.EnMarche());
  G.Pas();
  EXPECT_EQ(G.PositionDessinee(), 3);
}

TEST_F(GaugeInfinie, CinqElements) {
  G.SetNbImage(5);
  G.Demarrer();
  EXPECT_EQ(G.Position(), 2 - 5 * 15);
}

// The program's element is 12 × 12: a square with cut corners in one dark shade, a lighter streak
// on its rows 2 and 3 from column 3 to 8, the rest of the picture the transparent colour. The
// gauge is 12 + 4 high, its elements 12 + 2 apart.
TEST(GaugeInfinieImage, LImageDuProgrammeEtSaCouleur) {
  TQVGaugeInfinie G;
  ASSERT_EQ(G.Image().size(), QSize(12, 12));
  EXPECT_EQ(G.size(), QSize(100, 12 + 4));
  auto Dessiner = [&G](Integer APosition) {
    G.Demarrer();
    while (G.PositionDessinee() != APosition) G.Pas();
    return G.Trace();
  };
  const QRgb Blanc = qRgb(255, 255, 255), Fonce = qRgb(0x89, 0x8C, 0x1C), Clair = qRgb(0xD6, 0xD9, 0x8D);
  QImage T = Dessiner(10);
  ASSERT_EQ(T.size(), QSize(96, 12));
  for (int I = 0; I < 3; ++I) {
    const int X = 10 + 14 * I;
    EXPECT_EQ(T.pixel(X + 6, 8), Fonce) << I;
    EXPECT_EQ(T.pixel(X + 5, 2), Clair) << I;
    EXPECT_EQ(T.pixel(X, 0), Blanc) << I;       // a cut corner lets the track through
    EXPECT_EQ(T.pixel(X + 11, 11), Blanc) << I;
    EXPECT_EQ(T.pixel(X + 12, 8), Blanc) << I;  // 2 pixels between two elements
    EXPECT_EQ(T.pixel(X + 13, 8), Blanc) << I;
  }
  EXPECT_EQ(T.pixel(10 + 42 + 6, 8), Blanc);
  // As the wait window sets it: the dominant shade becomes red, the streak stays.
  G.SetCouleur(255);
  G.SetChangeCouleurPicture(true);
  T = Dessiner(G.PositionDessinee() + 1);
  const int X = int(G.PositionDessinee());
  EXPECT_EQ(T.pixel(X + 6, 8), qRgb(255, 0, 0));
  EXPECT_EQ(T.pixel(X + 5, 2), Clair);
}

TEST_F(GaugeInfinie, CarresRougesSansImage) {
  G.SetImage(QImage());
  G.Demarrer();
  while (G.PositionDessinee() != 10) G.Pas();
  const QImage& T = G.Trace();
  ASSERT_EQ(T.size(), QSize(96, 13));
  const QRgb Rouge = qRgb(255, 0, 0), Blanc = qRgb(255, 255, 255);
  // Square i spans [10 + 15i, 10 + 15i + 14); the pixel between two squares is the track.
  for (int I = 0; I < 3; ++I) {
    EXPECT_EQ(T.pixel(10 + 15 * I + 7, 6), Rouge) << I;
    EXPECT_EQ(T.pixel(10 + 15 * I + 14, 6), Blanc) << I;
  }
  EXPECT_EQ(T.pixel(10 + 15 * 3 + 7, 6), Blanc);  // no fourth
  EXPECT_EQ(T.pixel(10, 0), Blanc);               // a rounded corner
  EXPECT_EQ(T.pixel(9, 6), Blanc);
}

TEST_F(GaugeInfinie, PasSurLeThreadDeLInterface) {
  G.show();  // StartAuto: showing starts it
  ASSERT_TRUE(G.EnMarche());
  EXPECT_EQ(G.Minuterie().interval(), 10);
  const Integer Depart = G.Position();
  ASSERT_TRUE(QTest::qWaitFor([&] { return G.ThreadDernierPas() != std::thread::id() && G.Position() > Depart + 2; }, 2000));
  EXPECT_EQ(G.ThreadDernierPas(), std::this_thread::get_id());
  G.SetStartAuto(false);
  EXPECT_FALSE(G.EnMarche());
}

}  // namespace
}  // namespace qv
