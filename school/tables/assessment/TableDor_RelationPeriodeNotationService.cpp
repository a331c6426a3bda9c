/*
 * Looks up the settings of teaching services by grading period and converts ECTS credits to
 * thousandths. The lookup first replaces a group's part within a class by the group's own service.
 */
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"

#include <algorithm>
#include <cmath>

#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"

namespace qv {

TCardinalDynArray TXiRelationPeriodeNotationService::GetListePeriodesDeService(Cardinal ANumeroService) const {
  TCardinalDynArray R;
  for (const Cardinal N : GetListeRelationsDeService(ANumeroService))
    R.push_back(GetArticle(N, gaNil)->FContenu.NumeroPeriodeNotation);
  // The relations are not listed by period number, so the order is made here.
  std::sort(R.begin(), R.end());
  return R;
}

Cardinal TXiRelationPeriodeNotationService::GetNumeroRelationDeService(Cardinal ANumeroPeriodeNotation,
                                                                       Cardinal ANumeroService) const {
  Cardinal Service = ANumeroService;
  TypeService S{};
  // Only a service with both a class and a group is replaced; one that cannot be read keeps its
  // number.
  if (FServices && FServices->LireArticle(ANumeroService, S) && S.NumeroClasse != 0 && S.NumeroGroupe != 0)
    Service = FServices->GetNumeroService(S.GenreService, S.NumeroMatiere, 0, S.NumeroGroupe, S.NumeroProfesseur);
  return Service == 0 ? 0 : GetNumeroRelation(ANumeroPeriodeNotation, Service);
}

Int64 TXiRelationPeriodeNotationService::ReelEnNombreECTS(Double AValeur) {
  // Under the default rounding mode 0.0625 gives 62.5, hence 62, and 0.1875 gives 187.5, hence
  // 188.
  return static_cast<Int64>(std::nearbyint(AValeur * 1000.0));
}

}  // namespace qv
