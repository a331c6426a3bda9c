/*
 * Accumulates durations in a two-level map, resource then subject, and answers queries from it.
 * Adding is the only operation here that creates entries; the queries search with find, so asking
 * about an unknown resource leaves the map unchanged.
 */
#include "school/tables/timetable/Type_MatiereDuree.h"

namespace qv {

void TListeMatiereDureeParRessource::AjouterUneMatiereAUneRessource(Cardinal ANumeroRessource, Cardinal ANumeroMatiere,
                                                                   TypeDuree ADuree) {
  TDicMatiereDuree& L = FListeRessources[ANumeroRessource];
  // try_emplace leaves an existing entry untouched and reports it, so the duration is added
  // exactly once: 2 then 1 for the same pair stores 2, then 3.
  const auto [It, Nouveau] = L.try_emplace(ANumeroMatiere, ADuree);
  if (!Nouveau) It->second = It->second + ADuree;
}

TCardinalDynArray TListeMatiereDureeParRessource::NumerosMatieresDeRessource(Cardinal ANumeroRessource) const {
  TCardinalDynArray R;
  if (const auto It = FListeRessources.find(ANumeroRessource); It != FListeRessources.end())
    for (const auto& [Matiere, Duree] : It->second) R.push_back(Matiere);
  return R;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessourceEtLaMatiere(Cardinal ANumeroRessource,
                                                                          Cardinal ANumeroMatiere) const {
  const auto It = FListeRessources.find(ANumeroRessource);
  if (It == FListeRessources.end()) return {};
  const auto J = It->second.find(ANumeroMatiere);
  return J == It->second.end() ? TypeDuree{} : J->second;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessource(Cardinal ANumeroRessource) const {
  // An absent resource gives the same zero total as one whose durations are all zero.
  TypeDuree R;
  if (const auto It = FListeRessources.find(ANumeroRessource); It != FListeRessources.end())
    for (const auto& [Matiere, Duree] : It->second) R.Ajouter(Duree);
  return R;
}

TCardinalDynArray TListeMatiereDureeParRessource::NumerosRessource() const {
  TCardinalDynArray R;
  for (const auto& [Ressource, Matieres] : FListeRessources) R.push_back(Ressource);
  return R;
}

Cardinal TListeMatiereDureeParRessource::MatiereMaxDureeDeRessource(Cardinal ANumeroRessource) const {
  // Starting from zero with a strict comparison means a subject of zero duration is never chosen
  // and R stays 0. On a tie the winner depends on the map's unspecified order, so callers cannot
  // rely on which subject they get.
  TypeDuree Meilleure;
  Cardinal R = 0;
  for (const Cardinal S : NumerosMatieresDeRessource(ANumeroRessource))
    if (const TypeDuree D = DureePourLaRessourceEtLaMatiere(ANumeroRessource, S); D > Meilleure) {
      Meilleure = D;
      R = S;
    }
  return R;
}

}  // namespace qv
