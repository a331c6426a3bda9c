/*
 * Reads the links of a class part from either end. A link has a direction, so methods that want
 * both ends query each one in turn and join the results.
 */
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"

#include "school/tables/teaching/TableDor_PartieDeClasse.h"

namespace qv {

TCardinalDynArray TXiRelationPartiesDeClasse::NumerosRelationsDePartie(Cardinal ANumeroPartie) const {
  TCardinalDynArray R = NumerosRelationsDePartie1(ANumeroPartie);
  for (const Cardinal N : NumerosRelationsDePartie2(ANumeroPartie)) R.push_back(N);
  return R;
}

// Only links where the part is first end count: for links (3, 7) and (9, 3), asking for 3 gives 7
// alone.
TCardinalDynArray TXiRelationPartiesDeClasse::PartiesLieesA(Cardinal ANumeroPartie) const {
  TCardinalDynArray R;
  for (const Cardinal N : NumerosRelationsDePartie1(ANumeroPartie)) R.push_back(GetArticle(N, gaException)->FContenu.NumeroPartie2);
  return R;
}

TCardinalDynArray TXiRelationPartiesDeClasse::NumerosRelationsEntreParties(Cardinal A, Cardinal B) const {
  TCardinalDynArray R;
  if (const Cardinal N = GetNumeroRelationParties(A, B)) R.push_back(N);
  if (const Cardinal N = GetNumeroRelationParties(B, A)) R.push_back(N);
  return R;
}

}  // namespace qv
