/*
 * Carries an action's enabled state, visibility, hint and picture over to a linked control, using
 * a flag kept by the caller to tell a hide made here from one made elsewhere.
 */
#include "ui/widgets/LienAction.h"

#include <QPainter>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

void SuivreEtatAction(QWidget& AControle, const QAction& AAction, bool& ACacheParAction) {
  AControle.setEnabled(AAction.isEnabled());
  if (!AAction.isVisible() && !ACacheParAction) {
    ACacheParAction = true;
    AControle.hide();
  } else if (AAction.isVisible() && ACacheParAction) {
    ACacheParAction = false;
    if (AControle.parentWidget()) AControle.show();
  }
  AControle.setToolTip(AAction.toolTip());
}

QImage GlypheAction(const QAction& AAction) {
  if (AAction.icon().isNull()) return QImage();
  const QList<QSize> Tailles = AAction.icon().availableSizes();
  QImage Glyphe(Tailles.isEmpty() ? QSize(16, 16) : Tailles.first(), QImage::Format_RGB32);
  // The image has no alpha channel, so magenta remains wherever the icon is transparent.
  Glyphe.fill(VersQColor(clMagenta));
  QPainter P(&Glyphe);
  AAction.icon().paint(&P, Glyphe.rect());
  P.end();
  return Glyphe;
}

}  // namespace qv
