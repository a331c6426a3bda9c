// The text routines of the cells, the ghost window and the screens' drawing procedures. Each
// works in the painter's current font (its pen is the font colour) and brush, and puts back the
// background mode it changed. The formats are the platform's DT_ flags; TexteFormatQt is the one
// place that turns them into Qt's alignment and wrap flags. Qt draws an "&" as itself unless
// asked for mnemonics, which these routines never ask.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>

namespace qv {

enum : int {
  DT_LEFT = 0x0, DT_TOP = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
  DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100,
  DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800
};

// Qt's flags of a DT_ format (DT_CALCRECT and DT_NOPREFIX have no flag: measuring is the
// caller's, and no prefix is Qt's way already).
int TexteFormatQt(int AFormat);

// Fills the rectangle with the brush; a non-empty text is drawn word-wrapped and centred in the
// rectangle narrowed to the text's size, with the disabled look (a highlight shadow one pixel
// right and down, then the text in the button shadow) when AActif is false.
void EcrireTexteCentreEnRelief(QPainter& ACanvas, QRect ARect, const QString& ATexte, bool AActif);
// Fills the rectangle, then draws the text in it shrunk by the side margin on each side and the
// top margin at the top.
void EcrireTexteAvecMarges(QPainter& ACanvas, const QRect& ARect, int AMargeHorizontale, int AMargeHaut,
                           const QString& ATexte, int AFormat);
// Draws the text without background: centring is dropped and the rectangle narrowed by 3 on
// each side when the text does not fit (centring kept for word-wrapped text); single line
// unless word-wrap is asked.
void EcrireTexteDansRectangle(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, int AFormat);

}  // namespace qv
