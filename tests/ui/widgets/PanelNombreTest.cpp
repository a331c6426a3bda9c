// The number panel: its children's places and names, a value beyond the bounds, the arrows and
// the disabled panel.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/widgets/PanelNombreAvecFleches.h"

namespace qv {
namespace {

TEST(PanelNombreAvecFleches, ValeurFlechesEtActivation) {
  TPanelNombreAvecFleches P;
  P.Initialiser(QStringLiteral("Droit3"), true, 52, 0, QStringLiteral("semaines"));
  EXPECT_EQ(P.objectName(), QStringLiteral("PanelDroit3"));
  EXPECT_EQ(P.Valeur()->objectName(), QStringLiteral("SEDroit3"));
  EXPECT_EQ(P.Fleches()->objectName(), QStringLiteral("UPDroit3"));
  EXPECT_EQ(P.Fleches()->geometry(), QRect(0, 0, 16, 21));
  EXPECT_EQ(P.Valeur()->geometry(), QRect(17, 0, 25, 21));
  EXPECT_EQ(P.Label()->pos(), QPoint(46, 2));
  EXPECT_FALSE(P.Label()->font().bold());
  std::vector<QObject*> Envois;
  P.OnValeurChange = [&](QObject* S) { Envois.push_back(S); };
  // Above the maximum: the number shown as given, the arrows at their bound.
  P.SetValeur(60);
  EXPECT_EQ(P.Valeur()->Caption, QStringLiteral("60"));
  EXPECT_EQ(P.Fleches()->value(), 52);
  // An arrow: the value follows, the event raised with the arrows.
  Envois.clear();
  P.SetValeur(10);
  Envois.clear();
  QTest::keyClick(P.Fleches(), Qt::Key_Up);
  EXPECT_EQ(P.Valeur()->Caption, QStringLiteral("11"));
  EXPECT_EQ(Envois, (std::vector<QObject*>{P.Fleches()}));
  // Disabled: the value grey, the arrows ignored.
  P.SetActif(false);
  EXPECT_FALSE(P.Label()->isEnabled());
  QTest::keyClick(P.Fleches(), Qt::Key_Up);
  EXPECT_EQ(P.Valeur()->Caption, QStringLiteral("11"));
  const QImage I = P.Valeur()->grab().toImage();
  const QColor Gris = P.Valeur()->palette().color(QPalette::Disabled, QPalette::WindowText);
  bool Trouve = false, Noir = false;
  for (int Y = 0; Y < I.height(); ++Y)
    for (int X = 0; X < I.width(); ++X) {
      Trouve |= QColor(I.pixel(X, Y)) == Gris;
      Noir |= QColor(I.pixel(X, Y)).lightness() < 20;
    }
  EXPECT_TRUE(Trouve);
  EXPECT_FALSE(Noir);
}

}  // namespace
}  // namespace qv
