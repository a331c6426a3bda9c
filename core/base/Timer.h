// A timer of the main thread and the steady clock it counts with.
//
// A timer only holds its interval and its next due instant; the main thread's event loop
// (core/base/ApplicationPlateforme.h) looks at every existing timer and fires the earliest due one. The
// timer lives here, below the loop, so that the lower layers (the store's compaction task) can
// own scheduled work without depending on the application layer.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "core/base/Types.h"

namespace qv {

using TInstantStable = std::chrono::steady_clock::time_point;
using THorlogeStable = std::function<TInstantStable()>;
// Installs a steady clock (an empty one restores the system's) and answers the one replaced.
THorlogeStable DefinirHorlogeStable(THorlogeStable AHorloge);
TInstantStable MaintenantStable();

// A timer of the main thread: while enabled, OnTimer is called every Interval milliseconds
// (counted from the enabling, from a change of interval, and from each firing).
class TTimer {
 public:
  TTimer();
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool AEnabled);
  Cardinal Interval() const { return FInterval; }
  void SetInterval(Cardinal AInterval);
  TInstantStable Echeance() const { return FEcheance; }

  std::function<void()> OnTimer;

 private:
  friend class TApplicationPlateforme;
  // Every timer that exists, in creation order (read by the loop).
  static std::vector<TTimer*>& Timers();
  void Armer();
  bool FEnabled = false;
  Cardinal FInterval = 1000;
  TInstantStable FEcheance{};
};

}  // namespace qv
