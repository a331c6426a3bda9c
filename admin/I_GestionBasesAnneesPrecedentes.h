// The previous-year store's interfaces, declared in app/ so that the served services reach them.
#pragma once

#include "app/I_GestionBasesAnneesPrecedentes.h"
