// The getters of the service interfaces declared in this folder whose services are built in other
// folders, or served by the server-only stand-ins of the list.
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/people/ServiceModaliteAffectation.interface.h"
#include "school/services/communication/I_ServiceParametresCalculateur.h"
#include "school/services/people/ServicePoleDisciplinaire.interface.h"
#include "school/services/people/I_ServiceProfesseurHistorique.h"
#include "school/services/people/I_ServiceRelationStageProfesseur.h"
#include "school/services/core/ServiceRelationCoursRessource.interface.h"
#include "school/services/core/ServiceCahierDeTexte.interface.h"
#include "school/services/core/ServiceRelationMatiereMatiereGEP.interface.h"
#include "school/services/core/ServiceDocumentJointServeur.interface.h"
#include "school/services/core/ServiceDocumentJoint.interface.h"
#include "services/ServiceDeListe.h"

namespace qv {


}  // namespace qv
