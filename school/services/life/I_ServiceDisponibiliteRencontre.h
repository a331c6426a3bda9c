// The remote service IServiceDisponibiliteRencontre, as its declaration (ServiceDisponibiliteRencontre.service) writes it: its
// operations in wire order (a client sends 3 + the position), the parameters that carry an
// article, and its getter GetServiceDisponibiliteRencontre.
#pragma once

#include "school/services/life/ServiceDisponibiliteRencontre.interface.h"
