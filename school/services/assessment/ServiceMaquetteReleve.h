// The service of IServiceMaquetteReleve, as its declaration (ServiceMaquetteReleve.service)
// writes it; the operations written by hand are in ServiceMaquetteReleve.cpp.
#pragma once

#include "school/services/assessment/ServiceMaquetteReleve.service.h"
