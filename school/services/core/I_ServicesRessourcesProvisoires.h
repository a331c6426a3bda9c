// Stand-ins' interfaces, under the GUIDs of the services they stand for, of what names a
// resource (a teacher, a room...) in the timetable and follow-up tables: the deletions of the
// resources call them (the timetable's stand-ins are in school/services/timetable). Their
// positions are not the full interfaces', so they are offered to the server's own code only.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceRelationSessionRencontreProfSalle(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationSessionRencontreProfSalle, "{F67406AD-C152-49B5-B608-6522E4F97182}")

}  // namespace qv
