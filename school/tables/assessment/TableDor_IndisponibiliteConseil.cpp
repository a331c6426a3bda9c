#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"

#include "school/tables/assessment/TableDor_ConseilDeClasse.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiIndisponibiliteConseil, TXiIndisponibiliteConseil_Base)

TCardinalDynArray TXiIndisponibiliteConseil::GetListeIndisponibilitesConseilsDeSession(Cardinal ASession) const {
  TCardinalDynArray R;
  TypeParcoursXi P;
  InitialiserParcours(P);
  while (Suivant(P))
    if (FConseils->GetNumeroSessionDeConseil(ArticleParcours(P)->FContenu.NumeroConseil) == ASession)
      R.push_back(P.FNumero);
  return R;
}

QV_FABRIQUE_TABLE_VLT(TXiIndisponibiliteConseil)

}  // namespace qv
