// Stand-ins, under the GUIDs of the communication's services they stand for (the web spaces'
// events, notices and answers, the resources' web publication), holding only the operations that
// the deletions of students, staff and resources call (their positions are not the full
// interfaces', so they are registered for the server's own code only). Each records its calls and
// changes nothing.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/communication/I_ServiceLettreEnvoyee.h"
#include "school/services/core/I_ServiceCommunication.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// The communications' whole interface is declared with the common services
// (school/services/core/I_ServiceCommunication.h, included for the people's cascades); the sent
// letters' service is built (I_ServiceLettreEnvoyee.h).


#define QV_METHODES_IServiceInternetEvenement(M) QV_MODIFIER_INDIVIDU_PROVISOIRE_(M, ModifierIndividu)
QV_INTERFACE_SERVICE(IServiceInternetEvenement, "{8C7BF32A-4741-404B-B087-4B1D3C563732}")

#define QV_METHODES_IServiceInternetInfosDiverses(M) QV_MODIFIER_INDIVIDU_PROVISOIRE_(M, ModifierNumeroIndividu)
QV_INTERFACE_SERVICE(IServiceInternetInfosDiverses, "{337F2A76-332B-4121-8041-7FBCE30B1BE4}")

#define QV_METHODES_IServiceInternetReponseQuest(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceInternetReponseQuest, "{7C104624-D25E-4027-B305-498C12B9515F}")

// Every interface above, each given to S.
// The web publication of the resources: a deleted resource's publication records deleted.
#define QV_METHODES_IServicePublication(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServicePublication, "{327575B5-DF18-43E0-B2BD-0025C48DCA84}")

#define QV_SERVICES_COMMUNICATION_PROVISOIRES_(S) QV_SERVICES_COMMUNICATION_ENREGISTREURS_GENERES_(S)
#define QV_SERVICES_COMMUNICATION_ENREGISTREURS_GENERES_(S) \
  S(IServiceInternetEvenement) \
  S(IServiceInternetInfosDiverses) S(IServiceInternetReponseQuest) S(IServicePublication)

}  // namespace qv
