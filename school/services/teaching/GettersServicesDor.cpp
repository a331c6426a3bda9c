// The getters of the service interfaces of this folder that no service of the folder defines:
// declared only, or served by the edition's course services and the stand-ins of the list.
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/teaching/ServiceMatiereGEP.interface.h"
#include "school/services/lists/ServiceModaliteService.interface.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_GETTER_SERVICE(IServiceCours, GetServiceCours)

}  // namespace qv
