// The sub-families (TServiceSousFamille), as their declaration (ServiceSousFamille.service) writes
// them: a sub-family's deletion takes its family links with it, in one level.
#pragma once

#include "school/services/assessment/ServiceSousFamille.service.h"
