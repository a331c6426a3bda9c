// The service of IServiceLibelleCours, as its declaration (ServiceLibelleCours.service) writes it; the operations
// written by hand are in ServiceLibelleCours.cpp.
#pragma once

#include "school/services/lists/ServiceLibelleCours.service.h"
