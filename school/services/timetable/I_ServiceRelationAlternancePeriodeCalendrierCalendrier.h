// The remote service of the alternation links of calendar periods (timetable services),
// IServiceRelationAlternancePeriodeCalendrierCalendrier, as its declaration
// (ServiceRelationAlternancePeriodeCalendrierCalendrier.service) writes it: its operations in wire
// order, the parameters that carry an article, and its getter.
#pragma once

#include "school/services/timetable/ServiceRelationAlternancePeriodeCalendrierCalendrier.interface.h"
