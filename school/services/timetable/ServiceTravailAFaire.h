// The homework items' service, as its declaration (ServiceTravailAFaire.service) writes it; the
// operations written by hand are in ServiceTravailAFaire.cpp.
#pragma once

#include "school/services/timetable/ServiceTravailAFaire.service.h"
