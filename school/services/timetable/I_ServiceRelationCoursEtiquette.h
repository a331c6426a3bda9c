// The remote service of the courses' tags by week (timetable and homework services),
// IServiceRelationCoursEtiquette, as its declaration (ServiceRelationCoursEtiquette.service)
// writes it: its operations in wire order, the parameters that carry an article, and its getter.
#pragma once

#include "school/services/timetable/ServiceRelationCoursEtiquette.interface.h"
