// The getters of the competence framework's, the competence results' and the competence
// evaluations' service interfaces, and the pillars' exception.
#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/assessment/ServiceElementPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceNiveauDAcquisition.interface.h"
#include "school/services/assessment/ServicePalier.interface.h"
#include "school/services/assessment/I_ServicePilierDeCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/I_ServiceRelationEvaluationSousItem.h"
#include "school/services/assessment/ServiceRelationPalierPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceSousItem.interface.h"
#include "services/ServiceDeListe.h"

namespace qv {

// Defines EOrdrePlusPetitQueUn, an exception type whose declared parent is EExceptionSerialisable.
// The first macro names the class together with that parent, and the second names the exception
// alone, so a rename must reach both lines, while a change of parent touches only the first. The
// definitions stand at namespace level in qv and hold no logic of their own.
QV_DEFINIR_CLASSE(EOrdrePlusPetitQueUn, EExceptionSerialisable)
QV_DEFINIR_EXCEPTION(EOrdrePlusPetitQueUn)


}  // namespace qv
