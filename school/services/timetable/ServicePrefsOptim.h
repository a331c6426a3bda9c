// The optimisation preferences' service, as its declaration (ServicePrefsOptim.service) writes
// it; the operations written by hand are in ServicePrefsOptim.cpp.
#pragma once

#include "school/services/timetable/ServicePrefsOptim.service.h"
