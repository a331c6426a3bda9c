// The rounded forms: the border width's minimum, Escape, where a point lies (hit-testing), the
// double click of the title, the fit to the monitor, the title band's switch and the corners.
#include <gtest/gtest.h>

#include <QStyle>
#include <QTest>

#include "ui/widgets/QVFormArrondie.h"
#include "ui/widgets/QVSkinListe.h"

namespace qv {
namespace {

TEST(FormArrondie, LargeurDeBordureMinimale) {
  TQVSkinFormArrondie F;
  struct TCas {
    Integer Donnee, Attendue;
  };
  // The border line (2) plus round(8 × 0.3) = 2.
  for (const TCas& C : {TCas{0, 4}, TCas{2, 4}, TCas{4, 4}, TCas{10, 10}}) {
    // Values under the minimum of 4 are raised to it, so 0 and 2 both give 4, while 10 is kept.
    F.SetBorderWidth(C.Donnee);
    EXPECT_EQ(F.BorderWidth(), C.Attendue) << C.Donnee;
  }
}

TEST(FormArrondie, EchapFerme) {
  TQVSkinFormArrondie F;
  F.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
  QTest::keyClick(&F, Qt::Key_Escape);
  EXPECT_FALSE(F.isVisible());
}

TEST(FormArrondie, OuEstLePoint) {
  for (bool Redimensionnable : {false, true}) {
    TQVSkinFormArrondie F;
    F.resize(424, 211);
    F.Resizeable = Redimensionnable;
    const int BW = int(F.BorderWidth());
    const int H = F.BarreDeTitre()->height();
    const QRect Titre = F.RectangleTitre();
    // HitTest takes points relative to the client area, so the title lies at negative heights. The
    // points below depend on this origin.
    ASSERT_EQ(Titre.topLeft(), QPoint(4 - BW, -H - BW));
    const QRect Fermer = F.BarreDeTitre()->BoutonTitre(btFermer)->geometry();
    // The grip is as wide as a scroll bar: the corner's last pixel answers HTBOTTOMRIGHT, and
    // moving left by this extent plus one gives HTBOTTOM.
    const int Barre = F.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int CW = F.ClientWidth(), CH = F.ClientHeight();
    struct TCas {
      QPoint Point;
      // The answer expected when the form can't be resized, then when it can. Without resizing,
      // the edges count as plain client area, while the title and its buttons answer the same in
      // both modes.
      Integer Fixe, Redimensionnable;
    };
    // Edge points are worked out from the window's size. The client area starts H + 4 below the
    // window's top, so 211 - (H + 4) is the window's bottom in client coordinates, and 3 less
    // falls inside the edge.
    for (const TCas& C : {
             TCas{Titre.topLeft() + Fermer.center(), HTBORDER, HTBORDER},    // a title button
             TCas{Titre.topLeft() + QPoint(20, H / 2), HTOBJECT, HTOBJECT},  // the title's caption
             TCas{{CW / 2, CH / 2}, HTCLIENT, HTCLIENT},
             TCas{{CW + 2 * BW - 1, CH + 2 * BW - 1}, HTCLIENT, HTBOTTOMRIGHT},  // the grip
             TCas{{CW + 2 * BW - Barre - 1, CH + 2 * BW - 1}, HTCLIENT, HTBOTTOM},
             TCas{{CW / 2, 211 - (H + 4) - 3}, HTCLIENT, HTBOTTOM},
             TCas{{424 - 3, CH / 2}, HTCLIENT, HTRIGHT},
             TCas{{CW / 2, -H - 2}, HTOBJECT, HTOBJECT},  // within 8 of the top, in the title: the title wins
             TCas{{CW / 2, -(H + 8) - 3}, HTCLIENT, HTTOP},
             TCas{{3, CH / 2}, HTCLIENT, HTLEFT},
             TCas{{-3, -(H + 8) - 3}, HTCLIENT, HTTOP},  // the top left corner is not offered
         }) {
      SCOPED_TRACE(testing::Message() << C.Point.x() << ", " << C.Point.y() << (Redimensionnable ? " resizeable" : ""));
      EXPECT_EQ(F.HitTest(C.Point.x(), C.Point.y()), Redimensionnable ? C.Redimensionnable : C.Fixe);
    }
  }
}

TEST(FormArrondie, DoubleClicDuTitreMaximiseSelonLaPropriete) {
  for (bool Propriete : {false, true}) {
    TQVSkinFormArrondie F;
    F.SetDblClickTitreMaximiser(Propriete);
    F.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
    TQVCustomPanelTitre* Titre = F.BarreDeTitre();
    // 20 pixels from the left, at mid-height, is on the caption and clear of the buttons, the same
    // spot that the hit test above calls HTOBJECT.
    QTest::mouseDClick(Titre, Qt::LeftButton, {}, QPoint(20, Titre->height() / 2));
    EXPECT_EQ(F.isMaximized(), Propriete);
  }
}

TEST(FormArrondie, AjustementAuMoniteur) {
  // The smaller of the two ratios wins, as a percentage with its fraction dropped. Here the width
  // gives 1000 / 1200, so 83, and the height 133. In the next line the height decides, with 80.
  EXPECT_EQ(TQVCustomFormArrondie::ProportionAjustement({1200, 600}, {0, 0, 1000, 800}), 83);
  EXPECT_EQ(TQVCustomFormArrondie::ProportionAjustement({600, 1000}, {0, 0, 1000, 800}), 80);
  // A form smaller than the monitor gets a proportion above 100: 1000 / 424 gives 235.
  EXPECT_EQ(TQVCustomFormArrondie::ProportionAjustement({424, 211}, {0, 0, 1000, 800}), 235);
  TQVSkinFormArrondie F;
  F.resize(1200, 600);
  auto* Enfant = new QWidget(F.Client());
  Enfant->setGeometry(100, 50, 200, 100);
  F.AjusterAuMoniteur({0, 0, 1000, 800});
  // 83% of 1200 × 600. The width ends at 996 and not 1000 because the whole percentage is applied,
  // not the exact ratio.
  EXPECT_EQ(F.size(), QSize(996, 498));
  // The child's place and size follow the same proportion; 50 × 0.83 = 41.5 becomes 41.
  EXPECT_EQ(Enfant->geometry(), QRect(83, 41, 166, 83));
  F.AjusterAuMoniteur({0, 0, 1000, 800});  // it fits now: left alone
  EXPECT_EQ(F.size(), QSize(996, 498));
}

TEST(FormArrondie, LesListesSuiventLEchelle) {
  TQVSkinFormArrondie F;
  F.resize(1200, 600);
  // Being a descendant of the client area is enough for the list to be scaled; nothing else ties
  // it to the form.
  auto* Liste = new TQVSkinListe(F.Client());
  Liste->Liste()->SetColCount(2);
  Liste->Liste()->SetRowCount(3);
  Liste->Liste()->SetColWidths(0, 100);
  Liste->Liste()->SetColWidths(1, 60);
  Liste->Liste()->SetRowHeights(2, 18);
  F.AjusterAuMoniteur({0, 0, 1000, 800});
  // 83/100, rounded: 83, 49.8 and 14.94.
  EXPECT_EQ(Liste->Liste()->ColWidths(0), 83);
  // Columns and rows are rounded to the nearest, unlike the child's position above: 49.8 gives 50
  // where dropping the fraction would give 49.
  EXPECT_EQ(Liste->Liste()->ColWidths(1), 50);
  EXPECT_EQ(Liste->Liste()->RowHeights(2), 15);
}

TEST(FormArrondie, AvecTitreGardeLaHauteurCliente) {
  TQVSkinFormArrondie F;
  F.SetClientHeight(150);
  const int Hauteur = F.height();
  // Removing the title shortens the window by the band's height plus 4 and leaves the client area
  // at 150, so the contents need no new layout.
  F.SetAvecTitre(false);
  EXPECT_EQ(F.ClientHeight(), 150);
  EXPECT_EQ(F.height(), Hauteur - (F.BarreDeTitre()->height() + 4));
  F.SetAvecTitre(true);
  EXPECT_EQ(F.ClientHeight(), 150);
  // Switching back restores the exact height, so repeated switches don't make the window drift.
  EXPECT_EQ(F.height(), Hauteur);
}

TEST(FormArrondie, CoinHautGaucheCarre) {
  TQVSkinFormArrondie F;
  F.resize(200, 120);
  F.grab();  // the region is made at the first paint
  const QRegion Masque = F.mask();
  // Only this corner is square. The other three are tested at the last pixels of a 200 × 120
  // window, x 199 and y 119, which the rounding cuts off.
  EXPECT_TRUE(Masque.contains(QPoint(0, 0)));
  EXPECT_FALSE(Masque.contains(QPoint(199, 0)));
  EXPECT_FALSE(Masque.contains(QPoint(0, 119)));
  EXPECT_FALSE(Masque.contains(QPoint(199, 119)));
  // A point well inside, so that a mask reduced to its corner would not pass.
  EXPECT_TRUE(Masque.contains(QPoint(100, 60)));
}

}  // namespace
}  // namespace qv
