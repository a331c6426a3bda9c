// The service of IServiceModificationRessource, as its declaration (ServiceModificationRessource.service) writes it; the operations
// written by hand are in ServiceModificationRessource.cpp.
#pragma once

#include "school/services/timetable/ServiceModificationRessource.service.h"
