// Stand-ins' interfaces, under the GUIDs of the services they stand for, of what names a
// resource (a teacher, a room...) in the timetable and follow-up tables: the deletions of the
// resources call them (the timetable's stand-ins are in school/services/timetable). Their
// positions are not the full interfaces', so they are offered to the server's own code only.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// None left: the meeting sessions' teachers' rooms have their whole interface
// (school/services/followup/I_ServiceRelationSessionRencontreProfSalle.h).

}  // namespace qv
