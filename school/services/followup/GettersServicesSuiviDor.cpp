// The getters of the service interfaces of this folder that no service implements yet.
#include "school/services/followup/I_ServiceTypeDeStage.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_GETTER_SERVICE(IServiceTypeDeStage, GetServiceTypeDeStage)

}  // namespace qv
