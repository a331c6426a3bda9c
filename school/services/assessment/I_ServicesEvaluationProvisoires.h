// Stand-ins, under the GUIDs of the assessment's services they stand for (marks, competences,
// coefficients, councils), holding only the operations that the deletions of students, staff,
// classes and reference lists call (their positions are not the full interfaces', so they are
// registered for the server's own code only). Their tables are not built yet: each records its
// calls and changes nothing, but where a stand-in over its table says otherwise. The appraisals',
// coefficient sets', students' attachments to them, orientation entries', competence and sub-item
// results', students' bonuses' and students' period mentions' interfaces are whole,
// each in its own header, included here for the cascades that call them (the orientation
// entries' stand-in: ServicesNotationProvisoires.h).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/services/assessment/I_ServiceAppreciation.h"
#include "school/services/assessment/I_ServiceAppreciationGenerique.h"
#include "school/services/assessment/I_ServiceConseilDeClasse.h"
#include "school/services/assessment/I_ServiceConvocationConseil.h"
#include "school/services/assessment/I_ServiceJeuCoefficient.h"
#include "school/services/assessment/I_ServiceNoteDEleve.h"
#include "school/services/assessment/I_ServiceOrientationEleve.h"
#include "school/services/assessment/I_ServiceRelationOrientationEtablissement.h"
#include "school/services/assessment/I_ServiceRelationEleveJeuCoefficient.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveService.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationEleve.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// The evaluations' stand-in also holds what the server's guarded calls reach
// (AppelsGardesEvaluation.h).
#define QV_METHODES_IServiceEvaluation(M)                                                               \
  QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)                                                                   \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroEvaluation), (Const, String, ALibelle))            \
  M(void, ModifierDescriptif, (Valeur, Cardinal, ANumeroEvaluation), (Const, String, ADescriptif))      \
  M(void, ModifierDateValidation, (Valeur, Cardinal, ANumeroEvaluation), (Valeur, TDateTime, ADateValidation)) \
  M(void, ModifierAcquiseParDefaut, (Valeur, Cardinal, ANumeroEvaluation), (Valeur, Boolean, AAcquiseParDefaut)) \
  M(void, ModifierServiceLVE, (Valeur, Cardinal, ANumeroEvaluation), (Valeur, Cardinal, ANumeroServiceLVE)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroEvaluation))
QV_INTERFACE_SERVICE(IServiceEvaluation, "{7DCD553A-50F2-4783-AE5A-0A8BA0CC7B7A}")

#define QV_METHODES_IServiceRelationEvaluationEleve(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationEvaluationEleve, "{7C72B8D3-0597-4A80-9FF9-3D9C9763192A}")


// The recording stand-ins among the interfaces above, each given to S.
#define QV_SERVICES_EVALUATION_PROVISOIRES_(S) \
  S(IServiceEvaluation) \
  S(IServiceRelationEvaluationEleve)

}  // namespace qv
