/*
 * Loads the program's pictures by name from the compiled resources and converts them between alpha
 * and a transparent key colour. Loading flattens a picture over magenta, and ImageTransparente
 * turns pixels of that colour transparent again. A name that cannot be loaded yields a small black
 * picture, so callers of ChargerGraphiqueRessource need no null test.
 */
#include "ui/widgets/ImagesProgramme.h"

#include <QFile>

#include <algorithm>

#include "ui/widgets/ConversionsQt.h"

// The resources of the library (images.qrc), linked in wherever the library is, shared or not.
static void InitialiserRessources() { Q_INIT_RESOURCE(images); }

namespace qv {

namespace {
QString Chemin(const String& ANom) {
  // A static local, so the resources are registered once, before the first lookup. Q_INIT_RESOURCE
  // cannot be used inside a namespace, hence the global function.
  static const bool Initialisees = (InitialiserRessources(), true);
  (void)Initialisees;
  return QStringLiteral(":/images/") + VersQString(ANom) + QStringLiteral(".png");
}
}  // namespace

bool ExisteGraphiqueRessource(const String& ANom) { return !ANom.empty() && QFile::exists(Chemin(ANom)); }

QImage ChargerGraphiqueRessource(const String& ANom) {
  QImage Image;
  if (ExisteGraphiqueRessource(ANom) && Image.load(Chemin(ANom), "PNG"))
    return InitTransparentBitmap(Image, clMagenta);
  QImage Vide(2, 2, QImage::Format_RGB32);
  Vide.fill(Qt::black);
  return Vide;
}

QPoint PositionGraphiqueCentre(const QSize& AGraphique, const QRect& ARect) {
  // Clamped at 0, so a picture larger than the rectangle starts at its edge. A 15 wide picture in
  // a 20 wide rectangle is shifted by 5 / 2 = 2.
  const int DX = std::max(0, ARect.width() - AGraphique.width()), DY = std::max(0, ARect.height() - AGraphique.height());
  return {ARect.left() + DX / 2, ARect.top() + DY / 2};
}

void DessinerGraphiqueCentre(const QImage& AGraphique, QPainter& ACanvas, const QRect& ARect) {
  if (AGraphique.isNull()) return;
  ACanvas.drawImage(PositionGraphiqueCentre(AGraphique.size(), ARect), AGraphique);
}

QImage InitTransparentBitmap(const QImage& AImage, TColor ATransparentColor) {
  QImage R(AImage.size(), QImage::Format_RGB32);
  // Filled before drawing, so the colour shows through wherever the picture is transparent.
  R.fill(VersQColor(ATransparentColor));
  QPainter P(&R);
  P.drawImage(0, 0, AImage);
  return R;
}

bool ChargerImageProgramme(const String& ANom, TBitmap32& AImage) {
  // AImage is left untouched when the name is unknown.
  if (!ExisteGraphiqueRessource(ANom)) return false;
  AImage = DepuisQImage(ChargerGraphiqueRessource(ANom));
  return true;
}

QImage ImageTransparente(const QImage& AImage, TColor ATransparentColor) {
  QImage R = AImage.convertToFormat(QImage::Format_ARGB32);
  // Alpha is masked out on both sides, so only red, green and blue are compared. The match is
  // exact: a pixel blended partly with the key colour stays visible.
  const QRgb Transparente = VersQColor(ATransparentColor).rgb() & 0xFFFFFF;
  for (int Y = 0; Y < R.height(); ++Y) {
    auto* Ligne = reinterpret_cast<QRgb*>(R.scanLine(Y));
    for (int X = 0; X < R.width(); ++X)
      if ((Ligne[X] & 0xFFFFFF) == Transparente) Ligne[X] = 0;
  }
  return R;
}

}  // namespace qv
