/*
 * Pushes an enabled state down a tree of controls, then raises the event when enabling and
 * repaints the container in both cases.
 */
#include "ui/controls/QVTransmetteurActivation.h"

#include <algorithm>

namespace qv {

void TQVTransmetteurActivation::MAJActivationDesDescandants(bool AActivation) {
  if (!FParent) return;
  TransmettreActivation(FParent, AActivation);
  if (AActivation && FSurActivation) FSurActivation(FParent);
  FParent->InvaliderControle();
}

void TQVTransmetteurActivation::TransmettreActivation(IControleAffichage* AControl, bool AActivation,
                                                      const std::vector<IControleAffichage*>& AExclus) {
  if (!AControl || !AControl->ControleFenetre()) return;
  for (IControleAffichage* E : AControl->ControlesEnfants()) {
    // An excluded child is skipped with its whole subtree. The list covers direct children only,
    // since the recursion does not pass it on.
    if (std::find(AExclus.begin(), AExclus.end(), E) != AExclus.end()) continue;
    E->SetEnabledControle(AActivation);
    if (!E->TransmetteurActivable()) TransmettreActivation(E, AActivation);
  }
}

}  // namespace qv
