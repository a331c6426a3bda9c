// The homework templates' service over the school base's templates table, as its declaration
// (ServiceModeleTravailAFaire.service) writes it.
#pragma once

#include "school/services/timetable/ServiceModeleTravailAFaire.service.h"
