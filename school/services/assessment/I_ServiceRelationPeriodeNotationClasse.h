// Declared in the school services' common folder, so that the school year's service calls it too.
#pragma once

#include "school/services/assessment/ServiceRelationPeriodeNotationClasse.interface.h"
