// Declared in the school services' common folder, so that the settings services call it too.
#pragma once

#include "school/services/people/ServiceAutorisationProfesseur.interface.h"
