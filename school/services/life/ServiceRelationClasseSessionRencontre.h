// The service of IServiceRelationClasseSessionRencontre, as its declaration (ServiceRelationClasseSessionRencontre.service) writes it; what
// it does by hand is in ServiceRelationClasseSessionRencontre.cpp.
#pragma once

#include "school/services/life/ServiceRelationClasseSessionRencontre.service.h"
