// The value panel of the settings pages: a panel with an edit facade showing one line of text
// (bold, left-aligned, 2 pixels in), over which the page opens its in-place inputs when it is
// clicked.
#pragma once

#include <functional>

#include "ui/widgets/QVbsSkinCtrls.h"

namespace qv {

class TQVPanelSaisiePage : public TQVbsSkinPanelEdit {
 public:
  explicit TQVPanelSaisiePage(QWidget* AParent = nullptr);
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  int Tag = 0;
  // A press, then the click at its release over the panel (enabled only).
  std::function<void(TQVPanelSaisiePage*)> OnMouseDown, OnClick;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

 private:
  QString FCaption;
};

}  // namespace qv
