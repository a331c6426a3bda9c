/*
 * Paints multi-colour gradients and single or wrapped text through a QPainter supplied by the
 * caller. Neither function keeps any state between calls.
 */
#include "ui/widgets/AffichageQt.h"

#include <QFontMetrics>
#include <QLinearGradient>

#include <cmath>

#include "ui/widgets/ConversionsQt.h"

namespace qv {

void DrawGradient(QPainter& ACanvas, const QRect& ARect, const std::vector<TColor>& ACouleurs, bool AHorizontal) {
  if (ACouleurs.empty()) return;
  if (ACouleurs.size() == 1) {
    ACanvas.fillRect(ARect, VersQColor(ACouleurs[0]));
    return;
  }
  const int N = int(ACouleurs.size()) - 1;
  const int Etendue = AHorizontal ? ARect.width() : ARect.height();
  // Neighbouring bands share a rounded vertex, so they neither overlap nor leave a gap: 100 pixels
  // and 4 colours give vertices 0, 33, 67, 100. With more bands than pixels some are empty and are
  // skipped below.
  auto Sommet = [&](int I) { return int(std::nearbyint(double(Etendue) * I / N)); };
  for (int I = 0; I < N; ++I) {
    const int A = Sommet(I), B = Sommet(I + 1);
    if (B <= A) continue;
    const QRect Bande = AHorizontal ? QRect(ARect.left() + A, ARect.top(), B - A, ARect.height())
                                    : QRect(ARect.left(), ARect.top() + A, ARect.width(), B - A);
    QLinearGradient G(AHorizontal ? QPointF(Bande.left(), 0) : QPointF(0, Bande.top()),
                      AHorizontal ? QPointF(Bande.left() + Bande.width(), 0) : QPointF(0, Bande.top() + Bande.height()));
    G.setColorAt(0, VersQColor(ACouleurs[size_t(I)]));
    G.setColorAt(1, VersQColor(ACouleurs[size_t(I) + 1]));
    ACanvas.fillRect(Bande, G);
  }
}

void AfficherChaineDansCanvas(QPainter& ACanvas, QRect ARect, const QString& ATexte, int AFormat) {
  // A 48 pixel text in a 50 pixel rectangle gives 51 < 52 and loses its centring, so its beginning
  // stays visible; at 47 pixels it is still centred.
  if ((AFormat & Qt::AlignHCenter) && ARect.width() + 1 < QFontMetrics(ACanvas.font()).horizontalAdvance(ATexte) + 4) {
    ARect.adjust(3, 0, -3, 0);
    AFormat &= ~Qt::AlignHCenter;
  }
  if (!(AFormat & Qt::TextWordWrap)) AFormat |= Qt::TextSingleLine;
  ACanvas.drawText(ARect, AFormat, ATexte);
}

}  // namespace qv
