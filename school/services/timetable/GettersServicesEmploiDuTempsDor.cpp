// The getters of the service interfaces of this folder that no service implements yet.
#include "school/services/core/I_ServiceContenuDeCours.h"
#include "school/services/core/I_ServiceRelationCahierDeTexteElement.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_GETTER_SERVICE(IServiceContenuDeCours, GetServiceContenuDeCours)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationCahierDeTexteElement, GetServiceRelationCahierDeTexteElement)

}  // namespace qv
