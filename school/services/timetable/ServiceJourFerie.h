// The holidays' service, as its declaration (ServiceJourFerie.service) writes it; the operations
// written by hand are in ServiceJourFerie.cpp.
#pragma once

#include "school/services/timetable/ServiceJourFerie.service.h"
