// The getters of the service interfaces of this folder that are defined apart from their
// services' sources.
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/I_ServiceBulletin.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceECTSEleve.interface.h"
#include "school/services/assessment/ServiceExamenScolaire.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/I_ServicePeriodeNotation.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationNiveauPeriodeNotation.interface.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "services/ServiceDeListe.h"

namespace qv {

// Defines the getters through which callers obtain the notation periods' service, the bulletins'
// service and the service relating periods to classes. Each line pairs an interface with the name
// of its getter, so the two arguments must stay matched: the interface decides which service is
// looked up, and the name is what callers link against. The lookup works on a list of service
// proxies, which has to hold the wanted service before its getter is called. The lines share no
// state and their order does not matter.
QV_DEFINIR_GETTER_SERVICE(IServicePeriodeNotation, GetServicePeriodeNotation)
QV_DEFINIR_GETTER_SERVICE(IServiceBulletin, GetServiceBulletin)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationPeriodeNotationClasse, GetServiceRelationPeriodeNotationClasse)

}  // namespace qv
