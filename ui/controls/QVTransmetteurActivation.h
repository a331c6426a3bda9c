// A container passes its enabled state to its descendants, then tells its owner. The walk stops
// at the descendants that hold a transmitter of their own: they are enabled or disabled, and
// pass the state on themselves.
#pragma once

#include <functional>
#include <vector>

#include "ui/controls/IControleAffichage.h"

namespace qv {

using TNotifyEvent = std::function<void(IControleAffichage* ASender)>;

struct ITransmetteurActivable {
  virtual ~ITransmetteurActivable() = default;
  virtual TNotifyEvent GetSurActivationB() = 0;
  virtual void SetSurActivationB(TNotifyEvent AEvenement) = 0;
  virtual void MAJActivationDesDescandants(bool AActivation) = 0;
};

class TQVTransmetteurActivation {
 public:
  explicit TQVTransmetteurActivation(IControleAffichage* AParent) : FParent(AParent) {}
  TNotifyEvent GetSurActivationB() const { return FSurActivation; }
  void SetSurActivationB(TNotifyEvent AEvenement) { FSurActivation = std::move(AEvenement); }
  // The state to every descendant; then, when enabling, the event; then a repaint.
  void MAJActivationDesDescandants(bool AActivation);
  static void TransmettreActivation(IControleAffichage* AControl, bool AActivation,
                                    const std::vector<IControleAffichage*>& AExclus = {});

 private:
  TNotifyEvent FSurActivation;
  IControleAffichage* FParent;
};

}  // namespace qv
