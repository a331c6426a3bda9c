// The outside corrector of the timetable's violations: a component may publish one in the
// extension dictionary under this interface's GUID; the violations' verifier hands it the
// violations when one of them is faulty. Nothing in this program publishes one.
#pragma once

#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct ICorrecteurViolation : virtual IInterface {
  static constexpr TGUID IID = GUID("{062EA4A3-946B-4BB1-AEBE-4A90C9C1EFAF}");
  virtual void CorrigerViolations() = 0;
};

}  // namespace qv
