// Colours and the in-memory pictures that the skin recolours.
//
// A colour (TColor) is the platform's 32-bit value: red in the low byte, then green, then blue;
// a non-zero fourth byte selects a system colour. A picture (TBitmap32) is a buffer of 32-bit
// pixels in memory order, row after row from the first row of the buffer; a pixel read as a
// 32-bit number is 0x??RRGGBB (TypeCouleurRGB: blue, green, red, reserved bytes in memory).
#pragma once

#include <vector>

#include "core/base/Types.h"

namespace qv {

using TColor = Cardinal;

struct TypeCouleurRGB {
  Byte Bleu = 0, Vert = 0, Rouge = 0, Reserved = 0;
  Cardinal Pixel() const { return (Cardinal(Rouge) << 16) | (Cardinal(Vert) << 8) | Bleu; }
  static TypeCouleurRGB DepuisPixel(Cardinal APixel) {
    return {Byte(APixel), Byte(APixel >> 8), Byte(APixel >> 16), Byte(APixel >> 24)};
  }
};

struct TBitmap32 {
  Integer Largeur = 0;
  Integer Hauteur = 0;
  std::vector<Cardinal> Pixels;  // Largeur × Hauteur, 0x??RRGGBB each
  TBitmap32() = default;
  TBitmap32(Integer ALargeur, Integer AHauteur, Cardinal APixel = 0);
  Cardinal& Pixel(Integer X, Integer Y) { return Pixels[size_t(Y) * size_t(Largeur) + size_t(X)]; }
  friend bool operator==(const TBitmap32&, const TBitmap32&) = default;
};

constexpr TColor clBlanc = 0xFFFFFF, clNoir = 0, clMagenta = 0xFF00FF;
// No colour (a disabled panel keeps its own, an ellipse is not filled).
constexpr TColor clNone = 0x1FFFFFFF;

class TUtilitairesCouleur {
 public:
  static TypeCouleurRGB GetRGB(TColor ACouleur);
  static TColor SetRGB(Byte ARouge, Byte AVert, Byte ABleu);
  static TColor SetRGB(const TypeCouleurRGB& ACouleur);
  static TColor HSLtoRGB(double ATeinte, double ASaturation, double ALuminance);
  static void RGBtoHSL(TColor ACouleur, double& ATeinte, double& ASaturation, double& ALuminance);
  static void RGBtoHSV(TColor ACouleur, double& ATeinte, double& ASaturation, double& AValue);
  static TColor HSVtoRGB(double ATeinte, double ASaturation, double AValue);
  static bool EstUnNiveauDeGris(const TypeCouleurRGB& ACouleur);
  static bool EstUnNiveauDeGris(TColor ACouleur);
  static bool CouleursIdentique(const TypeCouleurRGB& A, const TypeCouleurRGB& B);
  // The most frequent pixel colour, the first to reach the best count winning ties; raises
  // ERangeError for an empty picture.
  static TColor CouleurDominante(const TBitmap32& ABitmap);
};

}  // namespace qv
