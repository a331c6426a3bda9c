/*
 * Reads the links between exams and meta-subjects from either end, returning the numbers at the
 * other end.
 */
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"

#include <algorithm>

#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"

namespace qv {

// The order comes from the index, which sorts an exam's links by meta-subject; nothing is sorted
// here.
TCardinalDynArray TXiRelationExamenScolaireMetaMatiere::GetListeMetaMatieresDExamen(Cardinal AExamen) const {
  TCardinalDynArray Resultat;
  for (const Cardinal N : ListeNumerosDeChamp(FIndexExamenMetaMatiere, &TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire, AExamen))
    Resultat.push_back(Lire(N).NumeroMetaMatiere);
  return Resultat;
}

TCardinalDynArray TXiRelationExamenScolaireMetaMatiere::GetListeExamensDeMetaMatiere(Cardinal AMetaMatiere) const {
  // The unique index gives the exams in increasing order, each once with a meta-subject.
  TCardinalDynArray Resultat;
  for (const Cardinal N : GetListeRelationsDeMetaMatiere(AMetaMatiere)) Resultat.push_back(Lire(N).NumeroExamenScolaire);
  // Sorting fixes the order but removes no duplicates: each exam appears once because an exam and
  // a meta-subject share one link.
  std::sort(Resultat.begin(), Resultat.end());
  return Resultat;
}

}  // namespace qv
