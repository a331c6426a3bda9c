#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"

#include <algorithm>

#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Progression.h"

namespace qv {

TCardinalDynArray TXiRelationProgressionProfesseur::GetProgressionsDeProfesseurTriees(
    Cardinal ANumeroProfesseur) const {
  TCardinalDynArray LProgressions;
  if (ANumeroProfesseur == 0 || !FProgressions) return LProgressions;
  for (const Cardinal N : FProgressions->FIndexTitre->ListeNumeros())
    if (ChercherRelation(N, ANumeroProfesseur) != 0) LProgressions.push_back(N);
  return LProgressions;
}

TCardinalDynArray TXiRelationProgressionProfesseur::GetProgressionsDeProfesseurPourNiveauMatiere(
    Cardinal ANumeroProfesseur, Cardinal ANumeroNiveau, Cardinal ANumeroMatiere) const {
  if (!FProgressions) return {};
  TypeProgression LCle{};
  LCle.NumeroNiveau = ANumeroNiveau;
  LCle.NumeroMatiere = ANumeroMatiere;
  TCardinalDynArray LNiveauMatiere = FProgressions->ListeNumerosDeCle(FProgressions->FIndexNiveauMatiere, LCle, 2);
  std::sort(LNiveauMatiere.begin(), LNiveauMatiere.end());
  TCardinalDynArray LProgressions = GetProgressionsDeProfesseurTriees(ANumeroProfesseur);
  std::erase_if(LProgressions, [&](Cardinal N) {
    return !std::binary_search(LNiveauMatiere.begin(), LNiveauMatiere.end(), N);
  });
  return LProgressions;
}

}  // namespace qv
