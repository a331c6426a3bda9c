// The remote service IServiceRelationRencontreResponsable, as its declaration (ServiceRelationRencontreResponsable.service) writes it: its
// operations in wire order (a client sends 3 + the position), the parameters that carry an
// article, and its getter GetServiceRelationRencontreResponsable.
#pragma once

#include "school/services/life/ServiceRelationRencontreResponsable.interface.h"
