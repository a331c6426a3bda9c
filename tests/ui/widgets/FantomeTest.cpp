// The ghost window: its placement and flip near the monitor's edge, the balloon's width for its
// lines, the corner diameter and the shape, the colours of the row mode, and the cursor table.
#include <gtest/gtest.h>

#include "ui/widgets/CurseursProgramme.h"
#include "ui/widgets/Fantome.h"

namespace qv {
namespace {

// Every character 7 pixels wide.
int Mesure7(const QString& T) { return 7 * int(T.size()); }

TEST(Fantome, PlacementDeLaBulle) {
  const QRect Ecran(0, 0, 1000, 800);
  struct TCas {
    QPoint Point;
    QString Caption;
    QRect Attendu;
    bool PointeADroite;
  };
  // A hint balloon 80 × 30 kept on the screen; 10 characters give 70 + 26 = 96 wide.
  for (const TCas& C : {
           TCas{{100, 100}, QStringLiteral("0123456789"), {100, 105, 96, 30}, false},
           // Past the right edge: flipped left of the point, tail on the right.
           TCas{{950, 100}, QStringLiteral("0123456789"), {950 - 96, 105, 96, 30}, true},
           // Two lines by CR LF: the wider one gives the width.
           TCas{{100, 100}, QStringLiteral("abc\r\n0123456789AB"), {100, 105, 12 * 7 + 26, 30}, false},
           // Below the bottom: moved up 3 pixels inside.
           TCas{{100, 790}, QStringLiteral("ab"), {100, 800 - 30 - 3, 14 + 26, 30}, false},
           // Left of the monitor: 3 pixels inside.
           TCas{{-50, 100}, QStringLiteral("ab"), {3, 105, 40, 30}, false},
       }) {
    const auto P = TFantome::CalculerPlacement(Ecran, C.Point, {80, 30}, true, true, true, C.Caption, Mesure7);
    EXPECT_EQ(P.Rect, C.Attendu) << C.Caption.toStdString() << " at " << C.Point.x();
    EXPECT_EQ(P.PointeADroite, C.PointeADroite) << C.Caption.toStdString();
  }
  // Not kept on the screen: never flipped.
  EXPECT_FALSE(TFantome::CalculerPlacement(Ecran, {950, 100}, {80, 30}, true, true, false, QStringLiteral("0123456789"),
                                           Mesure7).PointeADroite);
  // Plain style: 3 pixels right and below the point, the text width + 10.
  EXPECT_EQ(TFantome::CalculerPlacement(Ecran, {100, 100}, {64, 19}, false, false, false, QStringLiteral("ab"), Mesure7).Rect,
            QRect(103, 103, 24, 19));
}

TEST(Fantome, CoinsEtForme) {
  struct TCas {
    int W, H, D;
  };
  for (const TCas& C : {TCas{132, 23, 16}, TCas{80, 10, 10}, TCas{12, 40, 12}, TCas{16, 16, 16}})
    EXPECT_EQ(TFantome::DiametreCoins(C.W, C.H), C.D) << C.W << "x" << C.H;
  // A tail on the right: the bottom right corner is in the shape, the bottom left is not.
  const QRegion Droite = TFantome::RegionBulle(100, 40, true, true);
  EXPECT_TRUE(Droite.contains(QPoint(98, 38)));
  EXPECT_FALSE(Droite.contains(QPoint(1, 38)));
  const QRegion Gauche = TFantome::RegionBulle(100, 40, true, false);
  EXPECT_TRUE(Gauche.contains(QPoint(1, 38)));
  EXPECT_FALSE(Gauche.contains(QPoint(98, 38)));
  // Without a tail, the rounded corners are cut.
  const QRegion Sans = TFantome::RegionBulle(100, 40, false, false);
  EXPECT_FALSE(Sans.contains(QPoint(0, 0)));
  EXPECT_TRUE(Sans.contains(QPoint(50, 20)));
}

TEST(Fantome, ModeLigne) {
  TFantome F;
  F.SetCaption(QStringLiteral("Ligne 3"));
  F.PlacerFantomeLigne({200, 200}, {50, 10}, 300, 100);
  EXPECT_EQ(F.Couleur(), QColor(Qt::yellow));
  EXPECT_EQ(F.CouleurTexte(), QColor(Qt::black));
  F.PlacerFantomeLigne({200, 200}, {50, 120}, 300, 100);
  EXPECT_EQ(F.Couleur(), QColor(Qt::red));
  EXPECT_EQ(F.CouleurTexte(), QColor(Qt::white));
  TFantome* Libre = new TFantome;
  LibererFantome(Libre);
  EXPECT_EQ(Libre, nullptr);
}

TEST(CurseursProgramme, TableParNumero) {
  EXPECT_EQ(NomCurseurProgramme(1), QStringLiteral("CurseurDoubleClic"));
  EXPECT_EQ(NomCurseurProgramme(2), QStringLiteral("CurseurClicDroit"));
  EXPECT_EQ(NomCurseurProgramme(33), QStringLiteral("CurseurCtrl+Clic"));
  EXPECT_EQ(NomCurseurProgramme(35), QStringLiteral("CurseurDeplacerIci"));
  EXPECT_TRUE(NomCurseurProgramme(0).isEmpty());
  EXPECT_TRUE(NomCurseurProgramme(36).isEmpty());
  // Loaded at the display's start: each an own picture, no two alike.
  for (int N = 1; N <= cNombreCurseursProgramme; ++N) {
    EXPECT_EQ(CurseurProgramme(N).shape(), Qt::BitmapCursor) << N;
    for (int M = 1; M < N; ++M)
      EXPECT_NE(CurseurProgramme(N).pixmap().toImage(), CurseurProgramme(M).pixmap().toImage()) << N << " " << M;
  }
  EXPECT_EQ(CurseurProgramme(36).shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace qv
