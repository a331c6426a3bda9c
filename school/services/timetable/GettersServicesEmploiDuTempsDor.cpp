// The getters of the service interfaces of this folder that no service implements yet.
#include "school/services/timetable/I_ServiceContenuDeCours.h"
#include "school/services/timetable/I_ServiceEtiquetteCours.h"
#include "school/services/timetable/I_ServiceRelationCahierDeTexteElement.h"
#include "school/services/teaching/I_ServiceRelationCoursEtiquette.h"
#include "school/services/teaching/I_ServiceRelationCoursSubstitut.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_GETTER_SERVICE(IServiceContenuDeCours, GetServiceContenuDeCours)
QV_DEFINIR_GETTER_SERVICE(IServiceEtiquetteCours, GetServiceEtiquetteCours)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationCahierDeTexteElement, GetServiceRelationCahierDeTexteElement)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationCoursEtiquette, GetServiceRelationCoursEtiquette)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationCoursSubstitut, GetServiceRelationCoursSubstitut)

}  // namespace qv
