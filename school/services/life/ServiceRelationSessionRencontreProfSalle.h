// The service of IServiceRelationSessionRencontreProfSalle, as its declaration (ServiceRelationSessionRencontreProfSalle.service) writes it; what
// it does by hand is in ServiceRelationSessionRencontreProfSalle.cpp.
#pragma once

#include "school/services/life/ServiceRelationSessionRencontreProfSalle.service.h"
