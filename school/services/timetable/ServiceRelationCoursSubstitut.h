// The service of IServiceRelationCoursSubstitut, as its declaration (ServiceRelationCoursSubstitut.service) writes it; the operations
// written by hand are in ServiceRelationCoursSubstitut.cpp.
#pragma once

#include "school/services/timetable/ServiceRelationCoursSubstitut.service.h"
