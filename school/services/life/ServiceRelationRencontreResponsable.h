// The service of IServiceRelationRencontreResponsable, as its declaration (ServiceRelationRencontreResponsable.service) writes it; what
// it does by hand is in ServiceRelationRencontreResponsable.cpp.
#pragma once

#include "school/services/life/ServiceRelationRencontreResponsable.service.h"
