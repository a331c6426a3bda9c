// Values that parameter objects read from replayed commands and callers: an enumeration's
// value from a Cardinal, checked against its range.
#pragma once

#include "core/base/Exception.h"
#include "core/objets/InfoType.h"

namespace qv {

// AValeur as an E; ERangeError when it is beyond E's last value.
template <EnumerationDeclaree E>
E EnumerationVerifiee(Cardinal AValeur) {
  if (AValeur > static_cast<Cardinal>(QvBornesEnumeration(static_cast<E*>(nullptr)).Maximum)) LeverErreurEtendue();
  return static_cast<E>(AValeur);
}

}  // namespace qv
