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
#include "school/services/assessment/I_ServiceEvaluation.h"
#include "school/services/assessment/I_ServiceEvaluationHistorique.h"
#include "school/services/assessment/I_ServiceJeuCoefficient.h"
#include "school/services/assessment/I_ServiceNoteDEleve.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveJeuCoefficient.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveService.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationEleve.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// The recording stand-ins among the assessment's: none is left (the list is kept for the
// cascades' lists that name it).
#define QV_SERVICES_EVALUATION_PROVISOIRES_(S)

}  // namespace qv
