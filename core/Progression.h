// The progress of a long operation, as the wait windows of the administration window show it.
// The core only advances it; the wait windows implement it, with their other operations.
#pragma once

#include "core/Interface.h"

namespace qv {

struct IProgression : virtual IInterface {
  static constexpr TGUID IID = GUID("{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");
  // Advances the progress by ANombre steps (moves it back in a reversed progress), within its
  // minimum and maximum, and refreshes the window.
  virtual void Avancer(Integer ANombre) = 0;
};

}  // namespace qv
