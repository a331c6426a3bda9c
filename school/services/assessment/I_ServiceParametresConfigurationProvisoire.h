// The stand-in, under the GUID of the school configuration's service, of what the report-card
// layouts' service calls: IServiceParametresConfiguration.ModifierGestionECTS only (its position
// is not the full interface's, so it is registered for the server's own code only).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceParametresConfiguration(M) M(void, ModifierGestionECTS, (Valeur, Boolean, AGestionECTS))
QV_INTERFACE_SERVICE(IServiceParametresConfiguration, "{6863822B-4D95-4C01-A239-280E8EFEE3B2}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceParametresConfiguration> GetServiceParametresConfiguration(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
