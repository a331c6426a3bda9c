// The input controls of the screens, on Qt's: the spin edit.
#pragma once

#include <QSpinBox>

#include "ui/widgets/QVbsSkinCtrls.h"

namespace qv {

// A whole-number spin edit, 17 high.
class TQVbsSkinSpinEdit : public TQVbsSkinnable<QSpinBox> {
 public:
  explicit TQVbsSkinSpinEdit(QWidget* AParent = nullptr);
};

}  // namespace qv
