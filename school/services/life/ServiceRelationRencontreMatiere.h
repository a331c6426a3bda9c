// The service of IServiceRelationRencontreMatiere, as its declaration (ServiceRelationRencontreMatiere.service) writes it; what
// it does by hand is in ServiceRelationRencontreMatiere.cpp.
#pragma once

#include "school/services/life/ServiceRelationRencontreMatiere.service.h"
