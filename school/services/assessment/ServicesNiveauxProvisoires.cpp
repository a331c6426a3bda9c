#include "school/services/assessment/ServicesNiveauxProvisoires.h"

#include "school/services/core/ServicesBaseScolaire.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TIServiceRelationOrientationNiveauProvisoire, TServiceEnregistreur)

QV_SERVICE_LOCAL(TIServiceRelationOrientationNiveauProvisoire)

}  // namespace qv
