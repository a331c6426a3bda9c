// The week sets the timetable tables' tests build.
#pragma once

#include <cstdint>

#include "core/objets/Domaine.h"

namespace qv {

// Weeks APremiere to ADerniere.
inline TypeDomaine Semaines(Integer APremiere, Integer ADerniere) {
  uint64_t L = 0;
  for (Integer S = APremiere; S <= ADerniere; ++S) L |= uint64_t{1} << S;
  return TypeDomaine(L);
}

}  // namespace qv
