#include "school/services/timetable/ServicesEmploiDuTempsProvisoires.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/TableDor_RelationAbsenceRessourceProf.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_EMPLOI_DU_TEMPS_ENREGISTRES_)

QV_ENREGISTREUR_SUPPRESSION_TABLEAU_DEFINI_(IServiceRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf)

}  // namespace qv
