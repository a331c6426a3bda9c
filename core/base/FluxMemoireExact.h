// The readers and writers that take bytes where they lie in a memory stream ask for a stream of
// that very class: a subclass may read or write otherwise (a file mapped in, a stream over
// another), so it goes through its own Read and Write.
#pragma once

#include <typeinfo>

#include "core/base/Flux.h"

namespace qv {

// AFlux as a TMemoryStream when it is one of that exact class; nil otherwise (nil included).
inline TMemoryStream* FluxMemoireExact(TStream* AFlux) noexcept {
  return AFlux && typeid(*AFlux) == typeid(TMemoryStream) ? static_cast<TMemoryStream*>(AFlux) : nullptr;
}

}  // namespace qv
