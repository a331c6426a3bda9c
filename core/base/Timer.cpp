/*
 * Keeps a registry of the existing timers and computes their due instants from a replaceable
 * steady clock; nothing here calls OnTimer.
 */
#include "core/base/Timer.h"

#include <algorithm>

namespace qv {

namespace {
THorlogeStable& Horloge() {
  static THorlogeStable L;
  return L;
}
}  // namespace

THorlogeStable DefinirHorlogeStable(THorlogeStable AHorloge) {
  THorlogeStable Ancienne = std::move(Horloge());
  Horloge() = std::move(AHorloge);
  return Ancienne;
}

TInstantStable MaintenantStable() { return Horloge() ? Horloge()() : std::chrono::steady_clock::now(); }

// ---------------------------------------------------------------------------------------------
// TTimer

std::vector<TTimer*>& TTimer::Timers() {
  static auto* L = new std::vector<TTimer*>();  // never freed: timers may outlive static objects
  return *L;
}

TTimer::TTimer() { Timers().push_back(this); }

TTimer::~TTimer() { std::erase(Timers(), this); }

void TTimer::SetEnabled(bool AEnabled) {
  // Enabling an already enabled timer does not restart its countdown; disabling leaves the old
  // FEcheance in place.
  if (AEnabled == FEnabled) return;
  FEnabled = AEnabled;
  if (FEnabled) Armer();
}

void TTimer::SetInterval(Cardinal AInterval) {
  if (AInterval == FInterval) return;
  FInterval = AInterval;
  // A disabled timer only stores the interval; SetEnabled arms it later.
  if (FEnabled) Armer();
}

// Counts from now, not from the previous due instant: 250 ms armed at 10 s gives 10.25 s.
void TTimer::Armer() { FEcheance = MaintenantStable() + std::chrono::milliseconds(FInterval); }

}  // namespace qv
