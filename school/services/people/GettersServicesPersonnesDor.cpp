// The getters of the service interfaces declared in this folder whose services are built in other
// folders, or served by the server-only stand-ins of the list.
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/lists/ServiceModaliteAffectation.interface.h"
#include "school/services/communication/I_ServiceParametresCalculateur.h"
#include "school/services/people/ServicePoleDisciplinaire.interface.h"
#include "school/services/people/I_ServiceProfesseurHistorique.h"
#include "school/services/life/I_ServiceRelationStageProfesseur.h"
#include "school/services/timetable/ServiceRelationCoursRessource.interface.h"
#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/timetable/ServiceRelationMatiereMatiereGEP.interface.h"
#include "school/services/core/ServiceDocumentJointServeur.interface.h"
#include "school/services/communication/ServiceDocumentJoint.interface.h"
#include "services/ServiceDeListe.h"

namespace qv {


}  // namespace qv
