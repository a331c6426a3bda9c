/*
 * Answers which courses a substitute replaces, and in which weeks, by taking link numbers from the
 * list of either course and then reading each record. Those reads use gaException, so a listed
 * number without a record raises instead of being skipped.
 */
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"

#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {

TCardinalDynArray TXiRelationCoursSubstitut::CoursNormauxDeSubstitut(Cardinal ASubstitut) const {
  TCardinalDynArray R;
  for (const Cardinal N : NumerosRelationsDeCoursSubstitut(ASubstitut))
    R.push_back(GetArticle(N, gaException)->FContenu.NumeroCoursNormal);
  return R;
}

Cardinal TXiRelationCoursSubstitut::CoursNormalDeSubstitut(Cardinal ASubstitut) const {
  const TCardinalDynArray L = NumerosRelationsDeCoursSubstitut(ASubstitut);
  return L.empty() ? 0 : GetArticle(L.front(), gaException)->FContenu.NumeroCoursNormal;
}

TCardinalDynArray TXiRelationCoursSubstitut::SubstitutsDeCoursSurDomaine(Cardinal ACoursNormal,
                                                                         TypeDomaine ADomaine) const {
  TCardinalDynArray R;
  for (const Cardinal N : NumerosRelationsDeCoursNormal(ACoursNormal)) {
    const TypeRelationCoursSubstitut& L = GetArticle(N, gaException)->FContenu;
    // A single shared week is enough: a link on weeks 3 to 5 is kept for a domain of 5 to 8,
    // dropped for 6 to 8.
    if (!(L.Domaine * ADomaine).EstVide()) R.push_back(L.NumeroCoursSubstitut);
  }
  return R;
}

TypeDomaine TXiRelationCoursSubstitut::DomaineSubstitueDeCours(Cardinal ACoursNormal) const {
  TypeDomaine R;
  for (const Cardinal N : NumerosRelationsDeCoursNormal(ACoursNormal)) R = R + GetArticle(N, gaException)->FContenu.Domaine;
  return R;
}

TypeDomaine TXiRelationCoursSubstitut::DomaineDeSubstitut(Cardinal ASubstitut) const {
  const TCardinalDynArray L = NumerosRelationsDeCoursSubstitut(ASubstitut);
  // The link's weeks are clipped to the full year here, whereas DomaineSubstitueDeCours returns
  // its union unclipped.
  return L.empty() ? TypeDomaine{} : GetArticle(L.front(), gaException)->FContenu.Domaine * DomaineAnneeComplete;
}

bool TXiRelationCoursSubstitut::EstSubstitutOrphelin(Cardinal ACours) const {
  // The 0 that CoursNormalDeSubstitut returns without a link marks the orphan.
  return FCours->StatutDeCours(ACours) == EnseignementRemplacement && CoursNormalDeSubstitut(ACours) == 0;
}

}  // namespace qv
