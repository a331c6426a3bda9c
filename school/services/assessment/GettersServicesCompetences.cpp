// The getters of the competence framework's and the competence results' service interfaces, and
// the pillars' exception.
#include "school/services/assessment/I_ServiceCompetence.h"
#include "school/services/assessment/I_ServiceElementPilierDeCompetence.h"
#include "school/services/assessment/I_ServicePalier.h"
#include "school/services/assessment/I_ServicePilierDeCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationPalierPilierDeCompetence.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(EOrdrePlusPetitQueUn, EExceptionSerialisable)
QV_DEFINIR_EXCEPTION(EOrdrePlusPetitQueUn)

QV_DEFINIR_GETTER_SERVICE(IServiceCompetence, GetServiceCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceElementPilierDeCompetence, GetServiceElementPilierDeCompetence)
QV_DEFINIR_GETTER_SERVICE(IServicePalier, GetServicePalier)
QV_DEFINIR_GETTER_SERVICE(IServicePilierDeCompetence, GetServicePilierDeCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationEleveCompetence, GetServiceRelationEleveCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationPalierPilierDeCompetence, GetServiceRelationPalierPilierDeCompetence)

}  // namespace qv
