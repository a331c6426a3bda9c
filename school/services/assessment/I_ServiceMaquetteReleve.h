// The remote service of the marks-statement templates (assessment services),
// IServiceMaquetteReleve, as its declaration (ServiceMaquetteReleve.service) writes it: its 58
// operations in wire order (a client sends 3 + the position), the parameters that carry an
// article, and its getter.
#pragma once

#include "school/services/assessment/ServiceMaquetteReleve.interface.h"
