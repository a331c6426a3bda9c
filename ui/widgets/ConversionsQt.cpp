/*
 * Converts pictures, fonts and colours between the program's types and Qt's, one function for each
 * direction. Picture pixels hold red in the high colour byte and TColor holds it in the low one,
 * so the two must not be interchanged.
 */
#include "ui/widgets/ConversionsQt.h"

#include <QApplication>
#include <QPalette>

#include <cstring>

namespace qv {

QImage VersQImage(const TBitmap32& AImage) {
  if (AImage.Largeur <= 0 || AImage.Hauteur <= 0) return {};
  QImage Image(AImage.Largeur, AImage.Hauteur, QImage::Format_RGB32);
  for (Integer Y = 0; Y < AImage.Hauteur; ++Y) {
    auto* Ligne = reinterpret_cast<QRgb*>(Image.scanLine(Y));
    const Cardinal* Source = AImage.Pixels.data() + size_t(Y) * size_t(AImage.Largeur);
    // The fourth byte is forced to opaque here and cleared by DepuisQImage: 0x12345678 becomes
    // 0xFF345678, then returns as 0x00345678.
    for (Integer X = 0; X < AImage.Largeur; ++X) Ligne[X] = 0xFF000000u | (Source[X] & 0xFFFFFFu);
  }
  return Image;
}

TBitmap32 DepuisQImage(const QImage& AImage) {
  if (AImage.isNull()) return {};
  const QImage Image = AImage.format() == QImage::Format_RGB32 ? AImage : AImage.convertToFormat(QImage::Format_RGB32);
  TBitmap32 R(Image.width(), Image.height());
  for (Integer Y = 0; Y < R.Hauteur; ++Y) {
    const auto* Ligne = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
    for (Integer X = 0; X < R.Largeur; ++X) R.Pixel(X, Y) = Cardinal(Ligne[X]) & 0xFFFFFFu;
  }
  return R;
}

QFont VersQFont(const TPolice& APolice) {
  QFont F(VersQString(APolice.Nom));
  F.setPointSize(APolice.Taille > 0 ? APolice.Taille : 8);
  F.setBold(APolice.Gras);
  return F;
}

TPolice DepuisQFont(const QFont& AFont, const TPolice& AModele) {
  TPolice P = AModele;
  P.Nom = DepuisQString(AFont.family());
  // Qt answers -1 for a font sized in pixels; the model's size is then kept.
  P.Taille = AFont.pointSize() > 0 ? AFont.pointSize() : AModele.Taille;
  P.Gras = AFont.bold();
  return P;
}

QColor VersQColor(TColor ACouleur) {
  // Red is the low byte: 0x00FFFF gives red 255, green 255, blue 0, which is yellow.
  return QColor(int(ACouleur & 0xFF), int((ACouleur >> 8) & 0xFF), int((ACouleur >> 16) & 0xFF));
}

QColor VersQColorSysteme(TColor ACouleur) {
  // A zero fourth byte means a plain colour. Otherwise the low byte is the index: 0x8000000F gives
  // 15, the palette's button colour. The palette is read at each call, so a theme change is
  // followed.
  if ((ACouleur >> 24) == 0) return VersQColor(ACouleur);
  const QPalette P = QApplication::palette();
  switch (ACouleur & 0xFF) {
    case 5: return P.color(QPalette::Base);
    case 8: return P.color(QPalette::Text);
    case 13: return P.color(QPalette::Highlight);
    case 14: return P.color(QPalette::HighlightedText);
    case 15: return P.color(QPalette::Button);
    case 16: return P.color(QPalette::Mid);
    case 17: return P.color(QPalette::Disabled, QPalette::Text);
    case 18: return P.color(QPalette::ButtonText);
    case 20: return P.color(QPalette::Light);
    case 23: return P.color(QPalette::ToolTipText);
    case 24: return P.color(QPalette::ToolTipBase);
    default: return VersQColor(ACouleur & 0xFFFFFF);
  }
}

// The inverse of VersQColor, with opacity dropped: red 1, green 2, blue 3 give 0x030201.
TColor DepuisQColor(const QColor& ACouleur) {
  return TColor(ACouleur.red()) | (TColor(ACouleur.green()) << 8) | (TColor(ACouleur.blue()) << 16);
}

}  // namespace qv
