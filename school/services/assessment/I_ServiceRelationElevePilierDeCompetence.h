// The remote service of the students' links to the competence framework's pillars (assessment
// services): IServiceRelationElevePilierDeCompetence, its operations in wire order (a client sends
// 3 + the position). The interface is declared with the people services (people folder), whose
// cascades call it.
#pragma once

#include "school/services/people/I_ServiceRelationElevePilierDeCompetence.h"
#include "school/services/core/Types_ServicesDor.h"

namespace qv {

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationElevePilierDeCompetence> GetServiceRelationElevePilierDeCompetence(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
