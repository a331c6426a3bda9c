// The program's pictures: PNG files of the program's own drawings (ui/widgets/images/, drawn in
// the shades of "Olive" with magenta as transparent colour by scripts/dessiner-images.py),
// compiled in by Qt's resource compiler and looked up by name.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "ui/controls/UtilitairesCouleur.h"

namespace qv {

// The picture of that name, in Format_RGB32; never fails: a missing or unreadable one gives the
// empty 2 × 2 picture.
QImage ChargerGraphiqueRessource(const String& ANom);
// Whether the program holds a picture of that name.
bool ExisteGraphiqueRessource(const String& ANom);
// Where a picture of that size is drawn centred in the rectangle: a picture at least as large
// as the rectangle in one direction starts at its edge there (neither clipped nor scaled).
QPoint PositionGraphiqueCentre(const QSize& AGraphique, const QRect& ARect);
void DessinerGraphiqueCentre(const QImage& AGraphique, QPainter& ACanvas, const QRect& ARect);
// A picture with an alpha channel flattened over the transparent colour (Format_RGB32).
QImage InitTransparentBitmap(const QImage& AImage, TColor ATransparentColor);
// The reverse: the pixels of the transparent colour made transparent (Format_ARGB32), for a
// picture drawn over what is under it.
QImage ImageTransparente(const QImage& AImage, TColor ATransparentColor = clMagenta);
// The loader of the skin manager (TChargeurImage): the picture of that name as a TBitmap32;
// false when the program has none.
bool ChargerImageProgramme(const String& ANom, TBitmap32& AImage);

}  // namespace qv
