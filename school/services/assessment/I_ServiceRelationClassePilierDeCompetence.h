// The remote service of the classes' links to the competence framework's pillars (assessment
// services): IServiceRelationClassePilierDeCompetence, its operations in wire order (a client sends
// 3 + the position). The interface is declared with the class service (people folder), whose deletion calls it.
#pragma once

#include "school/services/people/I_ServiceRelationClassePilierDeCompetence.h"
#include "school/services/core/Types_ServicesDor.h"

namespace qv {

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationClassePilierDeCompetence> GetServiceRelationClassePilierDeCompetence(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
