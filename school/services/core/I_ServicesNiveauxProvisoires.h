// Stand-ins, under the GUIDs of the services they stand for, of the services that the levels' and
// MEFs' changes and deletions and a weighting's deletion call, holding only the operations called
// (their positions are not the full interfaces', so they are registered for the server's own code
// only). The orientations' level links are a real service, declared with the assessment's
// (school/services/assessment/I_ServiceRelationOrientationNiveau.h); the forecast classes and their MEF links are real services, I_ServicesClassesPrev.h, and so
// are the forecast services, I_ServiceServicePrevisionnel.h, and the forecast structures, their
// subject/MEF links and slots, I_ServicesStructuresPRV.h).
//
// Here too, as the levels' and MEFs' services reach them, the recording stand-ins of the history
// evaluations and subject/MEF links (I_ServicesSuiviProvisoires.h lists them with the others). The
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

namespace qv {

// ModifierSurModele: the record read, its individual made the former teacher, written back
// (a placeholder table: the record's number and the former teacher are recorded).
#define QV_METHODES_IServiceEvaluationHistorique(M) \
  QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)               \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroArticle), (Valeur, Cardinal, ANumeroProfesseurHistorique))
QV_INTERFACE_SERVICE(IServiceEvaluationHistorique, "{6E74D6B0-E570-417C-8B75-1887E13C81B5}")

}  // namespace qv
