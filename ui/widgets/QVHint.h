// The own hint windows: a hint that may ignore the keyboard, and the balloon with a pointed tail
// aimed at its control that the title panels show for their tool buttons. Qt shows a hint
// window without the system's animation already: nothing is switched off around it.
#pragma once

#include <QObject>
#include <QRegion>
#include <QWidget>

#include "core/base/Types.h"

namespace qv {

struct TQVHintProprietes {
  // Whether a key press hides the hint (a mouse click always does).
  bool SensibleClavier = true;
};

struct TQVHintData {
  const TQVHintProprietes* Proprietes = nullptr;
  QWidget* HintControl = nullptr;
};

// Tail positions: 0 top left (the balloon below the point, extending to the right), 1 top
// right, 2 bottom left, 3 bottom right.
class TQVHintBulle : public QWidget {
 public:
  explicit TQVHintBulle(QWidget* AOwner = nullptr);
  ~TQVHintBulle() override;
  // The text's rectangle as the platform computes it (at most 200 pixels wide whatever is
  // asked), grown for the balloon.
  QRect CalcHintRect(int ALargeurMax, const QString& ATexte);
  // The balloon's size for a text rectangle of that size: R = min(width / 2, height / 2, 8),
  // 2R + 10 wider and 10 higher.
  static QSize TailleBulle(const QSize& ATexte, int& ARayon);
  // The rectangle placed about the control's client area (P1 top left, P2 bottom right, on the
  // screen), kept on the monitor, and the tail position it gets.
  static QRect Placer(QRect ARect, const QPoint& AP1, const QPoint& AP2, const QRect& AMoniteur, int& AQueue);
  // The window's region for its size, tail and radius.
  static QRegion RegionBulle(int ALargeur, int AHauteur, int AQueue, int ARayon);
  // Shows the hint text in the rectangle, placed for the record's control.
  void ActivateHintData(QRect ARect, const QString& ATexte, const TQVHintData& AData);
  int Queue() const { return FQueue; }
  int Rayon() const { return FRayon; }
  const QString& Texte() const { return FTexte; }

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  bool FRegionAFaire = false;
  int FQueue = 0;
  int FRayon = 8;
  QString FTexte;
  TQVHintProprietes FProprietes;
  bool FAvecProprietes = false;
};

}  // namespace qv
