// The national staff export's alternations' service, as its declaration
// (ServiceAlternanceGEP.service) writes it.
#pragma once

#include "school/services/timetable/ServiceAlternanceGEP.service.h"
