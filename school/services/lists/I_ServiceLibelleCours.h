// The remote service of the course titles (timetable services), IServiceLibelleCours, as its
// declaration (ServiceLibelleCours.service) writes it: its operations in wire order, the
// parameters that carry an article, and its getter.
#pragma once

#include "school/services/lists/ServiceLibelleCours.interface.h"
