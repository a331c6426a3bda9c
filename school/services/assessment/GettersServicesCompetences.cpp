// The getters of the competence framework's, the competence results' and the competence
// evaluations' service interfaces, and the pillars' exception.
#include "school/services/assessment/I_ServiceCompetence.h"
#include "school/services/assessment/I_ServiceElementPilierDeCompetence.h"
#include "school/services/assessment/I_ServiceEvaluation.h"
#include "school/services/assessment/I_ServiceEvaluationHistorique.h"
#include "school/services/assessment/I_ServiceNiveauDAcquisition.h"
#include "school/services/assessment/I_ServicePalier.h"
#include "school/services/assessment/I_ServicePilierDeCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/I_ServiceRelationEvaluationSousItem.h"
#include "school/services/assessment/I_ServiceRelationPalierPilierDeCompetence.h"
#include "school/services/assessment/I_ServiceSousItem.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(EOrdrePlusPetitQueUn, EExceptionSerialisable)
QV_DEFINIR_EXCEPTION(EOrdrePlusPetitQueUn)

QV_DEFINIR_GETTER_SERVICE(IServiceCompetence, GetServiceCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceElementPilierDeCompetence, GetServiceElementPilierDeCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceEvaluation, GetServiceEvaluation)
QV_DEFINIR_GETTER_SERVICE(IServiceEvaluationHistorique, GetServiceEvaluationHistorique)
QV_DEFINIR_GETTER_SERVICE(IServiceNiveauDAcquisition, GetServiceNiveauDAcquisition)
QV_DEFINIR_GETTER_SERVICE(IServicePalier, GetServicePalier)
QV_DEFINIR_GETTER_SERVICE(IServicePilierDeCompetence, GetServicePilierDeCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationEleveCompetence, GetServiceRelationEleveCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationEvaluationEleve, GetServiceRelationEvaluationEleve)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationEvaluationSousItem, GetServiceRelationEvaluationSousItem)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationPalierPilierDeCompetence, GetServiceRelationPalierPilierDeCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceSousItem, GetServiceSousItem)

}  // namespace qv
