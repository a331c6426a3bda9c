/*
 * Answers lookups on a student's pillar results by filling the leading fields of a zeroed key
 * record and asking an index for the rows that share them. The number passed with the key says how
 * many fields must match, so the fields left at zero are not part of the search. The other lookups
 * build on these: the student's pillars drive the search by level, and the "LVE-A2" variants first
 * ask the pillar table for that pillar's number.
 */
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"

#include <algorithm>

#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

TCardinalDynArray TXiRelationElevePilierDeCompetence::GetListeRelationsDElevePilier(Cardinal AEleve,
                                                                                    Cardinal APilier) const {
  // Only the student and the pillar are matched, the first 2 fields of the index. Level and
  // service stay at zero and merely order the rows found.
  TypeRelationElevePilierDeCompetence LCle{};
  LCle.NumeroEleve = AEleve;
  LCle.NumeroPilierDeCompetence = APilier;
  return ListeNumerosDeCle(FIndexElevePilierPalierService, LCle, 2);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::GetListeRelationsDElevePilierPalier(Cardinal AEleve,
                                                                                          Cardinal APilier,
                                                                                          Cardinal APalier) const {
  TypeRelationElevePilierDeCompetence LCle{};
  LCle.NumeroEleve = AEleve;
  LCle.NumeroPilierDeCompetence = APilier;
  LCle.NumeroPalier = APalier;
  return ListeNumerosDeCle(FIndexElevePilierPalierService, LCle, 3);
}

// Duplicates are dropped by comparing with the last pillar kept, which works only while equal
// pillars are neighbours: rows on pillars 3, 3, 5 give 3, 5.
TCardinalDynArray TXiRelationElevePilierDeCompetence::GetListePiliersDEleve(Cardinal AEleve) const {
  TCardinalDynArray R;
  for (const Cardinal N : GetListeRelationsDEleve(AEleve)) {
    const Cardinal P = GetArticle(N, gaNil)->FContenu.NumeroPilierDeCompetence;
    if (R.empty() || R.back() != P) R.push_back(P);  // the index sorts by pillar
  }
  return R;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::GetListeRelationsDElevePalier(Cardinal AEleve,
                                                                                    Cardinal APalier) const {
  TCardinalDynArray R;
  if (AEleve == 0 || APalier == 0) return R;
  // In this index the pillar comes before the level and the student, so a search needs a pillar;
  // hence one full search for each pillar the student has.
  for (const Cardinal P : GetListePiliersDEleve(AEleve)) {
    TypeRelationElevePilierDeCompetence LCle{};
    LCle.NumeroPilierDeCompetence = P;
    LCle.NumeroPalier = APalier;
    LCle.NumeroEleve = AEleve;
    const TCardinalDynArray L = ListeNumerosDeCle(FIndexPilierPalierEleve, LCle, 3);
    R.insert(R.end(), L.begin(), L.end());
  }
  return R;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::GetEnsembleElevesDePilier(Cardinal APilier) const {
  TCardinalDynArray R;
  for (const Cardinal N : GetListeRelationsDePilier(APilier)) R.push_back(GetArticle(N, gaNil)->FContenu.NumeroEleve);
  // The sort must come first, as std::unique removes only equal neighbours: students 7, 4, 7
  // become 4, 7, 7, then 4, 7.
  std::sort(R.begin(), R.end());
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::GetListeRelationsLVEA2DEleve(Cardinal AEleve) const {
  // A pillar number of 0 means there is no such pillar, and the search is then skipped rather than
  // run with 0 in the key.
  const Cardinal P = FPiliers->GetPilierLVEA2();
  return P ? GetListeRelationsDElevePilier(AEleve, P) : TCardinalDynArray{};
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::GetListeRelationsLVEA2DElevePalier(Cardinal AEleve,
                                                                                         Cardinal APalier) const {
  const Cardinal P = FPiliers->GetPilierLVEA2();
  return P ? GetListeRelationsDElevePilierPalier(AEleve, P, APalier) : TCardinalDynArray{};
}

bool TXiRelationElevePilierDeCompetence::EstRenseignee(Cardinal ANumero) const {
  const auto* A = ANumero ? GetArticle(ANumero, gaNil) : nullptr;
  return A && (A->FContenu.NumeroNiveauDAcquisition != 0 || !A->FContenu.Observation.empty());
}

Cardinal TXiRelationElevePilierDeCompetence::GetNumeroPalierDeRelation(Cardinal ANumero) const {
  const auto* A = GetArticle(ANumero, gaNil);
  return A ? A->FContenu.NumeroPalier : 0;
}

}  // namespace qv
