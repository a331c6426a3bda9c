// The service of IServiceRelationCoursEtiquette, as its declaration (ServiceRelationCoursEtiquette.service) writes it; the operations
// written by hand are in ServiceRelationCoursEtiquette.cpp.
#pragma once

#include "school/services/timetable/ServiceRelationCoursEtiquette.service.h"
