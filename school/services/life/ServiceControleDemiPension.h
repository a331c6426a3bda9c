// The half-board control's service over the school base's daily controls, as its declaration
// (ServiceControleDemiPension.service) writes it: a date's control created with one meal's
// figures, its figures and lock set meal by meal (a meal other than 0 or 1 refused, "Modification
// impossible", nothing written), its counts moved as the date's meal absences change.
#pragma once

#include "school/services/life/ServiceControleDemiPension.service.h"
