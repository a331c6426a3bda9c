// The orientation catalogue: the orientations (TServiceOrientation), the levels they are open to
// (TServiceRelationOrientationNiveau), the schools that offer them
// (TServiceRelationOrientationEtablissement) and the natures of passage (TServiceNature), as
// their declarations write them. An orientation's deletion takes its level links, specialities
// and schools with it and leaves its pupils' wishes without it; a nature's deletion leaves the
// level links that name it without a nature; each in one level.
#pragma once

#include "school/services/assessment/ServiceNature.service.h"
#include "school/services/assessment/ServiceOrientation.service.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.service.h"
#include "school/services/assessment/ServiceRelationOrientationNiveau.service.h"
