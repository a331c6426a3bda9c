/*
 * Reads which courses are recorded as hindering a council session, and scans the whole course
 * table for those that could.
 */
#include "school/tables/assessment/TableDor_CoursGenantSession.h"

#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {

Cardinal TXiCoursGenantSession::GetNumeroCoursGenant(Cardinal ASession, Cardinal ACours) const {
  TypeCoursGenantSession C{};
  C.NumeroSession = ASession;
  C.NumeroCours = ACours;
  return NumeroDeCle(FIndexSession, C);
}

TypePrioriteCoursGenant TXiCoursGenantSession::GetPrioriteCoursGenant(Cardinal ACours, Cardinal ASession) const {
  const Cardinal N = GetNumeroCoursGenant(ASession, ACours);
  // A missing record and one stored with pcgAnnule give the same answer; GetNumeroCoursGenant
  // tells them apart.
  return N == 0 ? pcgAnnule : GetArticle(N, gaException)->FContenu.Priorite;
}

void TXiCoursGenantSession::GetListeCoursPouvantGener(TypeListeCardinal& AListe) const {
  // The caller's list is emptied first, so results of successive calls do not add up.
  AListe.Vider();
  TypeParcoursXi P;
  FCours->InitialiserParcours(P);
  while (FCours->Suivant(P)) {
    const TypeCours& C = TXiCours::ArticleParcours(P)->FContenu;
    if (C.StatutCours != ConseilDeClasse && C.Parente != CoursPere) AListe.Ajouter(P.FNumero);
  }
}

}  // namespace qv
