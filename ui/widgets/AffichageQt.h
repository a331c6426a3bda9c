// The window half of the display helpers: gradients and text output on a Qt canvas. Drawing a
// parent's background under a control has no Qt form to write: a widget that fills nothing shows
// its parent's background already.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>

#include <vector>

#include "ui/controls/UtilitairesCouleur.h"

namespace qv {

// Colours c0 … cn spread over n bands of the rectangle, vertex i at round(W × i / n) (or
// round(H × i / n) vertically), each band a linear gradient from its first colour to its last,
// left to right when horizontal, top to bottom otherwise.
void DrawGradient(QPainter& ACanvas, const QRect& ARect, const std::vector<TColor>& ACouleurs, bool AHorizontal);
// The text without background; horizontal centring is dropped, the rectangle narrowed by 3 on
// each side, when the text is wider than the rectangle + 1 - 4; single line unless word-wrap is
// asked, an "&" shown as such.
void AfficherChaineDansCanvas(QPainter& ACanvas, QRect ARect, const QString& ATexte, int AFormat);

}  // namespace qv
