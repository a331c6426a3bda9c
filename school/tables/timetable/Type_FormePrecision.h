// How a resource takes part in a precision group of a course-resource link.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeFormePrecision, fpRessourcePrimaire, fpRessourceExclusive, fpClasseAPartager, fpClassePartiePredefinie)

}  // namespace qv
