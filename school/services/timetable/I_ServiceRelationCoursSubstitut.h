// The remote service of the substitute courses' links (timetable and homework services),
// IServiceRelationCoursSubstitut, as its declaration (ServiceRelationCoursSubstitut.service)
// writes it: its operations in wire order, the parameters that carry an article, and its getter.
#pragma once

#include "school/services/timetable/ServiceRelationCoursSubstitut.interface.h"
