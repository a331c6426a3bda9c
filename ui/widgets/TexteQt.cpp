/*
 * Draws text through a QPainter, either in a fixed centred layout or under a DT_ format.
 * EcrireTexteAvecMarges fills and insets, then hands over to EcrireTexteDansRectangle, which
 * converts the format with TexteFormatQt and draws wrapped text itself or passes the rest to
 * AfficherChaineDansCanvas. A scope guard keeps the background mode transparent while text is
 * drawn, so no box is painted behind the letters.
 */
#include "ui/widgets/TexteQt.h"

#include <QFontMetrics>

#include "ui/widgets/AffichageQt.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {
// Puts the painter's background mode back when the scope ends.
class TModeFondGarde {
 public:
  explicit TModeFondGarde(QPainter& ACanvas) : FCanvas(ACanvas), FMode(ACanvas.backgroundMode()) {
    ACanvas.setBackgroundMode(Qt::TransparentMode);
  }
  ~TModeFondGarde() { FCanvas.setBackgroundMode(FMode); }
  TModeFondGarde(const TModeFondGarde&) = delete;
  TModeFondGarde& operator=(const TModeFondGarde&) = delete;

 private:
  QPainter& FCanvas;
  Qt::BGMode FMode;
};
}  // namespace

int TexteFormatQt(int AFormat) {
  int R = 0;
  // DT_LEFT and DT_TOP are 0 and cannot be tested, so they are the fall-through cases; centring
  // wins over right or bottom. For example 0x25 gives AlignHCenter, AlignVCenter and
  // TextSingleLine.
  if (AFormat & DT_CENTER)
    R |= Qt::AlignHCenter;
  else if (AFormat & DT_RIGHT)
    R |= Qt::AlignRight;
  else
    R |= Qt::AlignLeft;
  if (AFormat & DT_VCENTER)
    R |= Qt::AlignVCenter;
  else if (AFormat & DT_BOTTOM)
    R |= Qt::AlignBottom;
  else
    R |= Qt::AlignTop;
  if (AFormat & DT_WORDBREAK) R |= Qt::TextWordWrap;
  if (AFormat & DT_SINGLELINE) R |= Qt::TextSingleLine;
  if (AFormat & DT_EXPANDTABS) R |= Qt::TextExpandTabs;
  if (AFormat & DT_NOCLIP) R |= Qt::TextDontClip;
  return R;
}

void EcrireTexteCentreEnRelief(QPainter& ACanvas, QRect ARect, const QString& ATexte, bool AActif) {
  ACanvas.fillRect(ARect, ACanvas.brush());
  if (ATexte.isEmpty()) return;
  const int Format = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
  // The width limit makes the measure wrap as the drawing will; the height of 1 << 20 leaves the
  // number of lines free.
  const QRect Mesure = QFontMetrics(ACanvas.font()).boundingRect(QRect(0, 0, ARect.width(), 1 << 20), Format, ATexte);
  const int EcartH = ARect.width() - Mesure.width() - 4;
  const int EcartV = ARect.height() - Mesure.height();
  if (EcartH > 0) {
    // With a width of 100 and a text of 60, EcartH is 36: each side loses 17 when active and 18
    // when disabled, which still leaves at least the 4 spare pixels.
    const int D = AActif ? (EcartH - 1) / 2 : EcartH / 2;
    ARect.adjust(D, 0, -D, 0);
  }
  if (EcartV > 0) {
    const int D = AActif ? (EcartV - 1) / 2 : EcartV / 2;
    ARect.adjust(0, D, 0, -D);
  }
  TModeFondGarde Garde(ACanvas);
  if (!AActif) {
    ACanvas.setPen(VersQColorSysteme(clBtnHighlight));
    ACanvas.drawText(ARect.translated(1, 1), Format, ATexte);
    ACanvas.setPen(VersQColorSysteme(clBtnShadow));
  }
  ACanvas.drawText(ARect, Format, ATexte);
}

void EcrireTexteAvecMarges(QPainter& ACanvas, const QRect& ARect, int AMargeHorizontale, int AMargeHaut,
                           const QString& ATexte, int AFormat) {
  ACanvas.fillRect(ARect, ACanvas.brush());
  EcrireTexteDansRectangle(ACanvas, ARect.adjusted(AMargeHorizontale, AMargeHaut, -AMargeHorizontale, 0), ATexte, AFormat);
}

void EcrireTexteDansRectangle(QPainter& ACanvas, const QRect& ARect, const QString& ATexte, int AFormat) {
  TModeFondGarde Garde(ACanvas);
  QRect R = ARect;
  int Format = TexteFormatQt(AFormat);
  // The whole text is measured as one line: at width 100 an advance of 98 narrows the rectangle to
  // 94 (101 < 102), while 97 leaves it alone.
  if (AFormat & DT_WORDBREAK) {
    // Word-wrapped text keeps its centring; the narrowing applies all the same.
    if ((Format & Qt::AlignHCenter) && R.width() + 1 < QFontMetrics(ACanvas.font()).horizontalAdvance(ATexte) + 4)
      R.adjust(3, 0, -3, 0);
    ACanvas.drawText(R, Format, ATexte);
    return;
  }
  AfficherChaineDansCanvas(ACanvas, R, ATexte, Format);
}

}  // namespace qv
