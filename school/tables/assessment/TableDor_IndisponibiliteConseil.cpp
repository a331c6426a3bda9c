/*
 * Finds the ranges of a session's councils by walking the whole table: the session is asked of
 * each range's council, through the councils table.
 */
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"

#include "school/tables/teaching/TableDor_ConseilDeClasse.h"

namespace qv {

TCardinalDynArray TXiIndisponibiliteConseil::GetListeIndisponibilitesConseilsDeSession(Cardinal ASession) const {
  TCardinalDynArray R;
  TypeParcoursXi P;
  InitialiserParcours(P);
  while (Suivant(P))
    if (FConseils->GetNumeroSessionDeConseil(ArticleParcours(P)->FContenu.NumeroConseil) == ASession)
      R.push_back(P.FNumero);
  return R;
}

}  // namespace qv
