// The remote service IServiceRelationClasseSessionRencontre, as its declaration (ServiceRelationClasseSessionRencontre.service) writes it: its
// operations in wire order (a client sends 3 + the position), the parameters that carry an
// article, and its getter GetServiceRelationClasseSessionRencontre.
#pragma once

#include "school/services/life/ServiceRelationClasseSessionRencontre.interface.h"
