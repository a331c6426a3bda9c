// Stand-ins, under the GUIDs of the assessment's services they stand for (marks, appraisals,
// competences, coefficients, orientation, councils), holding only the operations that the
// deletions of students, staff, classes and reference lists call (their positions are not the full
// interfaces', so they are registered for the server's own code only). Their tables are not built
// yet: each records its calls and changes nothing, but where a stand-in over its table says
// otherwise.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/services/assessment/I_ServiceConvocationConseil.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceRelationEleveCompetence(M) QV_MODIFIER_INDIVIDU_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationEleveCompetence, "{F6490704-911A-4759-8785-02A41875EBB1}")

#define QV_METHODES_IServiceRelationEleveSousItem(M) \
  QV_MODIFIER_INDIVIDU_TABLEAU_PROVISOIRE_(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationEleveSousItem, "{3FB3E4B8-BF53-4E1E-BBB4-285CA2BA99D3}")

#define QV_METHODES_IServiceEvaluation(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceEvaluation, "{7DCD553A-50F2-4783-AE5A-0A8BA0CC7B7A}")

// Creer: a student's result line in a service's period, with its bonus; the line moved to
// another period relation of its service.
#define QV_METHODES_IServiceRelationEleveService(M)                                                       \
  QV_SUPPRIMER_PROVISOIRE_(M)                                                                             \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroRelationPeriodeNotationService), \
    (Valeur, Word, ABonus), (Out, Cardinal, ANumeroCree))                                                 \
  M(void, ModifierRelationPeriodeNotationService, (Valeur, Cardinal, ANumeroArticle),                     \
    (Valeur, Cardinal, ANumeroRelationPeriodeNotationService))
QV_INTERFACE_SERVICE(IServiceRelationEleveService, "{67A2DCBB-7423-4850-B15C-F11236E5B95C}")

// Modifier: the appraisal moved to another grading period.
#define QV_METHODES_IServiceAppreciation(M) \
  QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)       \
  QV_SUPPRIMER_PROVISOIRE_(M) M(void, Modifier, (Valeur, Cardinal, ANumeroArticle), (Valeur, Cardinal, ANumeroPeriodeNotation))
QV_INTERFACE_SERVICE(IServiceAppreciation, "{573B8596-E97E-421C-B832-377AF69FEBBD}")

#define QV_METHODES_IServiceRelationPeriodeNotationEleve(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationPeriodeNotationEleve, "{5EE5FFB6-B750-487B-AA41-E77F726ABF61}")

#define QV_METHODES_IServiceRelationEleveJeuCoefficient(M) QV_SUPPRIMER_PROVISOIRE_(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationEleveJeuCoefficient, "{85690B4F-E307-4AC1-8CD6-0FF6E4FBA62B}")

#define QV_METHODES_IServiceNoteDEleve(M) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroArticle), (Valeur, Boolean, AAvecMAJDevoir))
QV_INTERFACE_SERVICE(IServiceNoteDEleve, "{0C3B71C8-C25E-4056-B9BF-B903F4872B06}")

// ModifierZone: an entry given another zone.
#define QV_METHODES_IServiceOrientationEleve(M)                                                              \
  QV_SUPPRIMER_PROVISOIRE_(M)                                                                                \
  M(void, Modifier, (Valeur, Cardinal, ANumeroOrientationEleve), (Const, TypeOrientationEleve, AOrientationEleve)) \
  M(void, ModifierZone, (Valeur, Cardinal, ANumeroOrientationEleve), (Valeur, Cardinal, ANumeroZone))
QV_INTERFACE_SERVICE(IServiceOrientationEleve, "{1B3CA107-00A6-4DFA-9ABE-EB024AA486B5}")

#define QV_METHODES_IServiceRelationEvaluationEleve(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationEvaluationEleve, "{7C72B8D3-0597-4A80-9FF9-3D9C9763192A}")

#define QV_METHODES_IServiceAppreciationGenerique(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceAppreciationGenerique, "{946760E8-52DB-4734-98C3-6E409B960DB0}")

#define QV_METHODES_IServiceRelationExamenScolaireMetaMatiere(M) QV_SUPPRIMER_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationExamenScolaireMetaMatiere, "{CA024D8F-D7E8-4C94-BF42-AABC2E2BB828}")

#define QV_METHODES_IServiceJeuCoefficient(M) QV_SUPPRIMER_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceJeuCoefficient, "{81851C5E-C517-441A-8333-64B3EB7AAEBC}")

#define QV_METHODES_IServiceConseilDeClasse(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceConseilDeClasse, "{450E046B-6AD4-4F70-B70A-7A02B95CAEF3}")

// The establishments' orientation links, which an establishment's deletion and the load's
// clean-up remove (stood in on their table: ServiceRelationOrientationEtablissementProvisoire.h).
#define QV_METHODES_IServiceRelationOrientationEtablissement(M) QV_SUPPRIMER_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationOrientationEtablissement, "{5E4B68B5-02CE-4DD7-8E29-81C6702F7731}")

// The recording stand-ins among the interfaces above and the councils' convocations',
// each given to S.
#define QV_SERVICES_EVALUATION_PROVISOIRES_(S) \
  S(IServiceConvocationConseil) S(IServiceRelationEleveCompetence) S(IServiceRelationEleveSousItem) \
  S(IServiceEvaluation) S(IServiceRelationEleveService) S(IServiceAppreciation) \
  S(IServiceRelationPeriodeNotationEleve) S(IServiceRelationEleveJeuCoefficient) S(IServiceNoteDEleve) \
  S(IServiceOrientationEleve) S(IServiceRelationEvaluationEleve) S(IServiceAppreciationGenerique) \
  S(IServiceRelationExamenScolaireMetaMatiere) S(IServiceJeuCoefficient) S(IServiceConseilDeClasse)

}  // namespace qv
