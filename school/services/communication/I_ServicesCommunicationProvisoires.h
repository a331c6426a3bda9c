// The communication's services that the deletions of students, staff and resources call, all
// built: their interfaces, gathered here for those deletions, and no stand-in left.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/communication/I_ServiceLettreEnvoyee.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/I_ServiceCommunication.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// The stand-ins' list, empty: every service it held is built.
#define QV_SERVICES_COMMUNICATION_PROVISOIRES_(S) QV_SERVICES_COMMUNICATION_ENREGISTREURS_GENERES_(S)
#define QV_SERVICES_COMMUNICATION_ENREGISTREURS_GENERES_(S)

}  // namespace qv
