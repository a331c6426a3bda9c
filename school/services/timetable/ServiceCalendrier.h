// The calendars' service, as its declaration (ServiceCalendrier.service) writes it; the
// operations written by hand are in ServiceCalendrier.cpp.
#pragma once

#include "school/services/timetable/ServiceCalendrier.service.h"
