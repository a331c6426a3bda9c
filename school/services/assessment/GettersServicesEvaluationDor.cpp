// The getters of the service interfaces of this folder that no service implements yet.
#include "school/services/assessment/I_ServiceMention.h"
#include "school/services/assessment/I_ServiceModeleOrientation.h"
#include "school/services/assessment/I_ServicePeriodeNotation.h"
#include "school/services/assessment/I_ServiceRelationClassePilierDeCompetence.h"
#include "school/services/assessment/I_ServiceRelationElevePilierDeCompetence.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_GETTER_SERVICE(IServiceMention, GetServiceMention)
QV_DEFINIR_GETTER_SERVICE(IServiceModeleOrientation, GetServiceModeleOrientation)
QV_DEFINIR_GETTER_SERVICE(IServicePeriodeNotation, GetServicePeriodeNotation)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationClassePilierDeCompetence, GetServiceRelationClassePilierDeCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationElevePilierDeCompetence, GetServiceRelationElevePilierDeCompetence)

}  // namespace qv
