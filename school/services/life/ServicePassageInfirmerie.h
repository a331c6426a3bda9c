// The infirmary visits' service over the school base's visits table, as its declaration
// (ServicePassageInfirmerie.service) writes it: a visit is created from a whole record, then
// changed one field at a time.
#pragma once

#include "school/services/life/ServicePassageInfirmerie.service.h"
