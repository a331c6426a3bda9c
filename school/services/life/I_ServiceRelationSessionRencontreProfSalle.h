// The remote service IServiceRelationSessionRencontreProfSalle, as its declaration (ServiceRelationSessionRencontreProfSalle.service) writes it: its
// operations in wire order (a client sends 3 + the position), the parameters that carry an
// article, and its getter GetServiceRelationSessionRencontreProfSalle.
#pragma once

#include "school/services/life/ServiceRelationSessionRencontreProfSalle.interface.h"
