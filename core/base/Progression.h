// The progress of a long operation, as the wait windows of the administration window show it.
// The core only advances it; the wait windows implement it, with their other operations.
#pragma once

#include "core/base/Interface.h"
#include "core/base/Types.h"

namespace qv {

struct IProgression : virtual IInterface {
  static constexpr TGUID IID = GUID("{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");
  // Advances the progress by ANombre steps (moves it back in a reversed progress), within its
  // minimum and maximum, and refreshes the window.
  virtual void Avancer(Integer ANombre) = 0;
};

// A progress that also shows a title and counts towards a maximum (the wait windows). Long
// operations of the store set them when the progress they are given offers this interface.
struct IProgressionEtapes : virtual IProgression {
  static constexpr TGUID IID = GUID("{3C0E4F7A-9B21-4D85-A6E2-5F1D7C8B9A03}");
  virtual void SetTitre(const String& ATitre) = 0;
  virtual void SetMaximum(Integer AMaximum) = 0;
  // Back to the minimum.
  virtual void Reinitialiser() = 0;
  // The operation is over.
  virtual void Terminer() = 0;
};

}  // namespace qv
