// Points and vectors of the plane, and lines given by a point and a direction: the geometry of
// the curves that recolour pictures.
#pragma once

#include <vector>

#include "core/base/Types.h"

namespace qv {

class TPoint2D {
 public:
  double FCoord[2] = {0, 0};

  TPoint2D() = default;
  TPoint2D(double AX, double AY) : FCoord{AX, AY} {}
  double X() const { return FCoord[0]; }
  double Y() const { return FCoord[1]; }
  double& operator[](Integer AIndex) { return FCoord[AIndex & 1]; }

  TPoint2D Plus(const TPoint2D& A) const { return {X() + A.X(), Y() + A.Y()}; }
  TPoint2D Moins(const TPoint2D& A) const { return {X() - A.X(), Y() - A.Y()}; }
  void PlusEgale(const TPoint2D& A) { *this = Plus(A); }
  void MoinsEgale(const TPoint2D& A) { *this = Moins(A); }
  double ProduitScalaire(const TPoint2D& A) const { return X() * A.X() + Y() * A.Y(); }
  TPoint2D Multiplie(double AFacteur) const { return {X() * AFacteur, Y() * AFacteur}; }
  void MultiplieEgale(double AFacteur) { *this = Multiplie(AFacteur); }
  // A factor of exactly 0 leaves the coordinates unchanged.
  TPoint2D Divise(double AFacteur) const { return AFacteur == 0 ? *this : TPoint2D(X() / AFacteur, Y() / AFacteur); }
  void DiviseEgale(double AFacteur) { *this = Divise(AFacteur); }
  // Both coordinates equal within 1e-9.
  bool EstEgalA(const TPoint2D& A) const;
  void SetNull() { FCoord[0] = FCoord[1] = 0; }
  bool EstVecteurNul() const { return X() == 0 && Y() == 0; }
  // (Y, −X), normalised when asked; false, writing nothing, for a null vector or no point.
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
  bool GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const;
  double Norme() const;
  // False when the length is 0 within 1e-9.
  bool Normalise();
  static double Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y) {
    return AVct1x * AVct2y - AVct1y * AVct2x;
  }
  static double Determinant(const TPoint2D& A, const TPoint2D& B) { return Determinant(A.X(), A.Y(), B.X(), B.Y()); }
};

class TDroite2D {
 public:
  TPoint2D FVecteur;  // direction
  TPoint2D FPoint;    // a point of the line

  TDroite2D() = default;
  // AEstVecteur: the line through APoint along AVecteur; otherwise through AVecteur then APoint.
  TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur);
  void ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2);
  void ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1);
  // a·x + b·y + c = 0; false (all 0) for a null direction.
  bool GetEquationForme(double& AA, double& AB, double& AC) const;
  bool CalcXFromY(double AY, double& AX) const;
  bool CalcYFromX(double AX, double& AY) const;
  bool GetOrd0(double& AOrd0) const;
  // Same normalised direction (opposite directions are not parallel by this test).
  bool EstParallele(const TDroite2D& ADroite) const;
  bool GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const;
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
    return FVecteur.GetVecteurNormal(AVecteurNormal, ANorme);
  }
  bool IsPointBelongTo(const TPoint2D& APoint) const;
  // The distance from APoint to its foot on the line (copied into APtOnDroite when given).
  bool DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const;
};

// A piecewise-linear function through points of strictly increasing X, extrapolated along its
// first and last segments.
class TDroitesParMorceaux {
 public:
  // A point whose X is already there is ignored.
  void AjoutePoint(double AX, double AY);
  bool CalculeYFromX(double AX, double& AY);
  void Clear();
  Integer NombrePoints() const { return Integer(FListePoints.size()); }

 private:
  std::vector<TPoint2D> FListePoints;
  std::vector<TDroite2D> FListeEquations;  // built on demand, dropped when a point is added
};

}  // namespace qv
