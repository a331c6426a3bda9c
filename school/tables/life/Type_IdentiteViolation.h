// The weekly values of a violation. A quantity is one value of 21 bytes that the client programs
// read in one of five overlapping forms chosen by the diagnostic (a number of places or of pairs,
// three counts a day for seven days, a set of 32 positions, two limits a day): the server keeps
// the bytes as it is given them.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/Enregistrement.h"

namespace qv {

using TypeQuantiteViolation = TTableau<Byte, 21>;
// Weeks 1 to 52, at places 0 to 51.
using TypeQuantiteViolationHebdo = TTableau<TypeQuantiteViolation, 52>;
using TypeValeursHebdomadaires = TTableau<Integer, 52>;

}  // namespace qv
