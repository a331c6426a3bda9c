// The punishments' executions, as their declaration (ServiceProgrammationPunition.service) writes
// them: an execution created empty for an existing punishment, a date served marking it served, a
// deletion taking its postponement (which unties the other executions tied to it).
#pragma once

#include "school/services/life/ServiceProgrammationPunition.service.h"
