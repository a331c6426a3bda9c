/*
 * Looks up the links between classes, pillars and levels through composite indexes, each query
 * filling a key record and comparing only its leading fields. The class list is derived from a
 * pillar's relations, and the "LVE-A2" lookup first resolves the pillar through FPiliers.
 */
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"

#include <algorithm>

#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

TCardinalDynArray TXiRelationClassePilierDeCompetence::GetListeRelationsDeClassePilier(Cardinal AClasse,
                                                                                       Cardinal APilier) const {
  TypeRelationClassePilierDeCompetence LCle{};
  LCle.NumeroClasse = AClasse;
  LCle.NumeroPilierDeCompetence = APilier;
  // Only the first two index fields count, so the level left at 0 in the key does not restrict the
  // result.
  return ListeNumerosDeCle(FIndexClassePilierPalier, LCle, 2);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::GetListeRelationsDePilierPalier(Cardinal APilier,
                                                                                       Cardinal APalier) const {
  TypeRelationClassePilierDeCompetence LCle{};
  LCle.NumeroPilierDeCompetence = APilier;
  LCle.NumeroPalier = APalier;
  return ListeNumerosDeCle(FIndexPilierPalierClasse, LCle, 2);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::GetListeClassesDePilier(Cardinal APilier) const {
  TCardinalDynArray R;
  for (const Cardinal N : GetListeRelationsDePilier(APilier)) {
    const Cardinal C = GetArticle(N, gaNil)->FContenu.NumeroClasse;
    // A class linked to the pillar at several levels is listed once; relations of classes 4, 9, 4
    // give 4, 9.
    if (std::find(R.begin(), R.end(), C) == R.end()) R.push_back(C);
  }
  return R;
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::GetListeRelationsLVEA2DeClasse(Cardinal AClasse) const {
  const Cardinal P = FPiliers->GetPilierLVEA2();
  // Without the test, an absent pillar would be searched for as number 0.
  return P ? GetListeRelationsDeClassePilier(AClasse, P) : TCardinalDynArray{};
}

}  // namespace qv
