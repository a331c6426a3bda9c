/*
 * Defines the class and factory of the links between classes and meeting sessions, and turns a
 * session's relations into class numbers.
 */
#include "school/tables/assessment/TableDor_RelationClasseSessionRencontre.h"

#include "school/tables/assessment/TableDor_SessionRencontre.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Classe.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre_Base)

TCardinalDynArray TXiRelationClasseSessionRencontre::GetListeClassesDeSessionRencontre(Cardinal ASession) const {
  TCardinalDynArray R;
  // One class number per relation, in relation order, with no sorting or removal of duplicates.
  for (const Cardinal N : GetListeRelationsClassesDeSession(ASession))
    R.push_back(GetArticle(N, gaException)->FContenu.NumeroClasse);
  return R;
}

QV_FABRIQUE_TABLE_VLT(TXiRelationClasseSessionRencontre)

}  // namespace qv
