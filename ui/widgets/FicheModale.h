// A rounded skinned form shown modally on the main loop: ShowModal waits until FermerAvec gives
// the result (a button, Escape or the title's cross close with mrCancel). A process-wide pilot,
// when installed, is called with the shown form instead of waiting: the tests and the gallery
// drive a screen through it. Without one, a screen asked for without a display or while a served
// call runs is not shown and answers as cancelled.
#pragma once

#include <QEventLoop>
#include <functional>

#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/QVFormArrondie.h"

namespace qv {

class TFicheModale : public TQVSkinFormArrondie {
 public:
  explicit TFicheModale(QWidget* AParent = nullptr);
  // Shows the form and waits for its result; mrCancel when it closes without one.
  Integer ShowModal();
  void FermerAvec(Integer AResultat);
  Integer ModalResult() const { return FResultat; }
  bool EnAttente() const { return FBoucle != nullptr; }

  using TPilote = std::function<void(TFicheModale& AFiche)>;
  // Installs the pilot (none: ShowModal waits on the main loop); the one it replaces.
  static TPilote DefinirPilote(TPilote APilote);

 protected:
  void closeEvent(QCloseEvent* AEvent) override;

 private:
  Integer FResultat = mrNone;
  QEventLoop* FBoucle = nullptr;
};

// For a form that keeps its own result and loop: shown application-modal, raised and active,
// waiting until it is hidden; its result. Its hide handler calls FinAttenteModale.
Integer AttendreFicheModale(QWidget& AFiche, Integer& AResultat, QEventLoop*& ABoucle);
// Hidden without a result: mrCancel; the wait ends.
void FinAttenteModale(Integer& AResultat, QEventLoop* ABoucle);

}  // namespace qv
