/*
 * Answers father and child questions from the course links, through one index by child and one by
 * father. ParenteDeCours relies on CoursPere first and counts children only for a course without
 * father.
 */
#include "school/tables/timetable/TableDor_RelationCours.h"

#include <algorithm>

namespace qv {

Cardinal TXiRelationCours::RelationDeCoursFils(Cardinal AFils) const {
  return NumeroDeChamp(FIndexFils, &TypeRelationCours::NumeroCoursFils, AFils);
}

TCardinalDynArray TXiRelationCours::RelationsDeCoursFils(Cardinal AFils) const {
  return ListeNumerosDeChamp(FIndexFils, &TypeRelationCours::NumeroCoursFils, AFils);
}

Cardinal TXiRelationCours::CoursPere(Cardinal ACours) const {
  const Cardinal L = RelationDeCoursFils(ACours);
  // Callers must compare the result with the course itself, not with 0, to know whether it has a
  // father.
  return L == 0 ? ACours : GetArticle(L, gaException)->FContenu.NumeroCoursPere;
}

Integer TXiRelationCours::NombreDeCoursFils(Cardinal APere) const {
  return static_cast<Integer>(ListeNumerosDeChamp(FIndexPere, &TypeRelationCours::NumeroCoursPere, APere).size());
}

TCardinalDynArray TXiRelationCours::RelationsDeCours(Cardinal ACours) const {
  TCardinalDynArray R = ListeNumerosDeChamp(FIndexPere, &TypeRelationCours::NumeroCoursPere, ACours);
  for (const Cardinal L : RelationsDeCoursFils(ACours))
    if (std::find(R.begin(), R.end(), L) == R.end()) R.push_back(L);
  return R;
}

TypeParenteCours TXiRelationCours::ParenteDeCours(Cardinal ACours) const {
  if (CoursPere(ACours) != ACours) return CoursFils;
  // Inside the class, CoursPere alone names the method, so the kinship value needs the qv::
  // prefix.
  return NombreDeCoursFils(ACours) > 0 ? qv::CoursPere : CoursSimple;
}

}  // namespace qv
