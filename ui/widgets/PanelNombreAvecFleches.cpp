/*
 * Keeps a spin edit, a drawn value and a label in step. A change made with the arrows reaches the
 * value's caption through valueChanged and then the owner through OnValeurChange. Initialiser and
 * SetValeur also write the caption directly, so it can be blank or differ from the arrows' number.
 */
#include "ui/widgets/PanelNombreAvecFleches.h"

#include <QPainter>

namespace qv {

namespace {
QFont Arial8(bool AGras) {
  QFont F(QStringLiteral("Arial"));
  F.setPointSize(8);
  F.setBold(AGras);
  return F;
}
}  // namespace

void TPanelValeur::paintEvent(QPaintEvent* AEvent) {
  TQVSkinPanel::paintEvent(AEvent);
  QPainter P(this);
  P.setFont(font());
  P.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  P.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, Caption);
}

TPanelNombreAvecFleches::TPanelNombreAvecFleches(QWidget* AParent)
    : TQVSkinPanel(AParent),
      FFleches(new TQVbsSkinSpinEdit(this)),
      FValeur(new TPanelValeur(this)),
      FLabel(new QLabel(this)) {
  setFont(Arial8(true));
  FFleches->setGeometry(0, 0, 16, 21);
  FFleches->setRange(0, 0);
  FFleches->setSingleStep(1);
  FValeur->setFont(Arial8(true));
  FValeur->setGeometry(17, 0, 25, 21);
  FLabel->setFont(Arial8(false));
  FLabel->move(FValeur->width() + FFleches->width() + 5, 2);
  FLabel->adjustSize();
  resize(FLabel->x() + FLabel->width(), 21);
  connect(FFleches, &QSpinBox::valueChanged, this, [this](int AValeur) {
    FValeur->Caption = QString::number(AValeur);
    FValeur->update();
    if (OnValeurChange) OnValeurChange(FFleches);
  });
}

void TPanelNombreAvecFleches::Initialiser(const QString& ANom, bool ALabelVisible, int AMaximum, int AMinimum,
                                          const QString& ALabel) {
  setObjectName(QStringLiteral("Panel") + ANom);
  FValeur->setObjectName(QStringLiteral("SE") + ANom);
  FFleches->setObjectName(QStringLiteral("UP") + ANom);
  // Cleared before the range is set, because a value moved by the new bounds raises valueChanged
  // and fills the caption: 0 under bounds 1 to 9 shows 1, while under 0 to 9 the caption stays
  // blank.
  FValeur->Caption.clear();
  FFleches->setRange(AMinimum, AMaximum);
  FLabel->setText(ALabel);
  FLabel->adjustSize();
  FLabel->setVisible(ALabelVisible);
  resize(FLabel->x() + FLabel->width(), 21);
}

void TPanelNombreAvecFleches::SetValeur(int AValeur) {
  FFleches->setValue(AValeur);
  // Written even after setValue, which signals nothing when the value does not change.
  FValeur->Caption = QString::number(AValeur);
  FValeur->update();
}

void TPanelNombreAvecFleches::SetActif(bool AActif) {
  FLabel->setEnabled(AActif);
  FValeur->setEnabled(AActif);
  FFleches->setEnabled(AActif);
}

}  // namespace qv
