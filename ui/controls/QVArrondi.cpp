/*
 * Keeps the radius, corner set and border of a rounded control, hands radius and corner changes
 * down to the rounded controls inside it, and works out which pixels the outline covers. The
 * setters store a value and end in Modifie, which asks for a new region and a repaint.
 * CalculerRegion is independent of that state: it turns a rectangle into a TRegionArrondie, whose
 * Ligne reduces a row to one span by testing pixels with Contient.
 */
#include "ui/controls/QVArrondi.h"

#include <algorithm>

namespace qv {

void TQVCouleurActive::SetCouleur(bool AActif, TColor ACouleur) {
  (AActif ? FCouleurActive : FCouleurInactive) = ACouleur;
  // A colour leaves the outline as it is, so this repaints without raising FMAJRegion.
  if (FParent) FParent->InvaliderControle();
}

bool TRegionArrondie::Contient(Integer X, Integer Y) const {
  if (X < Left || X > Right || Y < Top || Y > Bottom) return false;
  // The squares added back, r × r, their far sides excluded.
  if (Y < Top + Rayon && X < Left + Rayon && !(Coins & Coin(akHautGauche))) return true;
  if (Y >= Bottom - Rayon && Y < Bottom && X < Left + Rayon && !(Coins & Coin(akBasGauche))) return true;
  if (Y < Top + Rayon && X >= Right - Rayon && X < Right && !(Coins & Coin(akHautDroit))) return true;
  if (Y >= Bottom - Rayon && Y < Bottom && X >= Right - Rayon && X < Right && !(Coins & Coin(akBasDroit))) return true;
  // The rounded rectangle: in a corner's quadrant, within r + 1/2 of the ellipse's centre
  // pixel (compared as 4 d² <= (2r + 1)²).
  const Integer D2 = DiametreEllipse() * DiametreEllipse();
  // With r = 8 the limit is 17² = 289: the corner pixel, 8 away both ways, gives 4 × 128 = 512 and
  // is outside; the pixel 6 away both ways gives 4 × 72 = 288 and is inside.
  auto DansEllipse = [&](Integer CX, Integer CY) {
    const Integer DX = X - CX, DY = Y - CY;
    return 4 * (DX * DX + DY * DY) <= D2;
  };
  const Integer CG = Left + Rayon, CD = Right - Rayon, CH = Top + Rayon, CB = Bottom - Rayon;
  if (X < CG && Y < CH && !DansEllipse(CG, CH)) return false;
  if (X < CG && Y > CB && !DansEllipse(CG, CB)) return false;
  if (X > CD && Y < CH && !DansEllipse(CD, CH)) return false;
  if (X > CD && Y > CB && !DansEllipse(CD, CB)) return false;
  return true;
}

// Walks inwards from both ends until Contient accepts a pixel. For Left = 0, Right = 20, r = 8 and
// all corners rounded, row Top gives [6, 14]; with a square top left corner it gives [0, 14].
bool TRegionArrondie::Ligne(Integer Y, Integer& AGauche, Integer& ADroite) const {
  if (Y < Top || Y > Bottom || Vide()) return false;
  // Only the corners' r columns on each side can be outside.
  const Integer Marge = std::min(Rayon + 1, Right - Left + 1);
  AGauche = Left;
  while (AGauche < Left + Marge && !Contient(AGauche, Y)) ++AGauche;
  ADroite = Right;
  while (ADroite > Right - Marge && !Contient(ADroite, Y)) --ADroite;
  // The walk can also stop at its limit without a hit, hence this last test.
  return AGauche <= ADroite && Contient(AGauche, Y);
}

TRegionArrondie TQVCustomArrondi::CalculerRegion(Integer ALeft, Integer ATop, Integer ARight, Integer ABottom,
                                                 TCoinsArrondis ACoins, Integer ARayon) {
  // Distances between included ends, so one less than the pixel counts. Inverted ends give a
  // radius of 0, not a negative one.
  const Integer W = ARight - ALeft, H = ABottom - ATop;
  Integer R = std::max<Integer>(0, ARayon);
  if (W < 2 * R || H < 2 * R) R = std::max<Integer>(0, std::min(W, H));
  return TRegionArrondie{ALeft, ATop, ARight, ABottom, R, ACoins};
}

IArrondissable* TQVCustomArrondi::ParentArrondi(IControleAffichage* AControl) {
  for (IControleAffichage* P = AControl ? AControl->ControleParent() : nullptr; P; P = P->ControleParent())
    if (IArrondissable* A = P->Arrondissable()) return A;
  return nullptr;
}

namespace {
// Goes no deeper than the first rounded control of a branch: a TQVCustomArrondi there passes the
// value on from its own setter, or shields what is below it when it does not inherit.
template <class F>
void PasserAuxEnfants(IControleAffichage* AControl, const F& ADonner) {
  if (!AControl || !AControl->ControleFenetre()) return;
  for (IControleAffichage* E : AControl->ControlesEnfants()) {
    if (IArrondissable* A = E->Arrondissable())
      ADonner(*A);
    else
      PasserAuxEnfants(E, ADonner);
  }
}
}  // namespace

void TQVCustomArrondi::Modifie() {
  FMAJRegion = true;
  if (FParent) FParent->InvaliderControle();
}

void TQVCustomArrondi::SetRayonCourbure(Integer ARayon) {
  if (ARayon == FRayonCourbure) return;
  if (FParentRayonCourbure && !(FParent && FParent->ControleEnLecture())) FParentRayonCourbure = false;
  FRayonCourbure = ARayon;
  PasserAuxEnfants(FParent, [ARayon](IArrondissable& A) {
    if (A.GetParentRayonCourbure()) A.SetRayonCourbure(ARayon);
  });
  Modifie();
}

void TQVCustomArrondi::SetCoinsArrondis(TCoinsArrondis ACoins) {
  if (ACoins == FCoinsArrondis) return;
  if (FParentCoinsArrondis && !(FParent && FParent->ControleEnLecture())) {
    IArrondissable* P = ParentArrondi(FParent);
    if (P && P->GetCoinsArrondis() != ACoins) FParentCoinsArrondis = false;
  }
  // Stored before the children are told: a child compares the new value with its rounded parent's
  // and stops inheriting when they differ.
  FCoinsArrondis = ACoins;
  PasserAuxEnfants(FParent, [ACoins](IArrondissable& A) {
    if (A.GetParentCoinsArrondis()) A.SetCoinsArrondis(ACoins);
  });
  Modifie();
}

void TQVCustomArrondi::SetParentRayonCourbure(bool AValeur) {
  FParentRayonCourbure = AValeur;
  // While the control is being read only the flag is recorded; nothing is fetched from the parent.
  if (!AValeur || (FParent && FParent->ControleEnLecture())) return;
  if (IArrondissable* P = ParentArrondi(FParent)) {
    FRayonCourbure = P->GetRayonCourbure();
    Modifie();
  }
}

void TQVCustomArrondi::SetParentCoinsArrondis(bool AValeur) {
  FParentCoinsArrondis = AValeur;
  if (!AValeur || (FParent && FParent->ControleEnLecture())) return;
  if (IArrondissable* P = ParentArrondi(FParent)) {
    FCoinsArrondis = P->GetCoinsArrondis();
    Modifie();
  }
}

void TQVCustomArrondi::SetBordure(bool AValeur) {
  if (AValeur == FBordure) return;
  FBordure = AValeur;
  Modifie();
}

void TQVCustomArrondi::SetLargeurBordure(Cardinal ALargeur) {
  if (ALargeur == FLargeurBordure) return;
  FLargeurBordure = ALargeur;
  Modifie();
}

}  // namespace qv
