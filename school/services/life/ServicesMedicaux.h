// The infirmary's reference lists: the medical acts (TServiceActeMedical) and the symptoms
// (TServiceSymptomeMedical), as their declarations (ServiceActeMedical.service,
// ServiceSymptomeMedical.service) write them. A deletion first takes the act or symptom off every
// visit that names it, through the visits' service, in one level.
#pragma once

#include "school/services/life/ServiceActeMedical.service.h"
#include "school/services/lists/ServiceSymptomeMedical.service.h"
