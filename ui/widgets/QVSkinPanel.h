// The plain container panel of the screens: its background from the skin's lightest shade, its
// enabled state passed down to the controls inside when GestionActivation is on, notifications
// around resizing, painting and the skin's application.
#pragma once

#include <QWidget>

#include "ui/controls/QVTransmetteurActivation.h"
#include "ui/widgets/SkinQt.h"

namespace qv {

class TQVCustomSkinPanel : public QWidget, public TControleSkinnableQt, public ITransmetteurActivable {
 public:
  explicit TQVCustomSkinPanel(QWidget* AParent = nullptr);
  // The walk stops at the panel only when it passes its state on itself.
  ITransmetteurActivable* TransmetteurActivable() override { return GestionActivation ? this : nullptr; }
  TNotifyEvent GetSurActivationB() override { return FTransmetteur.GetSurActivationB(); }
  void SetSurActivationB(TNotifyEvent AEvenement) override { FTransmetteur.SetSurActivationB(std::move(AEvenement)); }
  void MAJActivationDesDescandants(bool AActivation) override { FTransmetteur.MAJActivationDesDescandants(AActivation); }
  // Enabled: with GestionActivation, the panel's own flag passed to every descendant; without,
  // Qt's (which greys the children without changing their own state).
  void SetEnabled(bool AValeur) { SetEnabledControle(AValeur); }
  bool Enabled() { return GetEnabledControle(); }
  bool GestionActivation = false;
  TColor Color() const { return FColor; }
  TNotifyEventQt OnPreResize, OnPostResize, OnPaint;
  // Raised with the panel; the skin data is SkinData().
  TNotifyEventQt OnPostInitSkinData;
  // The construction's scope: sizes set then raise no resize notification.
  using TControleQt::DebutLecture;
  using TControleQt::FinLecture;
  // Sets the size between PreResize and PostResize (outside the loading).
  void Retailler(int ALargeur, int AHauteur);

 protected:
  virtual void InitSkinData(TQVbsSkinData* ASkinData);
  virtual void PreResize() {
    if (OnPreResize) OnPreResize(this);
  }
  virtual void PostResize() {
    if (OnPostResize) OnPostResize(this);
  }
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override { InitSkinData(ASkinData); }
  void paintEvent(QPaintEvent*) override;

 private:
  TQVTransmetteurActivation FTransmetteur;
  TColor FColor;
};

using TQVSkinPanel = TQVCustomSkinPanel;

}  // namespace qv
