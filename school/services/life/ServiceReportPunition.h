// The postponements of the punishments' executions, as their declaration
// (ServiceReportPunition.service) writes them: a deletion unties every execution first.
#pragma once

#include "school/services/life/ServiceReportPunition.service.h"
