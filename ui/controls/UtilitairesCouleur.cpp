/*
 * Converts colours between TColor, separate channels, HSL and HSV, and finds a picture's dominant
 * colour. GetRGB and SetRGB handle the channel order of TColor, and the other conversions go
 * through them. Hue is exchanged in degrees and the other components as percentages. The
 * conversions to HSL and HSV round to whole numbers, so a round trip can shift a channel slightly.
 * Nothing is kept between calls.
 */
#include "ui/controls/UtilitairesCouleur.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/base/Exception.h"

namespace qv {

// Pixels is sized from the clamped members, not the arguments, so a negative size gives an empty
// buffer. This relies on Largeur and Hauteur being declared before Pixels.
TBitmap32::TBitmap32(Integer ALargeur, Integer AHauteur, Cardinal APixel)
    : Largeur(std::max(ALargeur, 0)), Hauteur(std::max(AHauteur, 0)),
      Pixels(size_t(Largeur) * size_t(Hauteur), APixel) {}

namespace {
// To the nearest whole number, ties to even (the default rounding mode).
Byte Canal(double AValeur) { return Byte(std::clamp(std::nearbyint(AValeur * 255), 0.0, 255.0)); }

// The hue (0-1) of r, g, b (0-1) with their maximum and spread, as HSL and HSV share it.
float Teinte(float R, float G, float B, float AMax, float ADelta) {
  // Divides by the spread, so callers must leave greys (ADelta 0) out. For pure blue, D(G) and
  // D(R) are both 2/3 and cancel, leaving 2/3, or 240 degrees.
  auto D = [&](float X) { return ((AMax - X) / 6 + ADelta / 2) / ADelta; };
  float H;
  if (R == AMax)
    H = D(B) - D(G);
  else if (G == AMax)
    H = 1.0f / 3 + D(R) - D(B);
  else
    H = 2.0f / 3 + D(G) - D(R);
  // Reds leaning to blue come out negative: 1, 0, 0.5 gives about -0.083, which wraps to 0.917, or
  // 330 degrees.
  if (H < 0) H += 1;
  if (H > 1) H -= 1;
  return H;
}
}  // namespace

TypeCouleurRGB TUtilitairesCouleur::GetRGB(TColor ACouleur) {
  // The braces follow the field order blue, green, red. The fourth byte of the colour is dropped.
  return {Byte(ACouleur >> 16), Byte(ACouleur >> 8), Byte(ACouleur), 0};
}

TColor TUtilitairesCouleur::SetRGB(Byte ARouge, Byte AVert, Byte ABleu) {
  return Cardinal(ABleu) * 65536 + Cardinal(AVert) * 256 + ARouge;
}

TColor TUtilitairesCouleur::SetRGB(const TypeCouleurRGB& ACouleur) {
  return SetRGB(ACouleur.Rouge, ACouleur.Vert, ACouleur.Bleu);
}

TColor TUtilitairesCouleur::HSLtoRGB(double ATeinte, double ASaturation, double ALuminance) {
  const float S = float(ASaturation) / 100, L = float(ALuminance) / 100;
  if (S == 0) return SetRGB(Canal(L), Canal(L), Canal(L));
  const float X2 = L < 0.5f ? L * (1 + S) : (L + S) - L * S;
  const float X1 = 2 * L - X2;
  const float H = float(ATeinte) / 360;
  // Gives one channel from the hue shifted by a third of a turn. For 120, 100, 50, X1 is 0 and X2
  // is 1: green reads T = 1/3 and gets X2, red and blue get 0.
  auto F = [&](float T) {
    if (T < 0) T += 1;
    if (T > 1) T -= 1;
    if (6 * T < 1) return X1 + (X2 - X1) * 6 * T;
    if (2 * T < 1) return X2;
    if (3 * T < 2) return X1 + (X2 - X1) * (2.0f / 3 - T) * 6;
    return X1;
  };
  return SetRGB(Canal(F(H + 1.0f / 3)), Canal(F(H)), Canal(F(H - 1.0f / 3)));
}

void TUtilitairesCouleur::RGBtoHSL(TColor ACouleur, double& ATeinte, double& ASaturation, double& ALuminance) {
  const TypeCouleurRGB C = GetRGB(ACouleur);
  const float R = C.Rouge / 255.0f, G = C.Vert / 255.0f, B = C.Bleu / 255.0f;
  const float Max = std::max({R, G, B}), Min = std::min({R, G, B});
  const float L = (Max + Min) / 2;
  float H = 0, S = 0;
  if (Max != Min) {
    const float D = Max - Min;
    // Neither divisor can be zero here, since Max and Min differ.
    S = L < 0.5f ? D / (Max + Min) : D / (2 - Max - Min);
    H = Teinte(R, G, B, Max, D);
  }
  ATeinte = std::nearbyint(H * 360);
  ASaturation = std::nearbyint(S * 100);
  ALuminance = std::nearbyint(L * 100);
}

void TUtilitairesCouleur::RGBtoHSV(TColor ACouleur, double& ATeinte, double& ASaturation, double& AValue) {
  const TypeCouleurRGB C = GetRGB(ACouleur);
  const float R = C.Rouge / 255.0f, G = C.Vert / 255.0f, B = C.Bleu / 255.0f;
  const float Max = std::max({R, G, B}), Min = std::min({R, G, B});
  float H = 0, S = 0;
  if (Max != Min) {
    S = (Max - Min) / Max;
    H = Teinte(R, G, B, Max, Max - Min);
  }
  ATeinte = std::nearbyint(H * 360);
  ASaturation = std::nearbyint(S * 100);
  AValue = std::nearbyint(Max * 100);
}

TColor TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValue) {
  const double S = ASaturation / 100, V = AValue / 100;
  if (S == 0) return SetRGB(Canal(V), Canal(V), Canal(V));
  const double H = ATeinte / 360 * 6;
  const double I = std::floor(H), F = H - I;
  const double P = V * (1 - S), Q = V * (1 - S * F), T = V * (1 - S * (1 - F));
  double R, G, B;
  switch (Integer(I)) {
    case 0: R = V, G = T, B = P; break;
    case 1: R = Q, G = V, B = P; break;
    case 2: R = P, G = V, B = T; break;
    case 3: R = P, G = Q, B = V; break;
    case 4: R = T, G = P, B = V; break;
    default: R = V, G = P, B = Q; break;
  }
  return SetRGB(Canal(R), Canal(G), Canal(B));
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(const TypeCouleurRGB& ACouleur) {
  return ACouleur.Rouge == ACouleur.Vert && ACouleur.Vert == ACouleur.Bleu;
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(TColor ACouleur) { return EstUnNiveauDeGris(GetRGB(ACouleur)); }

bool TUtilitairesCouleur::CouleursIdentique(const TypeCouleurRGB& A, const TypeCouleurRGB& B) {
  return A.Rouge == B.Rouge && A.Vert == B.Vert && A.Bleu == B.Bleu;
}

TColor TUtilitairesCouleur::CouleurDominante(const TBitmap32& ABitmap) {
  // Without this an empty picture would answer 0, which is also black.
  if (ABitmap.Pixels.empty()) throw ERangeError(u"Image vide");
  std::map<TColor, Cardinal> Comptes;
  TColor Resultat = 0;
  Cardinal Meilleur = 0;
  for (Cardinal P : ABitmap.Pixels) {
    // Going through SetRGB drops the pixel's top byte, so pixels that differ only there are
    // counted together.
    const TColor C = SetRGB(TypeCouleurRGB::DepuisPixel(P));
    const Cardinal N = ++Comptes[C];
    if (N > Meilleur) Meilleur = N, Resultat = C;
  }
  return Resultat;
}

}  // namespace qv
