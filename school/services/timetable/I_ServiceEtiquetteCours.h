// The remote service of the course tags (timetable and homework services),
// IServiceEtiquetteCours, as its declaration (ServiceEtiquetteCours.service) writes it: its
// operations in wire order, the parameters that carry an article, and its getter.
#pragma once

#include "school/services/timetable/ServiceEtiquetteCours.interface.h"
