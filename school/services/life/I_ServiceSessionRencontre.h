// The remote service IServiceSessionRencontre, as its declaration (ServiceSessionRencontre.service) writes it: its
// operations in wire order (a client sends 3 + the position), the parameters that carry an
// article, and its getter GetServiceSessionRencontre.
#pragma once

#include "school/services/life/ServiceSessionRencontre.interface.h"
