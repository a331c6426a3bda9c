/*
 * Recolours a picture in place, pixel by pixel. ChangeImage fits the two curves if they have no
 * points, then ConvertirPixel looks each colour up in the map and falls back on the curves.
 * Computed colours are stored in the map, which thus serves both as the user's pairs and as a
 * cache.
 */
#include "ui/controls/BitmapChangeColor.h"

namespace qv {

void TBitmapChangeColor::Clear() {
  FAssociationCouleurs.clear();
  FCourbeValeur.Clear();
  FCourbeSaturation.Clear();
}

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest) {
  if (AColorDest == 0)
    FAssociationCouleurs.erase(AColorSrc);
  else
    FAssociationCouleurs[AColorSrc] = AColorDest;
}

void TBitmapChangeColor::ConstruireCourbes() {
  for (const auto& [Source, Cible] : FAssociationCouleurs) {
    double Hs, Ss, Vs, Ht, St, Vt;
    TUtilitairesCouleur::RGBtoHSV(Source, Hs, Ss, Vs);
    TUtilitairesCouleur::RGBtoHSV(Cible, Ht, St, Vt);
    FCourbeValeur.AjoutePoint(Vs, Vt);
    FCourbeSaturation.AjoutePoint(Ss, St);
    // Zero means no hue chosen yet: a hue set beforehand is kept, otherwise the first pair in map
    // order with a non-zero target hue decides.
    if (FTeinte == 0) FTeinte = Ht;
  }
  // These end points anchor both curves, and are their only points when the map is empty.
  for (TDroitesParMorceaux* Courbe : {&FCourbeValeur, &FCourbeSaturation}) {
    Courbe->AjoutePoint(0, 0);
    Courbe->AjoutePoint(100, 100);
  }
}

bool TBitmapChangeColor::ConvertirPixel(Cardinal& APixel) {
  const TypeCouleurRGB P = TypeCouleurRGB::DepuisPixel(APixel);
  if (FTransparent && TUtilitairesCouleur::CouleursIdentique(P, FColorTransparent)) return true;
  // Tested before the map's target is applied, so a grey pixel stays as it is even when its colour
  // has a pair.
  if (FIgnoreGris && TUtilitairesCouleur::EstUnNiveauDeGris(P)) return true;
  const TColor C = TUtilitairesCouleur::SetRGB(P);
  const auto Trouve = FAssociationCouleurs.find(C);
  if (FChangeSeulementCouleursDuJeuDeCouleur && Trouve == FAssociationCouleurs.end()) return true;
  // White and black are kept too, whether or not they are in the map.
  if (C == clBlanc || C == clNoir) return true;
  TColor Nouvelle;
  if (Trouve != FAssociationCouleurs.end()) {
    Nouvelle = Trouve->second;
  } else {
    double H, S, V, S2, V2;
    TUtilitairesCouleur::RGBtoHSV(C, H, S, V);
    // A colour for which either curve gives no value is left unchanged.
    if (!FCourbeValeur.CalculeYFromX(V, V2) || !FCourbeSaturation.CalculeYFromX(S, S2)) return true;
    Nouvelle = TUtilitairesCouleur::HSVtoRGB(FTeinte, S2, V2);
    // The next pixel of this colour takes the map's target directly. A black result is not stored,
    // so it is computed again each time.
    AjouterCouleursEnCorrespondance(C, Nouvelle);
  }
  APixel = TUtilitairesCouleur::GetRGB(Nouvelle).Pixel();
  return true;
}

bool TBitmapChangeColor::ChangeImage(TBitmap32& ABitmap) {
  // A 4 by 3 picture must hold exactly 12 pixels; widening before the product avoids an Integer
  // overflow.
  if (ABitmap.Largeur <= 0 || ABitmap.Hauteur <= 0 ||
      ABitmap.Pixels.size() != size_t(ABitmap.Largeur) * size_t(ABitmap.Hauteur))
    return false;
  // Pairs added after the fitting act through the map alone until Clear empties the curves.
  if (FCourbeValeur.NombrePoints() == 0) ConstruireCourbes();
  for (Cardinal& Pixel : ABitmap.Pixels)
    if (!ConvertirPixel(Pixel)) return false;
  return true;
}

}  // namespace qv
