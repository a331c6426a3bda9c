// The endless gauge on its GUI-thread timer: where its row starts, moves and starts again, a
// stop and a start, five elements, the squares drawn without a picture, and the thread of the
// steps.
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
  ASSERT_TRUE(G.Image().isNull());  // the program holds no element picture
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

TEST_F(GaugeInfinie, CarresRougesSansImage) {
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
