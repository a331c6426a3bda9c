// The remote service IServiceRelationRencontreMatiere, as its declaration (ServiceRelationRencontreMatiere.service) writes it: its
// operations in wire order (a client sends 3 + the position), the parameters that carry an
// article, and its getter GetServiceRelationRencontreMatiere.
#pragma once

#include "school/services/life/ServiceRelationRencontreMatiere.interface.h"
