/*
 * Sizes, places, shapes and draws a balloon hint. CalcHintRect measures the text and stores the
 * corner radius, ActivateHintData moves the rectangle beside the control and stores the tail
 * position, and paintEvent builds the window's mask from both. The measuring call therefore has to
 * come first for each text. Once shown, the window watches the application's events and hides
 * itself on input.
 */
#include "ui/widgets/QVHint.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace qv {

TQVHintBulle::TQVHintBulle(QWidget* AOwner) : QWidget(AOwner, Qt::ToolTip | Qt::FramelessWindowHint) {
  // The window in use keeps its activation and keyboard focus when the hint appears.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Installed on the application, the filter sees input meant for other widgets too.
  qApp->installEventFilter(this);
}

TQVHintBulle::~TQVHintBulle() { qApp->removeEventFilter(this); }

QSize TQVHintBulle::TailleBulle(const QSize& ATexte, int& ARayon) {
  // Low text gets a smaller radius: 40 × 12 gives min(20, 6, 8) = 6 and a balloon of 62 × 22. The
  // 10 added each way is the tail's room.
  ARayon = std::min({ATexte.width() / 2, ATexte.height() / 2, 8});
  return {ATexte.width() + 2 * ARayon + 10, ATexte.height() + 10};
}

QRect TQVHintBulle::CalcHintRect(int, const QString& ATexte) {
  const QFontMetrics M(font());
  // The platform's hint rectangle: the wrapped text, a little wider and higher.
  QRect R = M.boundingRect(QRect(0, 0, 200, 100000), Qt::TextWordWrap, ATexte);
  R = QRect(0, 0, R.width() + 6, R.height() + 2);
  return QRect(QPoint(0, 0), TailleBulle(R.size(), FRayon));
}

QRect TQVHintBulle::Placer(QRect ARect, const QPoint& AP1, const QPoint& AP2, const QRect& AMoniteur, int& AQueue) {
  const int W = ARect.width(), H = ARect.height();
  // Rectangles here run from their left/top to their right/bottom edges, exclusive.
  auto Droite = [&] { return ARect.left() + W; };
  auto Bas = [&] { return ARect.top() + H; };
  // A hint lying wholly below the control is pulled up to touch its bottom edge, and one wholly
  // above is lowered to touch its top.
  if (AP2.y() < ARect.top())
    ARect.moveTop(AP2.y());
  else if (Bas() < AP1.y())
    ARect.moveTop(AP1.y() - H);
  // The bottom and right limits are applied before the left and top ones, so a hint larger than
  // the monitor keeps its top left corner visible.
  if (Bas() > AMoniteur.top() + AMoniteur.height()) ARect.moveTop(AMoniteur.top() + AMoniteur.height() - H);
  if (Droite() > AMoniteur.left() + AMoniteur.width()) ARect.moveLeft(AMoniteur.left() + AMoniteur.width() - W);
  if (ARect.left() < AMoniteur.left()) ARect.moveLeft(AMoniteur.left());
  if (ARect.top() < AMoniteur.top()) ARect.moveTop(AMoniteur.top());
  bool Gauche = true, Haut = true;
  // A hint reaching past the control on both sides is moved until its right edge is at the
  // control's middle. With a control from 100 to 120 and a hint 66 wide at 90, the left becomes
  // 110 - 66 = 44 and the tail goes to the right.
  if (ARect.left() < AP1.x() && AP2.x() < Droite()) {
    ARect.moveLeft((AP1.x() + AP2.x()) / 2 - W);
    Gauche = false;
  }
  // A hint that begins above the control's top points downwards. If it also reaches below the
  // control, its bottom edge goes to the control's middle.
  if (ARect.top() < AP1.y()) {
    if (AP2.y() < Bas()) ARect.moveTop((AP1.y() + AP2.y()) / 2 - H);
    Haut = false;
  }
  AQueue = Haut ? (Gauche ? 0 : 1) : (Gauche ? 2 : 3);
  return ARect;
}

