// The window in which the operator chooses how many recent bases are remembered and shown
// ("Paramétrage"): the values 1 to 20, the current number selected; "Valider" is enabled (and
// focused) only for another number, and saves it and rebuilds the bars' recent-bases entries.
#pragma once

#include <functional>

#include "ui/controls/QVReouvertureBases.h"
#include "ui/widgets/QVFormArrondie.h"

class QEventLoop;
class QLabel;

namespace qv {

class TQVbsSkinButton;
class TQVbsSkinComboBox;

class TFenetreNombreBases : public TQVSkinFormArrondie {
 public:
  TFenetreNombreBases(QWidget* AParent, std::function<void()> ARecharger);

  TQVbsSkinComboBox* ComboNombreBases() const { return FCombo; }
  TQVbsSkinButton* BtnValider() const { return FBtnValider; }
  TQVbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
  // mrOk after "Valider", mrCancel otherwise.
  Integer ShowModal();

 private:
  void hideEvent(QHideEvent* AEvent) override;
  void SurChangement();
  TFicheNombreBases FFiche;
  TQVbsSkinComboBox* FCombo;
  TQVbsSkinButton* FBtnValider;
  TQVbsSkinButton* FBtnAnnuler;
  Integer FResultat = 0;
  QEventLoop* FBoucle = nullptr;
};

}  // namespace qv
