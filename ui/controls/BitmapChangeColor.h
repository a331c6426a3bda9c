// Recolours a picture: colours of an explicit map go to their targets; the others go through a
// value curve and a saturation curve fitted on the map's pairs, with a single target hue.
#pragma once

#include <map>

#include "ui/controls/Point2D.h"
#include "ui/controls/UtilitairesCouleur.h"

namespace qv {

class TBitmapChangeColor {
 public:
  bool FTransparent = true;
  TypeCouleurRGB FColorTransparent{255, 0, 255, 0};
  bool FIgnoreGris = true;
  bool FChangeSeulementCouleursDuJeuDeCouleur = false;
  double FTeinte = 0;

  TColor GetColorTransparent() const { return TUtilitairesCouleur::SetRGB(FColorTransparent); }
  void SetColorTransparent(TColor ACouleur) { FColorTransparent = TUtilitairesCouleur::GetRGB(ACouleur); }

  // False for an empty picture. The curves are fitted at the first call from the pairs then
  // present; every converted colour joins the map, so later pictures reuse it.
  bool ChangeImage(TBitmap32& ABitmap);
  void Clear();
  // A second pair for a source replaces the first; a black target (the map's default value)
  // removes the source instead.
  void AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest);
  bool ContientCouleur(TColor ACouleur) const { return FAssociationCouleurs.count(ACouleur) != 0; }

 private:
  void ConstruireCourbes();
  bool ConvertirPixel(Cardinal& APixel);

  TDroitesParMorceaux FCourbeValeur;
  TDroitesParMorceaux FCourbeSaturation;
  std::map<TColor, TColor> FAssociationCouleurs;
};

}  // namespace qv
