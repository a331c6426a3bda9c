// The service of IServiceDisponibiliteRencontre, as its declaration (ServiceDisponibiliteRencontre.service) writes it; what
// it does by hand is in ServiceDisponibiliteRencontre.cpp.
#pragma once

#include "school/services/life/ServiceDisponibiliteRencontre.service.h"
