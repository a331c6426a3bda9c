// How a timetable optimiser should arrange a resource's courses.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypePrefAmenagementOptim, paoAucune, paoMatin, paoAprem, paoRepartir, paoCondenser)

}  // namespace qv
