// Stand-ins, under the GUIDs of the communication's services they stand for (communications, sent
// letters), holding only the operations that the deletions of students, staff and resources
// call (their positions are not the full interfaces', so they are registered for the server's own
// code only). Each records its calls and changes nothing.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/I_ServiceCommunication.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// The communications' stand-in is declared with the common services (school/services/core/I_ServiceCommunication.h).

#define QV_METHODES_IServiceLettreEnvoyee(M) QV_SUPPRESSION_CIBLE_PROVISOIRE_(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceLettreEnvoyee, "{38A4B43E-6D70-4341-9A53-C84DB226E520}")


// The web spaces' events, news items, survey answers and the resources' publications are built:
// their interfaces are included above for the deletions that call them.

// Every interface above, each given to S.
#define QV_SERVICES_COMMUNICATION_PROVISOIRES_(S) QV_SERVICES_COMMUNICATION_ENREGISTREURS_GENERES_(S)
#define QV_SERVICES_COMMUNICATION_ENREGISTREURS_GENERES_(S) \
  S(IServiceCommunication) S(IServiceLettreEnvoyee)

}  // namespace qv
