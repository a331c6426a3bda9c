// Stand-ins, under the GUIDs of the services they stand for, of the services that the levels' and
// MEFs' changes and deletions and a weighting's deletion call, holding only the operations called
// (their positions are not the full interfaces', so they are registered for the server's own code
// only). The orientations' level links are a real service, declared with the assessment's
// (school/services/assessment/I_ServiceRelationOrientationNiveau.h); the forecast classes and their MEF links are real services, I_ServicesClassesPrev.h, and so
// are the forecast services, I_ServiceServicePrevisionnel.h, and the forecast structures, their
// subject/MEF links and slots, I_ServicesStructuresPRV.h).
//
// Here too, as the levels' and MEFs' services reach them, the recording stand-ins of the
// subject/MEF links (I_ServicesSuiviProvisoires.h lists them with the others); the history
// evaluations' service is real (school/services/assessment/I_ServiceEvaluationHistorique.h). The
// level/grading-period links' and the year appraisals' interfaces are whole, with the assessment's
// services (school/services/assessment/I_ServiceRelationNiveauPeriodeNotation.h,
// I_ServiceAppreciationAnnuelle.h).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/I_ServiceRelationMatiereMEF.h"
#include "school/services/core/I_ServicesClassesPrev.h"
#include "school/services/core/I_ServiceServicePrevisionnel.h"
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/tables/timetable/TableDor_ServicePrevisionnel.enregistrement.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {}  // namespace qv
