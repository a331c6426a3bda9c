// Rounded corners with an optional one-colour border along the rounded outline: the helper that
// a control owns and publishes through IArrondissable. Radius and corners are inherited from
// the nearest rounded parent until set on the control itself. The outline is a region of rows
// (TRegionArrondie) that the window half turns into its toolkit's region and border.
#pragma once

#include "core/base/Types.h"
#include "ui/controls/IControleAffichage.h"
#include "ui/controls/UtilitairesCouleur.h"

namespace qv {

enum TCoinsArrondisKind : Byte { akHautGauche, akBasGauche, akHautDroit, akBasDroit };
// A set of corners: bit 0 top left, bit 1 bottom left, bit 2 top right, bit 3 bottom right.
using TCoinsArrondis = Byte;
constexpr TCoinsArrondis Coin(TCoinsArrondisKind AKind) { return TCoinsArrondis(1u << AKind); }
constexpr TCoinsArrondis CoinsArrondisDefaut = Coin(akBasGauche) | Coin(akHautDroit) | Coin(akBasDroit);
constexpr TCoinsArrondis CoinsArrondisTous = CoinsArrondisDefaut | Coin(akHautGauche);
// "Souris"'s middle shade, the default border colour of rounded controls.
constexpr TColor CouleurBordureDefaut = 0xB3B3B3;

// One colour for an enabled control, one for a disabled one; a change repaints the control.
class TQVCouleurActive {
 public:
  explicit TQVCouleurActive(IControleAffichage* AParent = nullptr) : FParent(AParent) {}
  TColor GetCouleurActive() const { return FCouleurActive; }
  TColor GetCouleurInactive() const { return FCouleurInactive; }
  void SetCouleurActive(TColor ACouleur) { SetCouleur(true, ACouleur); }
  void SetCouleurInactive(TColor ACouleur) { SetCouleur(false, ACouleur); }
  TColor GetCouleur(bool AActif) const { return AActif ? FCouleurActive : FCouleurInactive; }
  void SetCouleur(bool AActif, TColor ACouleur);

 private:
  IControleAffichage* FParent;
  TColor FCouleurActive = clNoir;
  TColor FCouleurInactive = CouleurBordureDefaut;
};

// The outline of a rounded rectangle from (Left, Top) to (Right, Bottom), both ends inside:
// every corner rounded by an ellipse 2r + 1 pixels across, then the squares r × r of the corners
// that are not in the set added back (they stop one pixel short of Right and Bottom). A radius
// larger than half the width or height becomes the smaller of the two sides.
struct TRegionArrondie {
  Integer Left = 0, Top = 0, Right = -1, Bottom = -1;
  Integer Rayon = 0;
  TCoinsArrondis Coins = 0;
  Integer DiametreEllipse() const { return 2 * Rayon + 1; }
  bool Vide() const { return Right < Left || Bottom < Top; }
  bool Contient(Integer X, Integer Y) const;
  // The row's pixels inside, [AGauche, ADroite]; false when none.
  bool Ligne(Integer Y, Integer& AGauche, Integer& ADroite) const;
};

struct IArrondissable {
  virtual ~IArrondissable() = default;
  virtual Integer GetRayonCourbure() = 0;
  virtual void SetRayonCourbure(Integer ARayon) = 0;
  virtual bool GetParentRayonCourbure() = 0;
  virtual void SetParentRayonCourbure(bool AValeur) = 0;
  virtual TCoinsArrondis GetCoinsArrondis() = 0;
  virtual void SetCoinsArrondis(TCoinsArrondis ACoins) = 0;
  virtual bool GetParentCoinsArrondis() = 0;
  virtual void SetParentCoinsArrondis(bool AValeur) = 0;
  virtual bool GetBordure() = 0;
  virtual void SetBordure(bool AValeur) = 0;
  virtual Cardinal GetLargeurBordure() = 0;
  virtual void SetLargeurBordure(Cardinal ALargeur) = 0;
  virtual TQVCouleurActive& GetCouleurBordure() = 0;
  virtual bool GetMAJRegion() = 0;
  virtual void SetMAJRegion(bool AValeur) = 0;
};

// The helper: the properties, their inheritance and the region they give.
class TQVCustomArrondi : public IArrondissable {
 public:
  explicit TQVCustomArrondi(IControleAffichage* AParent) : FCouleurBordure(AParent), FParent(AParent) {}
  Integer GetRayonCourbure() override { return FRayonCourbure; }
  void SetRayonCourbure(Integer ARayon) override;
  bool GetParentRayonCourbure() override { return FParentRayonCourbure; }
  void SetParentRayonCourbure(bool AValeur) override;
  TCoinsArrondis GetCoinsArrondis() override { return FCoinsArrondis; }
  void SetCoinsArrondis(TCoinsArrondis ACoins) override;
  bool GetParentCoinsArrondis() override { return FParentCoinsArrondis; }
  void SetParentCoinsArrondis(bool AValeur) override;
  bool GetBordure() override { return FBordure; }
  void SetBordure(bool AValeur) override;
  Cardinal GetLargeurBordure() override { return FLargeurBordure; }
  void SetLargeurBordure(Cardinal ALargeur) override;
  TQVCouleurActive& GetCouleurBordure() override { return FCouleurBordure; }
  bool GetMAJRegion() override { return FMAJRegion; }
  void SetMAJRegion(bool AValeur) override { FMAJRegion = AValeur; }

  // The nearest parent that publishes IArrondissable, passing over those that do not.
  static IArrondissable* ParentArrondi(IControleAffichage* AControl);
  static TRegionArrondie CalculerRegion(Integer ALeft, Integer ATop, Integer ARight, Integer ABottom, TCoinsArrondis ACoins,
                                        Integer ARayon);
  // The border's colour for an enabled or a disabled control.
  TColor CouleurTrait(bool AActif) const { return FCouleurBordure.GetCouleur(AActif); }
  // Whether a border is to be drawn: asked, and at least one pixel wide.
  bool TraitVisible() const { return FBordure && FLargeurBordure != 0; }

 private:
  void Modifie();
  Integer FRayonCourbure = 8;
  TCoinsArrondis FCoinsArrondis = CoinsArrondisDefaut;
  bool FBordure = false;
  Cardinal FLargeurBordure = 2;
  TQVCouleurActive FCouleurBordure;
  bool FParentRayonCourbure = true;
  bool FParentCoinsArrondis = true;
  bool FMAJRegion = true;
  IControleAffichage* FParent;
};

}  // namespace qv
