// The service of IServiceRencontre, as its declaration (ServiceRencontre.service) writes it; what
// it does by hand is in ServiceRencontre.cpp.
#pragma once

#include "school/services/life/ServiceRencontre.service.h"
