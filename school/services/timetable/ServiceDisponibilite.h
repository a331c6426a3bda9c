// The availabilities' service, as its declaration (ServiceDisponibilite.service) writes it; the
// operations written by hand are in ServiceDisponibilite.cpp.
#pragma once

#include "school/services/timetable/ServiceDisponibilite.service.h"
