/*
 * Paints a one-line caption on a white sunken panel and reports left-button events through two
 * optional callbacks, one before the base class handles the press, the other after it has handled
 * the release.
 */
#include "ui/screens/PanelSaisiePage.h"

#include <QMouseEvent>
#include <QPainter>

namespace qv {

TQVPanelSaisiePage::TQVPanelSaisiePage(QWidget* AParent) : TQVbsSkinPanelEdit(AParent) {
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  setAutoFillBackground(true);
  QPalette P = palette();
  // Qt's automatic background fill uses the Window role, so the white needs both this colour and
  // setAutoFillBackground.
  P.setColor(QPalette::Window, Qt::white);
  setPalette(P);
  resize(width(), 21);
}

void TQVPanelSaisiePage::SetCaption(const QString& ACaption) {
  if (FCaption == ACaption) return;
  FCaption = ACaption;
  update();
}

void TQVPanelSaisiePage::paintEvent(QPaintEvent* AEvent) {
  TQVbsSkinPanelEdit::paintEvent(AEvent);
  QPainter P(this);
  P.setFont(font());
  P.setPen(isEnabled() ? palette().color(QPalette::WindowText) : palette().color(QPalette::Disabled, QPalette::WindowText));
  P.drawText(contentsRect().adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FCaption);
}

void TQVPanelSaisiePage::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::LeftButton && OnMouseDown) OnMouseDown(this);
  TQVbsSkinPanelEdit::mousePressEvent(AEvent);
}

void TQVPanelSaisiePage::mouseReleaseEvent(QMouseEvent* AEvent) {
  TQVbsSkinPanelEdit::mouseReleaseEvent(AEvent);
  // A release outside the panel gives no click, although OnMouseDown has already reported the
  // press.
  if (AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint()) && OnClick) OnClick(this);
}

}  // namespace qv
