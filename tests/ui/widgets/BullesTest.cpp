// Balloon hints: the balloon's size for its text, its placement and tail about its control, its
// region, and the keys that do not hide it.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/widgets/QVHint.h"

namespace qv {
namespace {

TEST(HintBulle, TailleEtRayon) {
  int R = 0;
  EXPECT_EQ(TQVHintBulle::TailleBulle(QSize(60, 14), R), QSize(84, 24));
  EXPECT_EQ(R, 7);
  EXPECT_EQ(TQVHintBulle::TailleBulle(QSize(200, 40), R), QSize(226, 50));
  EXPECT_EQ(R, 8);
  // The platform's rectangle is at most 200 pixels wide whatever is asked.
  TQVHintBulle B;
  const QRect Long = B.CalcHintRect(1000, QStringLiteral("mot ").repeated(60));
  EXPECT_LE(Long.width(), 200 + 6 + 2 * 8 + 10);
}

TEST(HintBulle, PlacementEtQueue) {
  const QRect Moniteur(0, 0, 1000, 800);
  struct TCas {
    QRect Rect;
    QPoint P1, P2;
    QRect Attendu;
    int Queue;
  };
  // A control from (100, 100) to (160, 120); a balloon 84 × 24.
  for (const TCas& C : {
           // Below the control: moved up to its bottom, starting at its left: tail top left.
           TCas{{100, 130, 84, 24}, {100, 100}, {160, 120}, {100, 120, 84, 24}, 0},
           // Starting before the control and ending after it: its right at the control's middle.
           TCas{{90, 130, 84, 24}, {100, 100}, {160, 120}, {46, 120, 84, 24}, 1},
           // Above the control: moved down to its top, tail at the bottom.
           TCas{{100, 40, 84, 24}, {100, 100}, {160, 120}, {100, 76, 84, 24}, 2},
           TCas{{90, 40, 84, 24}, {100, 100}, {160, 120}, {46, 76, 84, 24}, 3},
       }) {
    int Queue = -1;
    EXPECT_EQ(TQVHintBulle::Placer(C.Rect, C.P1, C.P2, Moniteur, Queue), C.Attendu) << C.Queue;
    EXPECT_EQ(Queue, C.Queue);
  }
  // Near the bottom of the monitor: pushed up inside it.
  int Queue = -1;
  const QRect Bas = TQVHintBulle::Placer({100, 790, 84, 24}, {100, 770}, {160, 790}, Moniteur, Queue);
  EXPECT_EQ(Bas.top() + Bas.height(), 800);
  EXPECT_EQ(Bas.left(), 100);
  const QRect Droite = TQVHintBulle::Placer({980, 500, 84, 24}, {980, 470}, {995, 490}, Moniteur, Queue);
  EXPECT_EQ(Droite.left() + Droite.width(), (980 + 995) / 2);
}

TEST(HintBulle, RegionAvecSaPointe) {
  const int W = 84, H = 24, R = 7;
  const QRegion Haut = TQVHintBulle::RegionBulle(W, H, 0, R);
  EXPECT_TRUE(Haut.contains(QPoint(3, 3)));    // the tail reaches towards the corner
  EXPECT_FALSE(Haut.contains(QPoint(W - 2, 2)));  // the band above the balloon
  EXPECT_TRUE(Haut.contains(QPoint(40, 15)));
  const QRegion BasDroite = TQVHintBulle::RegionBulle(W, H, 3, R);
  EXPECT_TRUE(BasDroite.contains(QPoint(W - 3, H - 3)));
  EXPECT_FALSE(BasDroite.contains(QPoint(1, H - 2)));
}

TEST(HintBulle, ClavierSansEffetSiInsensible) {
  QWidget Controle;
  Controle.resize(60, 20);
  Controle.show();
  for (bool Sensible : {false, true}) {
    TQVHintProprietes Proprietes;
    Proprietes.SensibleClavier = Sensible;
    TQVHintBulle B;
    B.ActivateHintData(QRect(0, 30, 84, 24), QStringLiteral("Fermer"), TQVHintData{&Proprietes, &Controle});
    ASSERT_TRUE(B.isVisible());
    QTest::keyClick(&Controle, Qt::Key_A);
    EXPECT_EQ(B.isVisible(), !Sensible);
    B.show();
    QTest::mouseClick(&Controle, Qt::LeftButton);
    EXPECT_FALSE(B.isVisible());
  }
}

}  // namespace
}  // namespace qv
