// The shared-format lines' service over the school base's table of those lines, as its
// declaration (ServiceAbsenceFormatGEP.service) writes it; its creations, whole change, reason
// changes and deletion of every line are written in ServiceAbsenceFormatGEP.cpp.
#pragma once

#include "school/services/life/ServiceAbsenceFormatGEP.service.h"
