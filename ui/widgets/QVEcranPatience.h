// The wait screen with a trace: a rounded skinned form with a message line, an optional
// percentage bar, an optional trace (a skinned memo lines are added to) and a button that reads
// "&Interrompre" and, once the work is done, "&Fermer". Callers create it through
// CreerFichePatience, drive it, and free it: it never frees itself.
//
// Its progress and text changes, and the wait of Terminer, run the main loop's pending messages,
// so that the screen repaints and its button can be pressed during the work.
#pragma once

#include <QLabel>

#include "ui/widgets/QVFormArrondie.h"
#include "ui/widgets/QVSkinMemo.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/QVbsSkinCtrls.h"

namespace qv {

class TFichePatience : public TQVSkinFormArrondie {
 public:
  explicit TFichePatience(QWidget* AOwner = nullptr);
  ~TFichePatience() override;

  void DefinirPosition(Integer APosition);
  void DefinirPourcentage(Integer APourcentage);
  void DefinirTexte(const String& ATexte);
  void AjouterTrace(const String& ATexte);
  // Offers "&Fermer" and waits until it is pressed or the screen hidden.
  void Terminer();

  bool Interrompu() const { return FInterrompu; }
  bool Termine() const { return FTermine; }
  bool TraceEnTete = false;
  Integer Position() const { return FPosition; }
  Integer Maximum = 100;

  QLabel* PanelTexte() const { return FPanelTexte; }
  QWidget* PanelBouton() const { return FPanelBouton; }
  TQVbsSkinButton* BtnInterrompre() const { return FBouton; }
  QWidget* PanelGauge() const { return FPanelGauge; }
  QLabel* PanelPourcent() const { return FPanelPourcent; }
  TQVbsSkinGauge* ProgressBar() const { return FBarre; }
  QWidget* PanelTrace() const { return FPanelTrace; }
  TQVSkinMemo* Memo() const { return FMemo; }
  // The size from the controls shown: the button row (while the button is enabled), the gauge,
  // the trace, and the text's width.
  void CalculerTaille();

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  friend TFichePatience* CreerFichePatience(TQVbsSkinData*, const String&, const String&, bool, bool, bool, bool);
  void Disposer();
  QLabel* FPanelTexte;
  QWidget* FPanelBouton;
  TQVbsSkinButton* FBouton;
  QWidget* FPanelGauge;
  QLabel* FPanelPourcent;
  TQVbsSkinGauge* FBarre;
  QWidget* FPanelTrace;
  TQVSkinMemo* FMemo;
  TQVbsSkinScrollBar* FBarreTrace;
  bool FTermine = false, FInterrompu = false;
  Integer FPosition = 0;
};

// A new screen, hidden; nullptr when it cannot be made.
TFichePatience* CreerFichePatience(TQVbsSkinData* ASkinData, const String& ACaption, const String& ATexte,
                                   bool AAvecJauge, bool AAvecInterruption, bool AAvecTrace, bool ATraceEnTete);
// Runs the main loop's pending messages; counts its runs.
void TraiterMessages();
Integer NombreTraitementsMessages();

}  // namespace qv
