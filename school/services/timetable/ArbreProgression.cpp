/*
 * Reads a progression's root folders and teachers from the base's tables, and works out new ranks
 * for siblings after a move. The two readers return arrays of their own, while the reordering
 * touches no table and leaves each rank to the caller's function.
 */
#include "school/services/timetable/ArbreProgression.h"

#include <algorithm>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"
#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"

namespace qv {

TCardinalDynArray DossiersRacines(TBaseXi* ABase, Cardinal ANumeroProgression) {
  TCardinalDynArray Dossiers = TableDeBase<TXiDossierProgression>(ABase)->NumerosDossiersOrdonnesDeProgression(ANumeroProgression);
  const TXiRelationDossierProgression& Relations = *TableDeBase<TXiRelationDossierProgression>(ABase);
  // erase_if keeps the order of what remains, so the rank order survives the filtering.
  std::erase_if(Dossiers, [&](Cardinal D) { return !Relations.EstRacine(D); });
  return Dossiers;
}

TCardinalDynArray ProfesseursDeProgression(TBaseXi* ABase, Cardinal ANumeroProgression) {
  const TXiRelationProgressionProfesseur& Liens = *TableDeBase<TXiRelationProgressionProfesseur>(ABase);
  TCardinalDynArray Professeurs;
  for (const Cardinal L : Liens.NumerosRelationsDeProgression(ANumeroProgression)) {
    TypeRelationProgressionProfesseur Lien{};
    Liens.LireArticle(L, Lien);
    Professeurs.push_back(Lien.NumeroProfesseur);
  }
  std::sort(Professeurs.begin(), Professeurs.end());
  return Professeurs;
}

void ReordonnerAvecContinuite(TCardinalDynArray ALignee, Cardinal ANumero, Integer AOrdre,
                              const std::function<void(Cardinal, Integer)>& AFixerOrdre) {
  if (ALignee.size() == 1) {
    AFixerOrdre(ANumero, 1);
    return;
  }
  // Removed first, so that the bound below is the size without ANumero. Moving 5 to rank 3 in 5,
  // 8, 9 leaves 8, 9, gives position 2 and ends as 8, 9, 5; rank 0 falls back to the front and
  // rank 10 to the end.
  std::erase(ALignee, ANumero);
  const Integer Position = std::clamp<Integer>(AOrdre - 1, 0, static_cast<Integer>(ALignee.size()));
  ALignee.insert(ALignee.begin() + Position, ANumero);
  // Siblings that did not move get their rank too, which closes gaps in the former ranks.
  for (size_t I = 0; I < ALignee.size(); ++I) AFixerOrdre(ALignee[I], static_cast<Integer>(I + 1));
}

}  // namespace qv
