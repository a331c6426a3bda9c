// The remote service IServiceRencontre, as its declaration (ServiceRencontre.service) writes it: its
// operations in wire order (a client sends 3 + the position), the parameters that carry an
// article, and its getter GetServiceRencontre.
#pragma once

#include "school/services/life/ServiceRencontre.interface.h"
