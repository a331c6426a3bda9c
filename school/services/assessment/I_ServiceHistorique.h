// The remote service of the history records (assessment services): IServiceHistorique, as its
// declaration (ServiceHistorique.service) writes it: its operations in wire order (a client sends
// 3 + the position), the parameters that carry an article (those chosen by a genre are declared
// by the service's constructor), and its getter. The students', teachers' and classes' cascades
// reach it.
#pragma once

#include "school/services/assessment/ServiceHistorique.interface.h"
