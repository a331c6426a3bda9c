// The service of IServiceSessionRencontre, as its declaration (ServiceSessionRencontre.service) writes it; what
// it does by hand is in ServiceSessionRencontre.cpp.
#pragma once

#include "school/services/life/ServiceSessionRencontre.service.h"
