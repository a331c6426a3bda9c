// Colour conversions, the plane geometry of the curves, and the recolouring of pictures.
#include <gtest/gtest.h>

#include "core/base/Exception.h"
#include "ui/controls/BitmapChangeColor.h"
#include "ui/controls/Point2D.h"
#include "ui/controls/UtilitairesCouleur.h"

namespace qv {
namespace {

TEST(UtilitairesCouleur, ConversionsHslEtHsv) {
  EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(0, 0, 50), 0x808080u);
  double H, S, L;
  TUtilitairesCouleur::RGBtoHSL(TUtilitairesCouleur::SetRGB(255, 0, 0), H, S, L);
  EXPECT_EQ(H, 0);
  EXPECT_EQ(S, 100);
  EXPECT_EQ(L, 50);
  EXPECT_EQ(TUtilitairesCouleur::HSLtoRGB(0, 100, 50), 0x0000FFu);  // red in the low byte
  // HSV there and back on a few colours.
  for (TColor C : {0x0000FFu, 0x00FF00u, 0xFF0000u, 0x336699u}) {
    double V;
    TUtilitairesCouleur::RGBtoHSV(C, H, S, V);
    const TColor R = TUtilitairesCouleur::HSVtoRGB(H, S, V);
    for (int Decalage : {0, 8, 16}) EXPECT_NEAR(double((R >> Decalage) & 0xFF), double((C >> Decalage) & 0xFF), 3) << C;
  }
  EXPECT_EQ(TUtilitairesCouleur::GetRGB(0x00332211).Rouge, 0x11);
}

TEST(UtilitairesCouleur, CouleurDominantePremiereAAtteindreLeMaximum) {
  TBitmap32 B(2, 2);
  B.Pixels = {0x00FF0000, 0x000000FF, 0x00FF0000, 0x000000FF};
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(B), 0x0000FFu);  // red reached 2 first
  EXPECT_THROW(TUtilitairesCouleur::CouleurDominante(TBitmap32()), ERangeError);
}

TEST(Geometrie2D, CourbeParMorceauxEtExtrapolation) {
  TDroitesParMorceaux Courbe;
  Courbe.AjoutePoint(100, 100);
  Courbe.AjoutePoint(0, 0);
  Courbe.AjoutePoint(50, 80);
  Courbe.AjoutePoint(50, 10);  // same X: ignored
  double Y = 0;
  for (auto [X, Attendu] : {std::pair{25.0, 40.0}, {70.0, 88.0}, {150.0, 120.0}, {-10.0, -16.0}}) {
    ASSERT_TRUE(Courbe.CalculeYFromX(X, Y));
    EXPECT_NEAR(Y, Attendu, 1e-9) << X;
  }
  TDroitesParMorceaux UnPoint;
  UnPoint.AjoutePoint(1, 1);
  EXPECT_FALSE(UnPoint.CalculeYFromX(1, Y));
}

TEST(Geometrie2D, DistanceParalleleEtIntersection) {
  const TDroite2D Axe(TPoint2D(1, 0), TPoint2D(0, 0), true);
  double D = 0;
  TPoint2D Pied(9, 9);
  ASSERT_TRUE(Axe.DistancePoint(TPoint2D(0, 5), D, &Pied));
  EXPECT_NEAR(D, 5, 1e-9);
  EXPECT_TRUE(Pied.EstEgalA(TPoint2D(0, 0)));
  TPoint2D P;
  EXPECT_FALSE(Axe.GetPointIntersection(TDroite2D(TPoint2D(2, 0), TPoint2D(0, 3), true), P));  // parallel
  // Opposite directions are not "parallel" by the test, but still meet nowhere.
  EXPECT_FALSE(Axe.GetPointIntersection(TDroite2D(TPoint2D(-1, 0), TPoint2D(0, 3), true), P));
  ASSERT_TRUE(Axe.GetPointIntersection(TDroite2D(TPoint2D(0, 0), TPoint2D(3, 3), false), P));
  EXPECT_TRUE(P.EstEgalA(TPoint2D(0, 0)));
  EXPECT_FALSE(TDroite2D().DistancePoint(TPoint2D(1, 1), D, nullptr));
  EXPECT_TRUE(TPoint2D(1, 1).Divise(0).EstEgalA(TPoint2D(1, 1)));
  EXPECT_NEAR(TPoint2D(3e200, 4e200).Norme(), 5e200, 1e188);
}

TEST(BitmapChangeColor, BlancNoirMagentaEtGrisGardes) {
  TBitmapChangeColor Outil;
  Outil.AjouterCouleursEnCorrespondance(0x0000CC, 0xCC0000);
  TBitmap32 B(5, 1);
  B.Pixels = {0x00FFFFFF, 0x00000000, 0x00FF00FF, 0x00777777, 0xAA777777};
  const TBitmap32 Avant = B;
  ASSERT_TRUE(Outil.ChangeImage(B));
  EXPECT_EQ(B, Avant);
  TBitmap32 Vide;
  EXPECT_FALSE(Outil.ChangeImage(Vide));
}

TEST(BitmapChangeColor, CorrespondancesEtCourbes) {
  TBitmapChangeColor Outil;
  Outil.AjouterCouleursEnCorrespondance(0x0000CC, 0xCC0000);  // red to blue
  Outil.AjouterCouleursEnCorrespondance(0x000066, 0);         // a black target is not stored
  EXPECT_FALSE(Outil.ContientCouleur(0x000066));
  TBitmap32 B(3, 1);
  B.Pixels = {0x00CC0000, 0x00660000, 0xFF660000};  // red 0xCC, red 0x66 twice (top byte dropped)
  ASSERT_TRUE(Outil.ChangeImage(B));
  EXPECT_EQ(B.Pixels[0], 0x000000CCu);  // the map's target, written 0x00RRGGBB
  // Red 0x66 goes through the curves with the target hue (240, blue): no red left.
  EXPECT_EQ(B.Pixels[1] & 0xFF0000, 0u);
  EXPECT_NE(B.Pixels[1] & 0xFF, 0u);
  EXPECT_EQ(B.Pixels[2], B.Pixels[1]);
  EXPECT_TRUE(Outil.ContientCouleur(0x000066));  // remembered for the next pixels
}

}  // namespace
}  // namespace qv
