#include "school/stored/timetable/NetTableDor_RelationRelationsMatiereMEF.h"

#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"

namespace qv {

// A link read gives its daughter her mother (written back to the table, no command). The
// subject-MEF relations are read before their links.
void TNetRelationRelationsMatiereMEF::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                          const void* AXi) {
  TNetXiDorType::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  auto* Relations = TableDeBase<TXiRelationMatiereMEF>();
  if (ANumero == 0 || !Relations || !AXi) return;
  const auto& Lien = *static_cast<const TypeRelationRelationsMatiereMEF*>(AXi);
  TypeRelationMatiereMEF Fille;
  if (!Relations->LireArticle(Lien.NumeroRelationFille, Fille)) return;
  Fille.NumeroRelationMere = Lien.NumeroRelationMere;
  Relations->ModifierArticleSansControle(Lien.NumeroRelationFille, Fille);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONRELATIONSMATIEREMEF, &TInstanciateurRelationRelationsMatiereMEF::Instancier)

}  // namespace qv
