// The server's own calls of the appraisals', the year appraisals' and the evaluations' services of the current base
// (web data entry, the cleaning of a base for a new year, the history-transfer sheet), each
// answering whether it went through (school/services/core/AppelsServicesGardes.h: one nested
// level, rolled back when anything is raised). A creation makes the new appraisal the current one
// of its table.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.enregistrement.h"

namespace qv {

bool CreerAppreciation(Cardinal ANumeroEleve, Cardinal ANumeroClasse, Cardinal ANumeroService, Cardinal ARangAppreciation,
                       Cardinal ANumeroPeriodeNotation, const String& AIntitule);
bool ModifierAppreciationIntitule(Cardinal ANumeroAppreciation, const String& AIntitule);
bool SupprimerAppreciation(Cardinal ANumeroAppreciation);
bool SupprimerAppreciationTableau(const TCardinalDynArray& ATableauAppreciations);

// The competence evaluations.
bool ModifierEvaluationLibelle(Cardinal ANumeroEvaluation, const String& ALibelle);
bool ModifierEvaluationDescriptif(Cardinal ANumeroEvaluation, const String& ADescriptif);
bool ModifierEvaluationDateValidation(Cardinal ANumeroEvaluation, TDateTime ADateValidation);
bool ModifierEvaluationAcquiseParDefaut(Cardinal ANumeroEvaluation, Boolean AAcquiseParDefaut);
bool ModifierEvaluationServiceLVE(Cardinal ANumeroEvaluation, Cardinal ANumeroServiceLVE);
bool SupprimerEvaluation(Cardinal ANumeroEvaluation);
bool SupprimerEvaluationTableau(const TCardinalDynArray& ATableauEvaluations);

// The year appraisals.
bool CreerAppreciationAnnuelle(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                               Cardinal ANumeroService, const String& ALibelle);
bool ModifierAppreciationAnnuelle(Cardinal ANumeroAppreciationAnnuelle, const TypeAppreciationAnnuelle& AAppreciation);
bool ModifierLibelleAppreciationAnnuelle(Cardinal ANumeroAppreciationAnnuelle, const String& ALibelle);
bool SupprimerAppreciationAnnuelle(Cardinal ANumeroAppreciationAnnuelle);
// Whether the web entry keeps an appraisal whose text it empties or deletes: never. The table's
// current article is the same before and after.
bool EstAppreciationAnnuelleAConserver(Cardinal ANumeroAppreciationAnnuelle);
// ARappel for each year appraisal of the current base in the order of the table's key, each made
// current in turn (the walk's next one found before ARappel runs, the appraisal made current again
// after it), until ARappel answers true; the table's current article restored. ARappel's last
// answer; false without a base or an appraisal.
bool ParcourirAppreciationsAnnuelles(const std::function<bool(Cardinal ANumeroAppreciationAnnuelle)>& ARappel);
// The year appraisals of the level.
Cardinal NombreAppreciationsAnnuellesDuNiveau(Cardinal ANumeroNiveau);
// When the subject exists: each year appraisal of each of its teaching services gets the
// meta-subject (ModifierAppreciationAnnuelle, one guarded call each); the subjects' current
// article is the same before and after.
void ReporterMetaMatiereSurAppreciationsAnnuelles(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere);

}  // namespace qv
