// The getters of the service interfaces declared in this folder that no service implements yet.
#include "school/services/teaching/I_ServiceContenuDeCours.h"
#include "school/services/teaching/I_ServiceConvocationConseil.h"
#include "school/services/teaching/I_ServiceEtiquetteCours.h"
#include "school/services/teaching/I_ServiceMatiereGEP.h"
#include "school/services/teaching/I_ServiceMention.h"
#include "school/services/teaching/I_ServiceModaliteService.h"
#include "school/services/teaching/I_ServiceModeleOrientation.h"
#include "school/services/teaching/I_ServiceMotifAbsenceEleve.h"
#include "school/services/teaching/I_ServicePeriodeNotation.h"
#include "school/services/teaching/I_ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/services/people/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/teaching/I_ServiceRelationCahierDeTexteElement.h"
#include "school/services/teaching/I_ServiceRelationClassePilierDeCompetence.h"
#include "school/services/teaching/I_ServiceRelationCoursEtiquette.h"
#include "school/services/teaching/I_ServiceRelationCoursSubstitut.h"
#include "school/services/teaching/I_ServiceRelationElevePilierDeCompetence.h"
#include "school/services/people/I_ServiceRelationMatiereMatiereGEP.h"
#include "school/services/teaching/I_ServiceSymptomeMedical.h"
#include "school/services/teaching/I_ServiceTypeDeStage.h"
#include "school/services/teaching/I_ServiceVisaCahierDeTexte.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_GETTER_SERVICE(IServiceContenuDeCours, GetServiceContenuDeCours)
QV_DEFINIR_GETTER_SERVICE(IServiceConvocationConseil, GetServiceConvocationConseil)
QV_DEFINIR_GETTER_SERVICE(IServiceEtiquetteCours, GetServiceEtiquetteCours)
QV_DEFINIR_GETTER_SERVICE(IServiceMatiereGEP, GetServiceMatiereGEP)
QV_DEFINIR_GETTER_SERVICE(IServiceMention, GetServiceMention)
QV_DEFINIR_GETTER_SERVICE(IServiceModaliteService, GetServiceModaliteService)
QV_DEFINIR_GETTER_SERVICE(IServiceModeleOrientation, GetServiceModeleOrientation)
QV_DEFINIR_GETTER_SERVICE(IServiceMotifAbsenceEleve, GetServiceMotifAbsenceEleve)
QV_DEFINIR_GETTER_SERVICE(IServicePeriodeNotation, GetServicePeriodeNotation)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationAssouplissementMatiereRessource, GetServiceRelationAssouplissementMatiereRessource)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationCahierDeTexteElement, GetServiceRelationCahierDeTexteElement)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationClassePilierDeCompetence, GetServiceRelationClassePilierDeCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationCoursEtiquette, GetServiceRelationCoursEtiquette)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationCoursSubstitut, GetServiceRelationCoursSubstitut)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationElevePilierDeCompetence, GetServiceRelationElevePilierDeCompetence)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationMatiereMatiereGEP, GetServiceRelationMatiereMatiereGEP)
QV_DEFINIR_GETTER_SERVICE(IServiceSymptomeMedical, GetServiceSymptomeMedical)
QV_DEFINIR_GETTER_SERVICE(IServiceTypeDeStage, GetServiceTypeDeStage)
QV_DEFINIR_GETTER_SERVICE(IServiceVisaCahierDeTexte, GetServiceVisaCahierDeTexte)
QV_DEFINIR_GETTER_SERVICE(IServiceRelationAlternancePeriodeCalendrierCalendrier,
                          GetServiceRelationAlternancePeriodeCalendrierCalendrier)

}  // namespace qv
