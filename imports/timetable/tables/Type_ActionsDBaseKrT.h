// The procedures that a row of the dBASE import's table of files holds: the conversion called for
// each record of the file and the procedure run once the file is read.
#pragma once

#include "core/objets/InfoType.h"
#include "core/systeme/DBase.h"

namespace qv {

// A procedure without arguments, run after a file has been read.
using TypeActionPostTraitementDBase = void (*)();

// A procedure held in a record's field: F, a function or a procedure pointer, empty when none.
// Two rows' procedures cannot be told apart, only whether each holds one: that is their equality.
template <class F>
struct TActionDeRangee {
  F FAction{};

  explicit operator bool() const noexcept { return static_cast<bool>(FAction); }
  friend bool operator==(const TActionDeRangee& A, const TActionDeRangee& B) noexcept {
    return static_cast<bool>(A.FAction) == static_cast<bool>(B.FAction);
  }
};

using TypeConversionDBase = TActionDeRangee<TypeActionDBase>;
using TypePostChargementDBase = TActionDeRangee<TypeActionPostTraitementDBase>;

// A held procedure is a method value of the record: neither compared nor stored.
template <class F>
const TInfoType* InfoTypeDe(TActionDeRangee<F>*) {
  static const TInfoType LInfo = detail::AvecCycleDeVie<TActionDeRangee<F>>(
      detail::InfoTypeSimple(TGenreType::tkMethod, u"TActionDeRangee", static_cast<Integer>(sizeof(TActionDeRangee<F>))));
  return &LInfo;
}

}  // namespace qv
