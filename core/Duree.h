// Durations: a number of days in a double (1.0 is 24 hours, one second 1/86,400). Only what the
// scheduled tasks use is here so far.
#pragma once

#include <cmath>

#include "core/Types.h"

namespace qv {

struct TypeDuree {
  double FValeur = 0.0;

  // ANombre units of which AUnitesParJour make a day: Creer(15, 1440) is 15 minutes.
  static constexpr TypeDuree Creer(double ANombre, double AUnitesParJour) { return TypeDuree{ANombre / AUnitesParJour}; }
  // The count of those units, rounded to the nearest.
  Int64 EnUnites(double AUnitesParJour) const { return std::llround(FValeur * AUnitesParJour); }
  // Exact comparison (no tolerance): the zero duration means "no period".
  friend constexpr bool operator==(const TypeDuree& A, const TypeDuree& B) { return A.FValeur == B.FValeur; }
};

}  // namespace qv
