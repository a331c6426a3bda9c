/*
 * Narrows a cancellation's requests to a set of weeks by reading each one back and testing its
 * replacement week.
 */
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"

#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"

namespace qv {

TCardinalDynArray TXiInfosDemandeRemplacement::DemandesDAnnulationSurDomaine(Cardinal ANumeroAnnulation,
                                                                             const TypeDomaine& ADomaine) const {
  TCardinalDynArray R;
  for (const Cardinal N : DemandesDAnnulation(ANumeroAnnulation)) {
    TypeInfosDemandeRemplacement D{};
    // A request that cannot be read is skipped and the others are still examined.
    if (!LireArticle(N, D)) continue;
    // Contient takes the weeks 1 to 52 only; a larger number never wraps into them.
    if (D.SemaineRemplacement <= 52 && ADomaine.Contient(Integer(D.SemaineRemplacement))) R.push_back(N);
  }
  // Filtering keeps the order in which DemandesDAnnulation gave the requests.
  return R;
}

}  // namespace qv
