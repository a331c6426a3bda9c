// The internships' teachers' interface, declared in the follow-up folder with its service.
#pragma once

#include "school/services/life/ServiceRelationStageProfesseur.interface.h"
