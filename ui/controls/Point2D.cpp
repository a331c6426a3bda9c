/*
 * Plane geometry on points that also serve as vectors, on lines, and on a curve made of straight
 * segments. A line is kept as a direction vector and a point; its calculations go through the
 * implicit equation that GetEquationForme derives. Methods with a bool result report a degenerate
 * case, such as a null vector, by returning false. The segment curve builds its lines on demand
 * and drops them whenever its points change.
 */
#include "ui/controls/Point2D.h"

#include <cmath>

namespace qv {

namespace {
// An absolute tolerance, in the unit of the coordinates.
constexpr double Epsilon = 1e-9;
}

bool TPoint2D::EstEgalA(const TPoint2D& A) const {
  return std::fabs(X() - A.X()) <= Epsilon && std::fabs(Y() - A.Y()) <= Epsilon;
}

// Turns the vector by a quarter: (1, 0) gives (0, -1). The length is kept unless ANorme asks for a
// unit vector.
bool TPoint2D::GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
  if (!AVecteurNormal || EstVecteurNul()) return false;
  *AVecteurNormal = TPoint2D(Y(), -X());
  if (ANorme) AVecteurNormal->Normalise();
  return true;
}

// AAngle is in radians: (1, 0) turned by half of pi gives (0, 1), up to rounding.
bool TPoint2D::GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const {
  if (!AVecteurRotated || EstVecteurNul()) return false;
  *AVecteurRotated = TPoint2D(std::cos(AAngle) * X() - std::sin(AAngle) * Y(), std::sin(AAngle) * X() + std::cos(AAngle) * Y());
  return true;
}

// Dividing by the larger coordinate avoids squaring large values, which could overflow: for (3,
// 4), 4 * sqrt(1 + 0.75 * 0.75) = 5.
double TPoint2D::Norme() const {
  const double A = std::fabs(X()), B = std::fabs(Y());
  const double Grand = std::max(A, B), Petit = std::min(A, B);
  if (Grand == 0) return 0;
  const double R = Petit / Grand;
  return Grand * std::sqrt(1 + R * R);
}

// A vector too short to give a direction is left unchanged and reported by false.
bool TPoint2D::Normalise() {
  const double N = Norme();
  if (std::fabs(N) <= Epsilon) return false;
  MultiplieEgale(1 / N);
  return true;
}

TDroite2D::TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur) {
  if (AEstVecteur)
    ConstructFromVecteurAndPoint(AVecteur, APoint);
  else
    ConstructFrom2Point(AVecteur, APoint);
}

// Two identical points give a null vector, which GetEquationForme later refuses.
void TDroite2D::ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2) {
  FVecteur = AP2.Moins(AP1);
  FPoint = AP1;
}

void TDroite2D::ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1) {
  FVecteur = AVecteur;
  FPoint = AP1;
}

// Coefficients of A*x + B*y + C = 0. The line through (0, 1) and (1, 3) has the vector (1, 2),
// hence 2x - y + 1 = 0.
bool TDroite2D::GetEquationForme(double& AA, double& AB, double& AC) const {
  AA = AB = AC = 0;
  if (FVecteur.EstVecteurNul()) return false;
  AA = FVecteur.Y();
  AB = -FVecteur.X();
  AC = FVecteur.X() * FPoint.Y() - FVecteur.Y() * FPoint.X();
  return true;
}

bool TDroite2D::CalcXFromY(double AY, double& AX) const {
  double A, B, C;
  // A is 0 for a horizontal line, where no single X answers.
  if (!GetEquationForme(A, B, C) || A == 0) return false;
  AX = -(B * AY + C) / A;
  return true;
}

bool TDroite2D::CalcYFromX(double AX, double& AY) const {
  double A, B, C;
  // B is 0 for a vertical line, where no single Y answers.
  if (!GetEquationForme(A, B, C) || B == 0) return false;
  AY = -(A * AX + C) / B;
  return true;
}

bool TDroite2D::GetOrd0(double& AOrd0) const {
  if (FVecteur.EstVecteurNul()) return false;
  AOrd0 = FVecteur.X() != 0 ? FPoint.Y() - (FVecteur.Y() / FVecteur.X()) * FPoint.X() : FPoint.X();
  return true;
}

bool TDroite2D::EstParallele(const TDroite2D& ADroite) const {
  if (FVecteur.EstVecteurNul() || ADroite.FVecteur.EstVecteurNul()) return false;
  TPoint2D A = FVecteur, B = ADroite.FVecteur;
  A.Normalise();
  B.Normalise();
  return A.EstEgalA(B);
}

bool TDroite2D::GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const {
  if (FVecteur.EstVecteurNul() || ADroite.FVecteur.EstVecteurNul() || EstParallele(ADroite)) return false;
  double A1, B1, C1, A2, B2, C2;
  if (!GetEquationForme(A1, B1, C1) || !ADroite.GetEquationForme(A2, B2, C2)) return false;
  // Cramer's rule on the two equations, D being their determinant: 2x - y + 1 = 0 and -y = 0 give
  // D = -2 and the point (-0.5, 0).
  const double D = A1 * B2 - A2 * B1;
  if (D == 0) return false;  // opposite directions: the same slope, no single point
  APt = TPoint2D((B1 * C2 - C1 * B2) / D, (A2 * C1 - A1 * C2) / D);
  return true;
}

bool TDroite2D::IsPointBelongTo(const TPoint2D& APoint) const {
  double A, B, C;
  if (!GetEquationForme(A, B, C)) return false;
  return std::fabs(A * APoint.X() + B * APoint.Y() + C) <= Epsilon;
}

// Draws the perpendicular through APoint and measures to the point where it meets the line. The
// outputs are written only on success.
bool TDroite2D::DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const {
  TPoint2D Normale;
  if (!GetVecteurNormal(&Normale, true)) return false;
  TPoint2D Pied;
  if (!TDroite2D(Normale, APoint, true).GetPointIntersection(*this, Pied)) return false;
  ADistance = Pied.Moins(APoint).Norme();
  if (APtOnDroite) *APtOnDroite = Pied;
  return true;
}

// Keeps the points in strictly increasing X; a second point at the same X is ignored.
void TDroitesParMorceaux::AjoutePoint(double AX, double AY) {
  auto Position = FListePoints.begin();
  for (; Position != FListePoints.end(); ++Position) {
    if (Position->X() == AX) return;
    if (Position->X() > AX) break;
  }
  FListePoints.insert(Position, TPoint2D(AX, AY));
  // The cached lines no longer match the points, so the next CalculeYFromX rebuilds them.
  FListeEquations.clear();
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY) {
  if (FListeEquations.empty()) {
    if (FListePoints.size() < 2) return false;
    for (size_t I = 0; I + 1 < FListePoints.size(); ++I)
      FListeEquations.emplace_back(FListePoints[I], FListePoints[I + 1], false);
  }
  // The last segment is the default, so an X beyond the last point extends it; one before the
  // first point extends the first segment. With points at 0, 10 and 20, X = 10 falls in the second
  // segment and X = 25 uses it too.
  size_t Segment = FListeEquations.size() - 1;
  for (size_t I = 0; I < FListeEquations.size(); ++I)
    if (FListePoints[I + 1].X() > AX) {
      Segment = I;
      break;
    }
  return FListeEquations[Segment].CalcYFromX(AX, AY);
}

// Both lists go together, since each line is derived from two neighbouring points.
void TDroitesParMorceaux::Clear() {
  FListePoints.clear();
  FListeEquations.clear();
}

}  // namespace qv
