// The stand-in of the internships' service over its table (its row of the local service list names
// it, server-only until the service is built): the students' deletion deletes their internships,
// each with its date ranges, follow-up entries and tutor and teacher links first; an offer's
// deletion detaches its internships and its change of subject gives them the subject. Each call
// is recorded, then done through the tables' checks.
#pragma once

#include "school/services/followup/ServicesSuiviElevesProvisoires.h"

namespace qv {

class TServiceStageProvisoireSurTable : public TIServiceStageProvisoire {
  QV_CLASSE(TServiceStageProvisoireSurTable)
 public:
  using TIServiceStageProvisoire::TIServiceStageProvisoire;
  // Each internship deleted with what hangs on it, the partial result by the option.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  // The internship's offer (0: none; any other must exist).
  void ModifierOffreDeStage(Cardinal ANumeroStage, Cardinal ANumeroOffreDeStage) override;
  // Each internship given the subject (which must exist), the modification's partial result by
  // the option.
  TRef<IResultat> ModifierSujetDeStageTableau(const TCardinalDynArray& ATableauStages, Cardinal ANumeroSujetDeStage,
                                              TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
