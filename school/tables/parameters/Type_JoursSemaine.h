// The days of the week as indices of the grid (0 to 6) and their set, which the records keep
// and the grid answers as a Cardinal of 7 low bits.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

enum class TypeJourSemaine : Byte {};
QV_BORNES_ENUMERATION(TypeJourSemaine, 0, 6)
using TypeJoursSemaine = TEnsemble<TypeJourSemaine>;

// Set and Cardinal, both ways keeping the 7 low bits only.
struct TMethodesJoursSemaine {
  static constexpr Cardinal cMasque = 0x7F;
  static constexpr TypeJoursSemaine CardinalEnEnsemble(Cardinal AValeur) {
    TypeJoursSemaine R;
    R.FOctets[0] = static_cast<Byte>(AValeur & cMasque);
    return R;
  }
  static constexpr Cardinal EnsembleEnCardinal(const TypeJoursSemaine& AJours) { return AJours.FOctets[0] & cMasque; }
};

}  // namespace qv
