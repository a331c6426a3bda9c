// The remote service of the subject relaxations per resource (timetable and homework services):
// IServiceRelationAssouplissementMatiereRessource, its operations in wire order (a client sends 3 +
// the position). The interface is declared with the class service (people folder), whose deletion calls it.
#pragma once

#include "school/services/people/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/teaching/Types_ServicesDor.h"

namespace qv {

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationAssouplissementMatiereRessource> GetServiceRelationAssouplissementMatiereRessource(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
