#include "school/services/teaching/ServicesMatiereProvisoires.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TIServiceRelationMatiereMatiereGEPProvisoire, TServiceEnregistreur)

QV_SERVICE_LOCAL(TIServiceRelationMatiereMatiereGEPProvisoire)

}  // namespace qv
