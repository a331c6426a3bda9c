/*
 * Classifies subject-MEF relations by combining their records, read through FRelations, with the
 * daughter counts of this table. Without FRelations the tests answer false and the set is empty.
 */
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.h"

#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"

namespace qv {

bool TXiRelationRelationsMatiereMEF::EstRacineSansFille(Cardinal ARelation) const {
  TypeRelationMatiereMEF R;
  // A root is stored as its own mother, hence the comparison with ARelation rather than with 0.
  return FRelations && FRelations->LireArticle(ARelation, R) && R.NumeroRelationMere == ARelation &&
         NombreDeFilles(ARelation) == 0;
}

bool TXiRelationRelationsMatiereMEF::EstFeuilleActive(Cardinal ARelation) const {
  TypeRelationMatiereMEF R;
  return FRelations && FRelations->LireArticle(ARelation, R) && !R.Desactivee && NombreDeFilles(ARelation) == 0;
}

TypeEnsembleCardinal TXiRelationRelationsMatiereMEF::RelationsDeMEF(Cardinal ANumeroMEF, bool AAvecMeres,
                                                                    bool AAvecDesactivees) const {
  TypeEnsembleCardinal Resultat;
  if (!FRelations) return Resultat;
  TypeRelationMatiereMEF LCle{};
  LCle.NumeroMEF = ANumeroMEF;
  // Only the MEF is filled and 1 is passed, so the subject does not restrict the list.
  for (const Cardinal N : FRelations->ListeNumerosDeCle(FRelations->FIndexMEFMatiere, LCle, 1)) {
    const TypeRelationMatiereMEF& R = FRelations->GetArticle(N, gaNil)->FContenu;
    // A mother with two daughters is dropped here, while the daughters are judged on their own
    // when their turn comes.
    if (!AAvecMeres && NombreDeFilles(N) > 0) continue;
    if (!AAvecDesactivees && R.Desactivee) continue;
    Resultat.Ajouter(N);
  }
  return Resultat;
}

}  // namespace qv
