// The recording stand-ins of I_ServicesCommunicationProvisoires.h: each operation records its name and its number,
// duration and date arguments (an array by its elements; texts, sets and records left out) and
// changes nothing.
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/communication/I_ServicesCommunicationProvisoires.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

QV_SERVICES_COMMUNICATION_ENREGISTREURS_GENERES_(QV_SERVICE_ENREGISTREUR_)


// The stand-ins, registered in AListe over ABase, each unless the list already has a service
// under its GUID.
void CreerServicesCommunicationProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
