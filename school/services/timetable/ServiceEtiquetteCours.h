// The service of IServiceEtiquetteCours, as its declaration (ServiceEtiquetteCours.service) writes it; the operations
// written by hand are in ServiceEtiquetteCours.cpp.
#pragma once

#include "school/services/timetable/ServiceEtiquetteCours.service.h"
