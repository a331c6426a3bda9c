// The resources' absences' service (TServiceAbsenceRessource) and the accompanying teachers'
// links' (TServiceRelationAbsenceRessourceProf), as their declarations write them: an absence
// added replaces what it overlaps and merges with what it continues; holed week by week; given
// accompanying teachers when it is a class outing; deleted with what hangs on it.
#pragma once

#include "school/services/life/ServiceAbsenceRessource.service.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.service.h"