// The rounded body leaves 10 pixels free on the two sides next to the tail, and the triangle's tip
// fills the window's corner. For tail 0 at 62 × 22 and radius 6 the triangle is (10, 16), (0, 0),
// (16, 10).
QRegion TQVHintBulle::RegionBulle(int W, int H, int AQueue, int R) {
  QRectF Rect;
  QPolygonF Triangle;
  switch (AQueue) {
    case 0:
      Rect = QRectF(QPointF(10, 10), QPointF(W + 1, H + 1));
      Triangle << QPointF(10, R + 10) << QPointF(0, 0) << QPointF(R + 10, 10);
      break;
    case 1:
      Rect = QRectF(QPointF(0, 10), QPointF(W - 9, H + 1));
      Triangle << QPointF(W - R - 10, 10) << QPointF(W, 0) << QPointF(W - 10, R + 10);
      break;
    case 2:
      Rect = QRectF(QPointF(10, 0), QPointF(W + 1, H - 9));
      Triangle << QPointF(10, H - R - 10) << QPointF(0, H) << QPointF(R + 10, H - 10);
      break;
    default:
      Rect = QRectF(QPointF(0, 0), QPointF(W - 9, H - 9));
      Triangle << QPointF(W - 10, H - R - 10) << QPointF(W, H) << QPointF(W - R - 10, H - 10);
      break;
  }
  QPainterPath Chemin;
  Chemin.addRoundedRect(Rect, R, R);
  QPainterPath Pointe;
  Pointe.addPolygon(Triangle);
  Pointe.closeSubpath();
  // Joining the two paths first gives one outline, and the intersection trims the body's extra
  // pixel at the far edges.
  return QRegion(Chemin.united(Pointe).toFillPolygon().toPolygon()) & QRegion(0, 0, W, H);
}

void TQVHintBulle::ActivateHintData(QRect ARect, const QString& ATexte, const TQVHintData& AData) {
  FTexte = ATexte;
  FAvecProprietes = AData.Proprietes != nullptr;
  // Copied, so the caller's record need not outlive this call.
  if (AData.Proprietes) FProprietes = *AData.Proprietes;
  if (QWidget* C = AData.HintControl) {
    const QPoint P1 = C->mapToGlobal(QPoint(0, 0)), P2 = C->mapToGlobal(QPoint(C->width(), C->height()));
    QScreen* Ecran = QGuiApplication::screenAt(ARect.topLeft());
    if (!Ecran) Ecran = QGuiApplication::primaryScreen();
    // The tail is chosen only for a hint with a control; otherwise FQueue and the given rectangle
    // stay as they are. With no screen at all, a huge rectangle stands for the monitor.
    ARect = Placer(ARect, P1, P2, Ecran ? Ecran->geometry() : QRect(0, 0, 100000, 100000), FQueue);
  }
  setGeometry(ARect);
  FRegionAFaire = true;
  show();
  update();
}

void TQVHintBulle::paintEvent(QPaintEvent*) {
  if (FRegionAFaire) {
    // Done once per activation, from the size the window really has.
    setMask(RegionBulle(width(), height(), FQueue, FRayon));
    FRegionAFaire = false;
  }
  QPainter P(this);
  P.fillRect(rect(), palette().color(QPalette::ToolTipBase));
  const QRegion Region = RegionBulle(width(), height(), FQueue, FRayon);
  // A pixel stays inside only if its four neighbours belong to the region too; the difference is a
  // black edge one pixel wide.
  const QRegion Interieur = Region & Region.translated(1, 0) & Region.translated(-1, 0) & Region.translated(0, 1) &
                            Region.translated(0, -1);
  for (const QRect& R : Region - Interieur) P.fillRect(R, Qt::black);
  QRect Texte = rect();
  if (FQueue == 0 || FQueue == 2) Texte.setLeft(Texte.left() + 10); else Texte.setRight(Texte.right() - 10);
  if (FQueue <= 1) Texte.setTop(Texte.top() + 10); else Texte.setBottom(Texte.bottom() - 10);
  // After the tail's 10 pixels, a balloon 62 wide with radius 6 has 62 - 10 - 12 = 40 left, the
  // width it was sized for.
  Texte.adjust(FRayon, 1, -FRayon, -1);
  P.setPen(palette().color(QPalette::ToolTipText));
  P.drawText(Texte, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, FTexte);
}

bool TQVHintBulle::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (isVisible()) {
    switch (AEvent->type()) {
      case QEvent::KeyPress:
        // Without a record of properties, any key hides the hint.
        if (!FAvecProprietes || FProprietes.SensibleClavier) hide();
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ApplicationDeactivate:
        hide();
        break;
      default:
        break;
    }
  }
  // The hint only observes: the key or click still goes on to its target.
  return QWidget::eventFilter(AObjet, AEvent);
}

}  // namespace qv
