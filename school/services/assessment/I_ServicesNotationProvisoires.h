// Stand-ins, under the GUIDs of the assessment's services they stand for, of what the students',
// classes' and levels' services call besides the deletions' lists (I_ServicesEvaluationProvisoires.h),
// holding only the operations called (their positions are not the full interfaces', so they are
// registered for the server's own code only):
//
//   IServiceInfosBrevetEleve.Creer, Supprimer and ModifierEvaluationA2LangueRegionale   record
//       the call, then create, delete or change the record through the table's checked
//       operations
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/assessment/I_ServiceAppreciationAnnuelle.h"
#include "school/services/assessment/I_ServiceCoefficientGeneral.h"
#include "school/services/assessment/I_ServiceEvaluationHistorique.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"
#include "school/services/core/I_ServicesNiveauxProvisoires.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/core/ParametresDor_Brevet.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceInfosBrevetEleve(M)                                                    \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroPalier),              \
    (Valeur, Cardinal, ANumeroRelationElevePilier), (Out, Cardinal, ANumeroCree))                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroInfosBrevet))                                       \
  M(void, ModifierEvaluationA2LangueRegionale, (Valeur, Cardinal, ANumeroInfosBrevetEleve),        \
    (Valeur, Cardinal, AEvaluationA2LangueRegionale))
QV_INTERFACE_SERVICE(IServiceInfosBrevetEleve, "{17FD1167-B235-43BB-AADC-773FE2F8111E}")

// The recording stand-ins of this list, each interface given to S.
#define QV_SERVICES_NOTATION_PROVISOIRES_(S)

}  // namespace qv
