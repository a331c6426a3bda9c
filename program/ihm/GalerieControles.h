// The gallery's pages of the list grid, the menus and the skinned controls (written through the
// gallery's writer: a name and a picture).
#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace qv {

class TQVbsSkinData;
using TEcrireImage = std::function<void(const QString& ANom, const QImage& AImage)>;

// A grid with fixed columns, a creation row, a selection and a title hint.
void PageListe(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin);
// A context menu with titles, checks, separators and a disabled item; a menu bar.
void PageMenus(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin);
// The push button in its states, a bar, gauges and a slider; then the input controls' page.
void PageControlesSkin(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin);
// Speed buttons, the number panel, a combo with its list, the edits, the date edit's calendar,
// both group boxes, the page control and the file dialogs with their panels.
void PageSaisies(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin);

}  // namespace qv
