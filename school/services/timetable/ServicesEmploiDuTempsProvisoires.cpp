#include "school/services/timetable/ServicesEmploiDuTempsProvisoires.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_EMPLOI_DU_TEMPS_ENREGISTRES_)

}  // namespace qv
