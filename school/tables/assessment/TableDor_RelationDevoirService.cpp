/*
 * Gives new test-service relations their default period and finds the services of a test. The
 * single-service lookup takes the head of the sorted list, so its answer does not depend on
 * relation order.
 */
#include "school/tables/assessment/TableDor_RelationDevoirService.h"

#include <algorithm>

#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/teaching/TableDor_Service.h"

namespace qv {

void TXiRelationDevoirService::InitialiserContenu(TypeRelationDevoirService& AEnregistrement) {
  TXiRelationDevoirService_Base::InitialiserContenu(AEnregistrement);
  // The period table may be absent; the base's initial value then stays. An unregistered first
  // trimester gives 0.
  if (FPeriodes) AEnregistrement.NumeroPeriodeNotationPrincipale = FPeriodes->GetNumeroPeriodePredefinie(pnTrimestre1);
}

Cardinal TXiRelationDevoirService::GetNumeroRelation(Cardinal ANumeroDevoir, Cardinal ANumeroService) const {
  TypeRelationDevoirService L{};
  L.NumeroDevoir = ANumeroDevoir;
  L.NumeroService = ANumeroService;
  return NumeroDeCle(FIndexDevoir, L);
}

TCardinalDynArray TXiRelationDevoirService::GetListeServicesDeDevoir(Cardinal ANumeroDevoir) const {
  TCardinalDynArray R;
  for (const Cardinal N : GetListeRelationsDeDevoir(ANumeroDevoir)) R.push_back(GetArticle(N, gaNil)->FContenu.NumeroService);
  std::sort(R.begin(), R.end());
  return R;
}

Cardinal TXiRelationDevoirService::GetServiceDeDevoir(Cardinal ANumeroDevoir) const {
  const TCardinalDynArray L = GetListeServicesDeDevoir(ANumeroDevoir);
  // The lowest service number wins: relations to services 12 and 5 give 5.
  return L.empty() ? 0 : L.front();
}

}  // namespace qv
