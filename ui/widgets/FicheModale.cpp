/*
 * Runs a form modally on a local event loop that lives on the stack of the waiting call; FBoucle
 * points to it only during the wait. FermerAvec and closeEvent store a result and quit that loop,
 * after which ShowModal hides the form and returns the result, mrNone becoming mrCancel. The two
 * free functions give the same wait to a form that keeps its own result and loop pointer.
 */
#include "ui/widgets/FicheModale.h"

#include <QCloseEvent>

#include "ui/widgets/QVMessages.h"

namespace qv {

namespace {
TFicheModale::TPilote& PiloteCourant() {
  static TFicheModale::TPilote Pilote;
  return Pilote;
}
}  // namespace

TFicheModale::TFicheModale(QWidget* AParent) : TQVSkinFormArrondie(AParent) {
}

TFicheModale::TPilote TFicheModale::DefinirPilote(TPilote APilote) {
  // The old pilot is moved out before the new one takes its place, so the caller can put it back
  // later.
  TPilote Ancien = std::move(PiloteCourant());
  PiloteCourant() = std::move(APilote);
  return Ancien;
}

Integer TFicheModale::ShowModal() {
  FResultat = mrNone;
  if (const TPilote Pilote = PiloteCourant()) {
    show();
    Pilote(*this);
    hide();
    return FResultat == mrNone ? mrCancel : FResultat;
  }
  // No nested loop without a display or inside a served call: cancelled.
  if (!BoiteAffichable()) return mrCancel;
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  QEventLoop Boucle;
  FBoucle = &Boucle;
  // A handler run by show() may already have called FermerAvec while FBoucle was null; entering
  // the loop then would wait for a quit that has already been missed.
  if (FResultat == mrNone) Boucle.exec();
  FBoucle = nullptr;
  hide();
  return FResultat == mrNone ? mrCancel : FResultat;
}

Integer AttendreFicheModale(QWidget& AFiche, Integer& AResultat, QEventLoop*& ABoucle) {
  AResultat = 0;
  AFiche.setWindowModality(Qt::ApplicationModal);
  AFiche.show();
  AFiche.raise();
  AFiche.activateWindow();
  QEventLoop Boucle;
  ABoucle = &Boucle;
  // Same precaution: a form hidden during show() has already ended its wait, with no loop to quit.
  if (AFiche.isVisible()) Boucle.exec();
  ABoucle = nullptr;
  return AResultat;
}

void FinAttenteModale(Integer& AResultat, QEventLoop* ABoucle) {
  if (AResultat == 0) AResultat = mrCancel;
  if (ABoucle) ABoucle->quit();
}

void TFicheModale::FermerAvec(Integer AResultat) {
  FResultat = AResultat;
  if (FBoucle) FBoucle->quit();
}

void TFicheModale::closeEvent(QCloseEvent* AEvent) {
  if (FResultat == mrNone) FResultat = mrCancel;
  if (FBoucle) {
    FBoucle->quit();
    // The close is refused because ShowModal hides the form itself once the loop returns.
    AEvent->ignore();
    return;
  }
  TQVSkinFormArrondie::closeEvent(AEvent);
}

}  // namespace qv
