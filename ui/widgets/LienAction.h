// What a control linked to an action takes from it at each of its changes: its enabled state, its
// visibility and its hint, and its picture as a glyph.
#pragma once

#include <QAction>
#include <QImage>
#include <QWidget>

namespace qv {

// AControle enabled with AAction, hidden with it, and shown again with it when the action hid it
// (within its parent: a control alone is shown by whoever owns it); ACacheParAction remembers
// that the action hid it. The hint follows the action's.
void SuivreEtatAction(QWidget& AControle, const QAction& AAction, bool& ACacheParAction);

// The action's picture drawn over the transparent colour (magenta) at its own size (16 × 16 when
// it gives none); a null image when the action has no picture.
QImage GlypheAction(const QAction& AAction);

}  // namespace qv
