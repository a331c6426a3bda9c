/*
 * Follows a forecast need to its subject line and from there to the subject or the alignment, a
 * broken step giving 0. It also narrows the needs proposing a teacher to those reserved for the
 * discipline.
 */
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"

#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"

namespace qv {

Cardinal TXiProfesseurPrevisionnel::GetMatiere(Cardinal ANumeroAffectation) const {
  TypeProfesseurPrevisionnel P;
  // P is read only once LireArticle has succeeded; a need without a line stops here.
  if (!LireArticle(ANumeroAffectation, P) || !P.NumeroAlignementMatiere || !FAlignementsMatiere) return 0;
  TypeAlignementMatierePrevisionnel L;
  return FAlignementsMatiere->LireArticle(P.NumeroAlignementMatiere, L) ? L.NumeroMatiere : 0;
}

Cardinal TXiProfesseurPrevisionnel::AlignementDe(Cardinal ANumero) const {
  const Cardinal Ligne = AlignementMatiereDe(ANumero);
  TypeAlignementMatierePrevisionnel L;
  return Ligne && FAlignementsMatiere && FAlignementsMatiere->LireArticle(Ligne, L) ? L.NumeroAlignementPrev : 0;
}

TCardinalDynArray TXiProfesseurPrevisionnel::NumerosProposesPourLaDiscipline(Cardinal ANumeroProfesseur) const {
  TCardinalDynArray R;
  // The article is dereferenced untested, which relies on NumerosDeProfPropose listing existing
  // needs only.
  for (const Cardinal N : NumerosDeProfPropose(ANumeroProfesseur))
    if (GetArticle(N, gaNil)->FContenu.ProfDeLaDiscipline) R.push_back(N);
  return R;
}

}  // namespace qv
