/*
 * Walks all the students once, collects the regime number of their current schooling, then sorts
 * and removes the repeats.
 */
#include "school/tables/assessment/Requetes_RegimeEleve.h"

#include <algorithm>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ParametresDor_Grille.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_RegimeEleve.h"

namespace qv {

TCardinalDynArray TRequetesRegimeEleve::GetListeRegimesUtilises(bool AAvecSansRegime) const {
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  FEleves->InitialiserParcours(LParcours);
  TypeEleve E{};
  while (FEleves->SuivantEtLire(LParcours, E)) {
    const Cardinal N = E.ScolariteActive.NumeroRegimeEleve;
    // Number 0 means the student has no regime, and it is kept only on request.
    if (N != 0 || AAvecSansRegime) R.push_back(N);
  }
  // Sorting must come first because unique removes adjacent repeats only: 3, 0, 3, 1 becomes 0, 1,
  // 3, 3 and then 0, 1, 3.
  std::sort(R.begin(), R.end());
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

template <>
TRequetesRegimeEleve* TBaseXiDor::CreerRequetesReellesVlt<TRequetesRegimeEleve>() {
  return EnregistrerRequetes(std::make_unique<TRequetesRegimeEleve>(
      Table<TXiClasse>(), Table<TXiEleve>(), Table<TXiRegimeEleve>(), Parametres<TParametresGrille>(),
      Requetes<TRequetesEleveVlt>()));
}

}  // namespace qv
