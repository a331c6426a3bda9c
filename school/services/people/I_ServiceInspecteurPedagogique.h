// Declared in the school services' common folder, so that the communication services call it too.
#pragma once

#include "school/services/people/ServiceInspecteurPedagogique.interface.h"
#include "school/services/teaching/ServiceRelationInspecteurDiscipline.interface.h"
#include "school/services/core/ServiceIntegriteInspecteurPedagogique.interface.h"
