// The one place where the display-free types meet Qt's: pictures, fonts, colours and strings.
//
// A picture (TBitmap32, pixels 0x??RRGGBB row after row) is a QImage of Format_RGB32, whose
// pixels are the same 32-bit numbers; the fourth byte is dropped (Qt reads it as 0xFF). A colour
// (TColor, red in the low byte) becomes an opaque QColor; a system colour (fourth byte set) has
// no Qt form and reads as its three low bytes. A font (TPolice) is a family, a point size and a
// weight; its colour is a palette's text colour, not the font's.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "ui/controls/QVbsSkinData.h"

namespace qv {

QImage VersQImage(const TBitmap32& AImage);
// Converted to Format_RGB32 first when it is another format (transparency is lost).
TBitmap32 DepuisQImage(const QImage& AImage);
QFont VersQFont(const TPolice& APolice);
// The colour is kept from AModele (a font of Qt has none).
TPolice DepuisQFont(const QFont& AFont, const TPolice& AModele = {});
QColor VersQColor(TColor ACouleur);
// The same, a system colour (fourth byte set, index in the low byte) read from the application's
// palette: the window, button, highlight, shadow, light and hint colours; another index as its
// three low bytes.
QColor VersQColorSysteme(TColor ACouleur);
constexpr TColor clWindow = 0x80000005, clWindowText = 0x80000008, clHighlight = 0x8000000D,
                 clHighlightText = 0x8000000E, clBtnFace = 0x8000000F, clBtnShadow = 0x80000010,
                 clGrayText = 0x80000011, clBtnText = 0x80000012, clBtnHighlight = 0x80000014,
                 clInfoText = 0x80000017, clInfoBk = 0x80000018;
constexpr TColor clSilver = 0xC0C0C0, clGray = 0x808080, clYellow = 0x00FFFF, clRed = 0x0000FF,
                 clGreen = 0x008000;
TColor DepuisQColor(const QColor& ACouleur);
inline QString VersQString(const String& ATexte) { return QString::fromStdU16String(ATexte); }
inline String DepuisQString(const QString& ATexte) { return ATexte.toStdU16String(); }

}  // namespace qv
