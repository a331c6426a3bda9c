/*
 * Draws dash-dot outlines, segments and labels over a report canvas to show its zones. Frames and
 * segments go through a pen guard, labels through a font guard and a brush copied by hand, so
 * later drawing finds the canvas settings as they were.
 */
#include "print/ImpressionDebug.h"

#include <algorithm>
#include <cstdlib>

#include "print/ImpressionOptions.h"

namespace qv {

namespace {

// The pen put back when it goes out of scope.
class TPinceauSauvegarde {
 public:
  // Copies the pen's values and keeps a reference to the canvas, which must outlive this object.
  explicit TPinceauSauvegarde(ICanevasImpression& ACanvas) : FCanvas(ACanvas), FPinceau(ACanvas.Pinceau()) {}
  ~TPinceauSauvegarde() { FCanvas.Pinceau() = FPinceau; }
  TPinceauSauvegarde(const TPinceauSauvegarde&) = delete;
  TPinceauSauvegarde& operator=(const TPinceauSauvegarde&) = delete;

 private:
  ICanevasImpression& FCanvas;
  TPinceauImp FPinceau;
};

}  // namespace

void TTraceDebug::TracerRectangle(ICanevasImpression& ACanvas, Integer ALeft, Integer ATop, Integer ARight,
                                  Integer ABottom, TColor AColor) {
  TPinceauSauvegarde Sauvegarde(ACanvas);
  ACanvas.Pinceau().Style = psDashDot;
  ACanvas.Pinceau().Couleur = AColor;
  // The first corner is repeated as a fifth point to close the outline.
  ACanvas.Polyligne({{ALeft, ATop}, {ARight, ATop}, {ARight, ABottom}, {ALeft, ABottom}, {ALeft, ATop}});
}

void TTraceDebug::TraceZone(ICanevasImpression& ACanvas, const TRectImp& ARect, TColor AColor, const String& ATexte) {
  TracerRectangle(ACanvas, ARect.Left, ARect.Top, ARect.Right, ARect.Bottom, AColor);
  if (!ATexte.empty()) TraceTexte(ACanvas, ARect, AColor, ATexte);
}

void TTraceDebug::TraceTexte(ICanevasImpression& ACanvas, const TRectImp& ARect, TColor AColor, const String& ATexte) {
  TFontSauvegarde Sauvegarde(&ACanvas.Police());
  TPoliceImp& Police = ACanvas.Police();
  Police.Couleur = AColor;
  Police.Hauteur = -ConvertisseurImpression().PicasEnPixelsY(60);
  const TBrosseImp Brosse = ACanvas.Brosse();
  // A clear brush leaves the drawing under the label visible; no guard covers the brush, hence the
  // copy put back below.
  ACanvas.Brosse().Style = bsClear;
  TDessinImp::EcrireTexteAjuste(ACanvas, ARect, ATexte, 5, 2, 2, true, u".");
  ACanvas.Brosse() = Brosse;
}

void TTraceDebug::TraceTrait(ICanevasImpression& ACanvas, Integer AX1, Integer AY1, Integer AX2, Integer AY2,
                             TColor AColor, const String& ATexte, bool ATexteDessous) {
  {
    TPinceauSauvegarde Sauvegarde(ACanvas);
    ACanvas.Pinceau().Style = psDashDot;
    ACanvas.Pinceau().Couleur = AColor;
    ACanvas.Polyligne({{AX1, AY1}, {AX2, AY2}});
  }
  if (ATexte.empty()) return;
  // Measured with the font in force here, before TraceTexte sets its own.
  const Integer Hauteur = ACanvas.HauteurTexte(ATexte);
  const Integer Haut = std::min(AY1, AY2), Bas = std::max(AY1, AY2);
  TRectImp Bande{std::min(AX1, AX2), ATexteDessous ? Bas : Haut - Hauteur, std::max(AX1, AX2),
                 ATexteDessous ? Bas + Hauteur : Haut};
  // A vertical segment gives a band of no width, so the text's width is used: at x = 200 with a
  // text of 80, the band runs from 200 to 280.
  if (Bande.Right <= Bande.Left) Bande.Right = Bande.Left + ACanvas.LargeurTexte(ATexte);
  TraceTexte(ACanvas, Bande, AColor, ATexte);
}

}  // namespace qv
