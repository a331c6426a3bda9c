/*
 * Reads the links between meetings and guardians from either side, and narrows a guardian's
 * meetings to one student and session. Links are fetched with gaException, so a link number
 * without an article raises, whereas the narrowing skips a meeting that cannot be read.
 */
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"

#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/people/TableDor_Responsable.h"

namespace qv {

TCardinalDynArray TXiRelationRencontreResponsable::GetListeResponsablesDeRencontre(Cardinal ARencontre) const {
  TCardinalDynArray R;
  for (const Cardinal N : GetListeRelationsDeRencontre(ARencontre))
    R.push_back(GetArticle(N, gaException)->FContenu.NumeroResponsable);
  return R;
}

TCardinalDynArray TXiRelationRencontreResponsable::GetListeRencontresDeResponsable(Cardinal AResponsable) const {
  TCardinalDynArray R;
  for (const Cardinal N : GetListeRelationsDeResponsable(AResponsable))
    R.push_back(GetArticle(N, gaException)->FContenu.NumeroRencontre);
  return R;
}

TCardinalDynArray TXiRelationRencontreResponsable::GetListeRencontresDeResponsablePourEleve(Cardinal AResponsable,
                                                                                            Cardinal AEleve,
                                                                                            Cardinal ASession) const {
  TCardinalDynArray R;
  for (const Cardinal M : GetListeRencontresDeResponsable(AResponsable)) {
    TypeRencontre L;
    // Student and session belong to the meeting, not to the link, so each meeting is read; the
    // read is tested first because the other tests use the record it fills.
    if (FRencontres->LireArticle(M, L) && L.NumeroEleve == AEleve && L.NumeroSessionRencontre == ASession)
      R.push_back(M);
  }
  return R;
}

}  // namespace qv
