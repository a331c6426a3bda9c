// The interfaces of tests, test links and grading-period links that the teaching services call
// (whole, in school/services/assessment/), for the teaching folder's includers; their stand-ins
// are real (school/services/assessment/).
#pragma once

#include "school/services/assessment/I_ServiceDevoir.h"
#include "school/services/assessment/I_ServiceRelationDevoirService.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationService.h"
