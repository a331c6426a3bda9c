/*
 * Draws the printing primitives on a borrowed QPainter, translating the canvas's own pen, brush
 * and font into Qt's at the moment of each call. Shapes set the painter's pen and brush and leave
 * them set, while text output saves and restores the painter around itself. Measuring and writing
 * text go through the same font conversion and the same device metrics, so measured sizes match
 * what is drawn. The painter must outlive the canvas, which holds only a reference.
 */
#include "ui/widgets/CanevasQt.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPolygon>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {

QPolygon VersPolygone(const std::vector<TPointImp>& APoints) {
  QPolygon P;
  for (const TPointImp& Point : APoints) P << QPoint(Point.X, Point.Y);
  return P;
}

Qt::PenStyle StyleQt(TStylePinceau AStyle) {
  switch (AStyle) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

}  // namespace

TCanevasQt::TCanevasQt(QPainter& APainter) : FPainter(APainter) {
  FPolice.PixelsParPouce = Resolution().cy;
  FPolice.SetTaille(8);
}

TTailleImp TCanevasQt::Resolution() {
  const QPaintDevice* Peripherique = FPainter.device();
  if (!Peripherique) return TConvertisseurUnitesImp::PixelsPerInchScreen();
  return {Peripherique->logicalDpiX(), Peripherique->logicalDpiY()};
}

QFont TCanevasQt::FontQt(const TPoliceImp& APolice) const {
  QFont F(VersQString(APolice.Nom));
  // The height is at the font's resolution; the device may have another.
  const QPaintDevice* Peripherique = FPainter.device();
  const Integer Dpi = Peripherique ? Peripherique->logicalDpiY() : APolice.PixelsParPouce;
  // The sign of the height is ignored and the division truncates: -11 at 96 per inch on a 600 dpi
  // device gives 11 × 600 / 96 = 68 pixels. Without a device the font's own resolution is used,
  // which leaves the height unchanged.
  const Integer Hauteur = APolice.PixelsParPouce > 0 ? std::abs(APolice.Hauteur) * Dpi / APolice.PixelsParPouce
                                                     : std::abs(APolice.Hauteur);
  // Qt refuses a pixel size of zero or less, which a tiny height scaled down could give.
  F.setPixelSize(std::max(Hauteur, 1));
  F.setBold(APolice.Gras);
  F.setItalic(APolice.Italique);
  F.setUnderline(APolice.Souligne);
  F.setStrikeOut(APolice.Barre);
  if (APolice.Pas == fpFixed) F.setFixedPitch(true);
  return F;
}

// The size is that of the unrotated text; the font's orientation plays no part in it.
TTailleImp TCanevasQt::TailleTexte(const String& ATexte) {
  const QFontMetrics M(FontQt(FPolice), FPainter.device());
  return {Integer(M.horizontalAdvance(VersQString(ATexte))), Integer(M.height())};
}

void TCanevasQt::AppliquerPinceau() {
  QPen Pen(VersQColor(CouleurRGB(FPinceau.Couleur)));
  Pen.setStyle(StyleQt(FPinceau.Style));
  // Width 0 is a cosmetic pen in Qt, one pixel whatever the scale, so the thickness is kept at 1
  // or more.
  Pen.setWidth(std::max(FPinceau.Epaisseur, 1));
  FPainter.setPen(Pen);
}

void TCanevasQt::AppliquerBrosse() {
  if (FBrosse.Style == bsClear)
    FPainter.setBrush(Qt::NoBrush);
  else
    FPainter.setBrush(VersQColor(CouleurRGB(FBrosse.Couleur)));
}

void TCanevasQt::Polyligne(const std::vector<TPointImp>& APoints) {
  AppliquerPinceau();
  FPainter.drawPolyline(VersPolygone(APoints));
}

void TCanevasQt::Polygone(const std::vector<TPointImp>& APoints) {
  AppliquerPinceau();
  AppliquerBrosse();
  FPainter.drawPolygon(VersPolygone(APoints));
}

void TCanevasQt::Ellipse(const TRectImp& R) {
  AppliquerPinceau();
  AppliquerBrosse();
  // Qt's outline reaches one pen width beyond the given size, so a 20 pixel wide rectangle is
  // passed as 19 and a one-pixel pen fills exactly 20.
  FPainter.drawEllipse(QRect(R.Left, R.Top, R.Largeur() - 1, R.Hauteur() - 1));
}

void TCanevasQt::RemplirRect(const TRectImp& R) {
  if (FBrosse.Style == bsClear) return;
  FPainter.fillRect(QRect(R.Left, R.Top, R.Largeur(), R.Hauteur()), VersQColor(CouleurRGB(FBrosse.Couleur)));
}

void TCanevasQt::SortieTexte(Integer X, Integer Y, const String& ATexte) {
  const QFont F = FontQt(FPolice);
  const QFontMetrics M(F, FPainter.device());
  const QString Texte = VersQString(ATexte);
  FPainter.save();
  // The origin moves to the text's top left corner first, so the rotation turns about that point
  // and carries the background along. Orientation is in tenths of a degree: 900 becomes
  // rotate(-90).
  FPainter.translate(X, Y);
  // Counter-clockwise on the page is clockwise for Qt's y axis pointing down.
  if (FPolice.Orientation != 0) FPainter.rotate(-FPolice.Orientation / 10.0);
  if (FBrosse.Style != bsClear)
    FPainter.fillRect(QRect(0, 0, M.horizontalAdvance(Texte), M.height()), VersQColor(CouleurRGB(FBrosse.Couleur)));
  FPainter.setFont(F);
  FPainter.setPen(VersQColor(CouleurRGB(FPolice.Couleur)));
  // drawText takes the baseline, so the ascent is added to make Y the top of the text.
  FPainter.drawText(0, M.ascent(), Texte);
  FPainter.restore();
}

void TCanevasQt::SortieTexteDecoupee(const TRectImp& AClip, Integer X, Integer Y, const String& ATexte) {
  FPainter.save();
  // The clip is set before SortieTexte moves and turns the axes, so it stays in page coordinates;
  // intersecting keeps a clip already in force.
  FPainter.setClipRect(QRect(AClip.Left, AClip.Top, AClip.Largeur(), AClip.Hauteur()), Qt::IntersectClip);
  SortieTexte(X, Y, ATexte);
  FPainter.restore();
}

void TCanevasQt::EtirerImage(const TRectImp& R, const TBitmap32& AImage) {
  if (AImage.Largeur <= 0 || AImage.Hauteur <= 0) return;
  FPainter.drawImage(QRect(R.Left, R.Top, R.Largeur(), R.Hauteur()), VersQImage(AImage));
}

}  // namespace qv
