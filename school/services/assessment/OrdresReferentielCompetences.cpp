#include "school/services/assessment/OrdresReferentielCompetences.h"

#include <algorithm>

namespace qv {

void RenumeroterOrdres(std::vector<std::pair<Integer, Cardinal>> AOrdres, bool ATous,
                       const std::function<void(Cardinal, Integer)>& AEcrire) {
  std::sort(AOrdres.begin(), AOrdres.end());
  // The orders being distinct and increasing, those that go up come first: written from the last
  // of them down, then those that go down or stay, from the first up.
  const auto Place = [](size_t I) { return static_cast<Integer>(I + 1); };
  size_t Montees = 0;
  while (Montees < AOrdres.size() && Place(Montees) > AOrdres[Montees].first) ++Montees;
  for (size_t I = Montees; I-- > 0;) AEcrire(AOrdres[I].second, Place(I));
  for (size_t I = Montees; I < AOrdres.size(); ++I)
    if (ATous || AOrdres[I].first != Place(I)) AEcrire(AOrdres[I].second, Place(I));
}

}  // namespace qv
