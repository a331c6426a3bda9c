// The form in which the operator writes his question to the support service, and the command
// that tests the mail settings, shows the form and sends the mail (GererEnvoiDUneBaseALAssistance).
#pragma once

#include <QLabel>
#include <functional>

#include "ui/screens/CourrierAssistance.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVSkinMemo.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TFicheEnvoiCourrierAssistance : public TFicheModale {
 public:
  TFicheEnvoiCourrierAssistance(TCourrierAssistance& ACourrier, QWidget* AParent = nullptr);
  // The fields from the mail, without their change events.
  void Montrer();
  // Closing with OK: refused (message, focus) while a field blocks the sending.
  bool PeutEnvoyer();
  // The base file's field left.
  void QuitterNomFichier();

  TQVbsSkinEdit *EditNomEtablissement, *EditNomExpediteur, *EditContact, *EditEmailDest, *EditNomFichier;
  TQVbsSkinMaskEdit* EditTelephone;
  TQVSkinRadioButton *RBDirect, *RBStandard;
  TQVSkinCheckBox* CBAvecBase;
  TQVSkinMemo* MemoDescription;
  TQVbsSkinButton *BtnParcourir, *BtnAnnuler, *BtnValider;
  QLabel* LabelExpediteur;

 private:
  void ActualiserCaseBase();
  TCourrierAssistance& FCourrier;
  bool FEnMontrant = false;
};

// With a base to attach that exists: the confirmation naming it, then its compression into the
// mail's private folder; nothing attached on a refusal.
void JoindreBaseAssistance(TCourrierAssistance& ACourrier, const std::function<bool(const String& AQuestion)>& AConfirmer);

// The sending's result as shown: its message, then, with sub-results, an empty line, "Détail :"
// and one line per sub-result.
String TexteResultatEnvoiAssistance(const TRef<IResultat>& AResultat);

// The settings tested (the editor shown until they work or the operator gives up), the form,
// then the mail; true when it was sent.
bool GererEnvoiDUneBaseALAssistance();

}  // namespace qv
