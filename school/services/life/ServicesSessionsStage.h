// The internship sessions (TServiceSessionDeStage), the resources they concern
// (TServiceRelationSessionDeStageRessource) and the kinds of internship (TServiceTypeDeStage), as
// their declarations write them. A session's dates are replaced whole but for those begun before
// the school year; a class's, group's or part's link stays while its pupils have an internship of
// the session during the year; a kind's deletion takes its sessions and its offers.
#pragma once

#include "school/services/life/ServiceRelationSessionDeStageRessource.service.h"
#include "school/services/life/ServiceSessionDeStage.service.h"
#include "school/services/life/ServiceTypeDeStage.service.h"
