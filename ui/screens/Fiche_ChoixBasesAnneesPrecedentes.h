// The dialog in which the operator chooses another base (a base file or a next-year preparation
// archive): the choice frame above the button panel; the launch button enabled only while the
// frame holds a valid choice, the dialog's height following the frame's.
#pragma once

#include <QWidget>
#include <functional>

#include "ui/screens/Frame_ChoixBasesAnneesPrecedentes.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TFicheChoixBasesAnneesPrecedentes : public TFicheModale {
 public:
  using TTraitementChoix = std::function<void(const TypeChoixBaseAnneePrecedente&)>;

  explicit TFicheChoixBasesAnneesPrecedentes(QWidget* AParent = nullptr);
  // Caption, the launch button's text, the treatment called with the choice on launching (may be
  // empty), and the frame's configuration.
  void Configurer(const String& ACaption, const String& ABouton, TTraitementChoix ATraitement,
                  const TypeConfigurationChoix& AConfiguration);
  // After each change of the frame: the client height is the frame's plus the button panel's; the
  // launch button enabled when the frame's choice is valid.
  void Actualiser();

  TFrameChoixBasesAnneesPrecedentes* Frame;
  QWidget* PanelBoutons;
  TQVbsSkinButton *BtnLancer, *BtnAnnuler;

 private:
  void BtnLancerClick();
  TTraitementChoix FTraitement;
};

// Shows the dialog; true when it closed by the launch button (the treatment then called).
bool ChoisirBaseAnneePrecedente(const String& ACaption, const String& ABouton,
                                TFicheChoixBasesAnneesPrecedentes::TTraitementChoix ATraitement,
                                const TypeConfigurationChoix& AConfiguration);

}  // namespace qv
