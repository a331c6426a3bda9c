// The alternation links' service, as its declaration
// (ServiceRelationAlternancePeriodeCalendrierCalendrier.service) writes it; the operations written
// by hand are in ServiceRelationAlternancePeriodeCalendrierCalendrier.cpp.
#pragma once

#include "school/services/timetable/ServiceRelationAlternancePeriodeCalendrierCalendrier.service.h"
