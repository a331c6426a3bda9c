// The recording stand-ins of I_ServicesSuiviProvisoires.h still written here (those of the
// assessment and the communication are in their folders, included): each operation records its name and
// its number, duration and date arguments (an array by its elements; texts, sets and records
// left out) and changes nothing.
#pragma once

#include <functional>
#include <type_traits>

#include "core/objets/Duree.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

QV_SERVICES_PERSONNES_ENREGISTREURS_GENERES_(QV_SERVICE_ENREGISTREUR_)

// The stand-ins, registered in AListe over ABase, each unless the list already has a service
// under its GUID.
void CreerServicesSuiviProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
