#include "ui/widgets/QVbsSkinBoxCtrls.h"

namespace qv {

TQVbsSkinSpinEdit::TQVbsSkinSpinEdit(QWidget* AParent) : TQVbsSkinnable<QSpinBox>(AParent) {
  resize(width(), 17);
  setSingleStep(1);
}

}  // namespace qv
