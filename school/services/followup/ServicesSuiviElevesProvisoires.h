// The recording stand-ins of I_ServicesSuiviElevesProvisoires.h: each operation records its name and its number,
// duration and date arguments (an array by its elements; texts, sets and records left out) and
// changes nothing, but those below, which act on their tables.
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/followup/I_ServicesSuiviElevesProvisoires.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

QV_SERVICES_SUIVI_ELEVES_PROVISOIRES_(QV_SERVICE_ENREGISTREUR_)


// The stand-ins, registered in AListe over ABase, each unless the list already has a service
// under its GUID.
void CreerServicesSuiviElevesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
