// The getters of the service interfaces of this folder that no service implements yet, or that
// stand-ins implement.
#include "school/services/assessment/I_ServiceAppreciation.h"
#include "school/services/assessment/I_ServiceAppreciationAnnuelle.h"
#include "school/services/assessment/I_ServiceAppreciationGenerique.h"
#include "school/services/assessment/I_ServiceBulletin.h"
#include "school/services/assessment/I_ServiceCoefficientGeneral.h"
#include "school/services/assessment/I_ServiceDevoir.h"
#include "school/services/assessment/I_ServiceExamenScolaire.h"
#include "school/services/assessment/I_ServiceJeuCoefficient.h"
#include "school/services/assessment/I_ServiceMaquetteReleve.h"
#include "school/services/assessment/I_ServiceMention.h"
#include "school/services/assessment/I_ServiceModeleOrientation.h"
#include "school/services/assessment/I_ServiceOrientationEleve.h"
#include "school/services/assessment/I_ServicePeriodeNotation.h"
#include "school/services/assessment/I_ServiceRelationClassePilierDeCompetence.h"
#include "school/services/assessment/I_ServiceRelationDevoirService.h"
#include "school/services/assessment/I_ServiceRelationElevePilierDeCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/assessment/I_ServiceRelationNiveauPeriodeNotation.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationService.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_GETTER_SERVICE(IServiceAppreciation, GetServiceAppreciation)
QV_DEFINIR_GETTER_SERVICE(IServiceAppreciationAnnuelle, GetServiceAppreciationAnnuelle)
QV_DEFINIR_GETTER_SERVICE(IServiceAppreciationGenerique, GetServiceAppreciationGenerique)
QV_DEFINIR_GETTER_SERVICE(IServiceExamenScolaire, GetServiceExamenScolaire)
QV_DEFINIR_GETTER_SERVICE(IServiceJeuCoefficient, GetServiceJeuCoefficient)
QV_DEFINIR_GETTER_SERVICE(IServiceMaquetteReleve, GetServiceMaquetteReleve)
QV_DEFINIR_GETTER_SERVICE(IServiceMention, GetServiceMention)
QV_DEFINIR_GETTER_SERVICE(IServiceModeleOrientation, GetServiceModeleOrientation)
QV_DEFINIR_GETTER_SERVICE(IServiceOrientationEleve, GetServiceOrientationEleve)
QV_DEFINIR_GETTER_SERVICE(IServicePeriodeNotation, GetServicePeriodeNotation)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationClassePilierDeCompetence, GetServiceRelationClassePilierDeCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationElevePilierDeCompetence, GetServiceRelationElevePilierDeCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationEleveSousItem, GetServiceRelationEleveSousItem)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationNiveauPeriodeNotation, GetServiceRelationNiveauPeriodeNotation)
QV_DEFINIR_GETTER_SERVICE(IServiceBulletin, GetServiceBulletin)
QV_DEFINIR_GETTER_SERVICE(IServiceCoefficientGeneral, GetServiceCoefficientGeneral)
QV_DEFINIR_GETTER_SERVICE(IServiceDevoir, GetServiceDevoir)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationDevoirService, GetServiceRelationDevoirService)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationPeriodeNotationClasse, GetServiceRelationPeriodeNotationClasse)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationPeriodeNotationService, GetServiceRelationPeriodeNotationService)

}  // namespace qv
