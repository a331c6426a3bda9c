// Declared in the school services' common folder, so that the communication services call it too.
#pragma once

#include "school/services/core/ServiceInspecteurPedagogique.interface.h"
#include "school/services/core/ServiceRelationInspecteurDiscipline.interface.h"
#include "school/services/core/ServiceIntegriteInspecteurPedagogique.interface.h"
