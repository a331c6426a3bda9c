// A right refinement's kind and the two ends it joins: who is given it (a user group, a user, a
// teachers' rights profile or a teacher) and what it bears on (a course or a room).
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TypesGenresVlt.h"

namespace qv {

QV_ENUMERATION(TypeGenrePrecisionDroit, GPD_ReservationSalleHebdo, GPD_SuppressionCours)

#define QV_CHAMPS_TypePrecisionDroitPour(C) \
  C(TypeGenrePrecisionDroitPour, Genre)     \
  C(Cardinal, NumeroPour)
QV_ENREGISTREMENT(TypePrecisionDroitPour)

#define QV_CHAMPS_TypePrecisionDroitSur(C) \
  C(TypeGenrePrecisionDroitSur, Genre)     \
  C(Cardinal, NumeroSur)
QV_ENREGISTREMENT(TypePrecisionDroitSur)

}  // namespace qv
