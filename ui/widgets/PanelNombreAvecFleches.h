// The number panel of the users' rights: a whole number between two bounds with up and down
// arrows and an optional label after it. From left to right: the arrows (a spin edit 16 × 21),
// the value (a panel 25 wide, one pixel right of the arrows, its text centred) and the label
// (Arial 8, sized to its text, at y 2).
#pragma once

#include <QLabel>

#include <functional>

#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"

namespace qv {

// The value shown: its caption centred in the panel's font, grey when disabled.
class TPanelValeur : public TQVSkinPanel {
 public:
  using TQVSkinPanel::TQVSkinPanel;
  QString Caption;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
};

class TPanelNombreAvecFleches : public TQVSkinPanel {
 public:
  explicit TPanelNombreAvecFleches(QWidget* AParent = nullptr);
  // Names the panel "Panel" + name, the value "SE" + name and the arrows "UP" + name; sets the
  // bounds and the label.
  void Initialiser(const QString& ANom, bool ALabelVisible, int AMaximum, int AMinimum, const QString& ALabel);
  // The value shows the number as given; the arrows take it within their bounds.
  void SetValeur(int AValeur);
  void SetActif(bool AActif);
  // Raised with the arrows after each change of their value.
  std::function<void(QObject* ASender)> OnValeurChange;

  TQVbsSkinSpinEdit* Fleches() const { return FFleches; }
  TPanelValeur* Valeur() const { return FValeur; }
  QLabel* Label() const { return FLabel; }

 private:
  TQVbsSkinSpinEdit* FFleches;
  TPanelValeur* FValeur;
  QLabel* FLabel;
};

}  // namespace qv
