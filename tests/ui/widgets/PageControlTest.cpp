// The page control: the tabs' fills and shape, turned on the sides, the sheet's border width and
// its tiled picture, the scroll buttons of tabs that do not fit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVbsSkinTabs.h"

namespace qv {
namespace {

TEST(QVbsSkinPageControl, CouleursDesOnglets) {
  struct TCas {
    bool Survol, Choisi, Focus, Skin;
    TColor Attendu;
  };
  const TColor Onglet = 0x112233, Bordure = 0x445566;
  for (const TCas& C : {TCas{true, false, false, false, 13811126}, TCas{false, true, false, false, 13811126},
                        TCas{false, true, true, false, 11899781}, TCas{false, false, true, false, clBtnFace},
                        TCas{false, false, false, false, clBtnFace}, TCas{true, false, false, true, Onglet},
                        TCas{false, false, false, true, Onglet}, TCas{false, true, true, true, Bordure},
                        TCas{false, true, false, true, Bordure}})
    EXPECT_EQ(CouleurOnglet(C.Survol, C.Choisi, C.Focus, C.Skin, Onglet, Bordure), C.Attendu)
        << C.Survol << C.Choisi << C.Focus << C.Skin;
  // Drawn: the selected tab of a control without the focus, an unselected one, a hovered one.
  QWidget Fenetre;
  auto* P = new TQVbsSkinPageControl(&Fenetre);
  P->setGeometry(0, 0, 300, 120);
  for (const char* T : {"Un", "Deux", "Trois"}) P->addTab(new TQVbsSkinTabSheet(P), QString::fromUtf8(T));
  Fenetre.show();
  QApplication::processEvents();
  TQVBarreOnglets* B = P->Barre();
  B->clearFocus();
  P->clearFocus();
  QTest::mouseMove(B, B->tabRect(2).center());
  ASSERT_EQ(B->OngletSurvole(), 2);
  const QImage I = B->grab().toImage();
  auto Fond = [&](int AOnglet) { return QColor(I.pixel(B->tabRect(AOnglet).left() + 2, B->tabRect(AOnglet).bottom() - 1)); };
  EXPECT_EQ(Fond(0), VersQColor(13811126));
  EXPECT_EQ(Fond(1), VersQColorSysteme(clBtnFace));
  EXPECT_EQ(Fond(2), VersQColor(13811126));
  // Focused: the selected tab in 11899781.
  B->setFocus();
  ASSERT_TRUE(B->hasFocus());
  const QImage J = B->grab().toImage();
  EXPECT_EQ(QColor(J.pixel(B->tabRect(0).left() + 1, B->tabRect(0).bottom() - 1)), VersQColor(11899781));
}

TEST(QVbsSkinPageControl, FormeDeLOnglet) {
  // Radius 0: the rectangle.
  EXPECT_EQ(FormeOnglet(40, 20, 0), QRegion(0, 0, 40, 20));
  // Radius 7 under the height: the top-right corner alone rounded.
  const QRegion F = FormeOnglet(40, 20, 7);
  EXPECT_TRUE(F.contains(QPoint(0, 0)));
  EXPECT_TRUE(F.contains(QPoint(32, 0)));
  EXPECT_FALSE(F.contains(QPoint(39, 0)));
  EXPECT_TRUE(F.contains(QPoint(39, 19)));
  EXPECT_TRUE(F.contains(QPoint(39, 7)));
  // Radius 12 above the height 10: only the ellipse (centre 28, 12) rounds the corner.
  const QRegion G = FormeOnglet(40, 10, 12);
  EXPECT_TRUE(G.contains(QPoint(27, 9)));
  EXPECT_TRUE(G.contains(QPoint(38, 9)));
  EXPECT_FALSE(G.contains(QPoint(39, 1)));
  EXPECT_FALSE(G.contains(QPoint(39, 0)));
  EXPECT_EQ(G.boundingRect(), QRect(0, 0, 40, 10));
}

TEST(QVbsSkinPageControl, BordureDeLaPageEtBoutonsDeDefilement) {
  TQVbsSkinPageControl P;
  auto* Page = new TQVbsSkinTabSheet(&P);
  Page->SetBorderWidth(1);
  EXPECT_EQ(Page->BorderWidth(), 4);  // 2 + round(0.3 × 7)
  Page->SetBorderWidth(9);
  EXPECT_EQ(Page->BorderWidth(), 9);
  // Tabs that do not fit: the bar's scroll buttons show; removed again, they hide.
  QWidget Fenetre;
  auto* Q = new TQVbsSkinPageControl(&Fenetre);
  Q->setGeometry(0, 0, 120, 80);
  Fenetre.show();
  auto Boutons = [&] {
    QApplication::processEvents();
    int N = 0;
    for (QToolButton* T : Q->Barre()->findChildren<QToolButton*>())
      if (T->isVisible()) ++N;
    return N;
  };
  Q->addTab(new TQVbsSkinTabSheet(Q), QStringLiteral("Sécurité"));
  EXPECT_EQ(Boutons(), 0);
  for (int I = 0; I < 8; ++I) Q->addTab(new TQVbsSkinTabSheet(Q), QStringLiteral("Onglet %1").arg(I));
  EXPECT_EQ(Boutons(), 2);
  while (Q->count() > 1) Q->removeTab(Q->count() - 1);
  EXPECT_EQ(Boutons(), 0);
}

// On the left the tab's rounded corner (its top-right one as drawn lying) comes to its top-left,
// on the right to its bottom-right; the opposite corners stay square.
TEST(QVbsSkinPageControl, OngletsSurLesCotes) {
  struct TCas {
    QTabWidget::TabPosition Position;
    bool HautGaucheArrondi, BasDroitArrondi;
  };
  for (const TCas& C : {TCas{QTabWidget::West, true, false}, TCas{QTabWidget::East, false, true}}) {
    QWidget Fenetre;
    auto* P = new TQVbsSkinPageControl(&Fenetre);
    P->setTabPosition(C.Position);
    P->setGeometry(0, 0, 300, 200);
    for (const char* T : {"Un", "Deux"}) P->addTab(new TQVbsSkinTabSheet(P), QString::fromUtf8(T));
    Fenetre.show();
    QApplication::processEvents();
    TQVBarreOnglets* B = P->Barre();
    B->clearFocus();
    P->clearFocus();
    const QRect R = B->tabRect(0);  // selected, without the focus
    ASSERT_GT(R.height(), R.width()) << C.Position;
    const QImage I = B->grab().toImage();
    const QColor Rempli = VersQColor(13811126), Face = VersQColorSysteme(clBtnFace);
    auto Pixel = [&](int X, int Y) { return QColor(I.pixel(X, Y)); };
    EXPECT_EQ(Pixel(R.left(), R.top()), C.HautGaucheArrondi ? Face : Rempli) << C.Position;
    EXPECT_EQ(Pixel(R.right(), R.bottom()), C.BasDroitArrondi ? Face : Rempli) << C.Position;
    EXPECT_EQ(Pixel(R.right(), R.top()), Rempli) << C.Position;
    EXPECT_EQ(Pixel(R.left(), R.bottom()), Rempli) << C.Position;
  }
}

// A client picture is tiled over the sheet from its corner; without one the sheet takes the
// control's colour.
TEST(QVbsSkinTabSheet, ImageClientEnMosaique) {
  TQVbsSkinPageControl P;
  auto* F = new TQVbsSkinTabSheet(&P);
  P.addTab(F, QStringLiteral("Un"));
  P.resize(200, 150);
  P.show();
  QApplication::processEvents();
  EXPECT_EQ(QColor(F->grab().toImage().pixel(5, 5)), VersQColorSysteme(clBtnFace));
  QImage Motif(10, 10, QImage::Format_RGB32);
  Motif.fill(Qt::yellow);
  Motif.setPixel(0, 0, qRgb(0, 0, 255));
  P.SetImageClient(Motif);
  const QImage I = F->grab().toImage();
  ASSERT_GT(I.width(), 25);
  EXPECT_EQ(I.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(I.pixel(10, 20), qRgb(0, 0, 255));
  EXPECT_EQ(I.pixel(5, 5), qRgb(255, 255, 0));
}

}  // namespace
}  // namespace qv
