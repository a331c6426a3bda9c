// Stand-ins, under the GUIDs of the assessment's services they stand for, of what the students',
// classes' and levels' services call besides the deletions' lists (I_ServicesEvaluationProvisoires.h),
// holding only the operations called (their positions are not the full interfaces', so they are
// registered for the server's own code only):
//
//   none is left: the diploma records' and the history evaluations' interfaces are whole
//       (I_ServiceInfosBrevetEleve.h, I_ServiceEvaluationHistorique.h), included here for the
//       students' and levels' services that call them.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/assessment/I_ServiceAppreciationAnnuelle.h"
#include "school/services/assessment/I_ServiceCoefficientGeneral.h"
#include "school/services/assessment/I_ServiceEvaluationHistorique.h"
#include "school/services/assessment/I_ServiceInfosBrevetEleve.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"
#include "school/services/core/I_ServicesNiveauxProvisoires.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// The recording stand-ins of this list, each interface given to S.
#define QV_SERVICES_NOTATION_PROVISOIRES_(S)

}  // namespace qv
