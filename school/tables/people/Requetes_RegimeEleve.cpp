#include "school/tables/people/Requetes_RegimeEleve.h"

#include <algorithm>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_RegimeEleve.h"

namespace qv {

TCardinalDynArray TRequetesRegimeEleve::GetListeRegimesUtilises(bool AAvecSansRegime) const {
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  FEleves->InitialiserParcours(LParcours);
  TypeEleve E{};
  while (FEleves->SuivantEtLire(LParcours, E)) {
    const Cardinal N = E.ScolariteActive.NumeroRegimeEleve;
    if (N != 0 || AAvecSansRegime) R.push_back(N);
  }
  std::sort(R.begin(), R.end());
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

bool TRequetesRegimeEleve::EleveMangeAuRepas(Cardinal AEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate) const {
  TypeEleve E{};
  TypeRegimeEleve R{};
  if (!FEleves->LireArticle(AEleve, E) || !FRegimes->LireArticle(E.ScolariteActive.NumeroRegimeEleve, R)) return false;
  if (!R.GenreRegime.Contient(AGenreRepas)) return false;
  const Integer LJour = FGrille->IndiceGrilleDeDate(ADate);
  return LJour >= 0 && LJour < 7 && E.RegimeHebdomadaire[static_cast<TypeJourGrille>(LJour)].Contient(AGenreRepas);
}

template <>
TRequetesRegimeEleve* TBaseXiDor::CreerRequetesReellesVlt<TRequetesRegimeEleve>() {
  return EnregistrerRequetes(std::make_unique<TRequetesRegimeEleve>(
      Table<TXiClasse>(), Table<TXiEleve>(), Table<TXiRegimeEleve>(), Parametres<TParametresGrille>(),
      Requetes<TRequetesEleveVlt>()));
}

}  // namespace qv
