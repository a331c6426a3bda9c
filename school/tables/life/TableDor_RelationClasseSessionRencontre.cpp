/*
 * Turns a session's links into the numbers of their classes, one entry per link in the order
 * received; a link number without an article raises.
 */
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.h"

#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/teaching/TableDor_Classe.h"

namespace qv {

TCardinalDynArray TXiRelationClasseSessionRencontre::GetListeClassesDeSessionRencontre(Cardinal ASession) const {
  TCardinalDynArray R;
  for (const Cardinal N : GetListeRelationsClassesDeSession(ASession))
    R.push_back(GetArticle(N, gaException)->FContenu.NumeroClasse);
  return R;
}

}  // namespace qv
