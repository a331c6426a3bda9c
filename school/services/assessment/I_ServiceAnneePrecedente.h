// The remote service of the previous school years (assessment services): IServiceAnneePrecedente,
// as its declaration (ServiceAnneePrecedente.service) writes it: its two operations in wire order
// (a client sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "school/services/assessment/ServiceAnneePrecedente.interface.h"
