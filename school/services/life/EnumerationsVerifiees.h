// Whether a value that a client sends for a declared enumeration lies within its bounds, checked
// before the value is stored.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

template <class E>
bool DansEnumeration(E AValeur) {
  constexpr auto Bornes = QvBornesEnumeration(static_cast<E*>(nullptr));
  return Integer(AValeur) >= Bornes.Minimum && Integer(AValeur) <= Bornes.Maximum;
}

}  // namespace qv
