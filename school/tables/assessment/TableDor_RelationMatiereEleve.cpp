/*
 * Finds a student's optional subjects through two indexes that both begin with school year and
 * student, one continuing with the subject and the other with the order. The exact searches fill a
 * key in a lambda and return one link number.
 */
#include "school/tables/assessment/TableDor_RelationMatiereEleve.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/OutilsTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRelationMatiereEleve, TXiRelationMatiereEleve_Base)

Cardinal TXiRelationMatiereEleve::GetNumeroRelationDeMatiere(TypeGenreAnnee AGenreAnnee, Cardinal ANumeroEleve,
                                                            Cardinal ANumeroMatiere) const {
  return ChercherParCle(*this, FIndexAnneeEleveMatiere, [&](TypeRelationMatiereEleve& L) {
    L.GenreAnnee = AGenreAnnee;
    L.NumeroEleve = ANumeroEleve;
    L.NumeroMatiere = ANumeroMatiere;
  });
}

// The order takes the subject's place as third field, so this must use the other index.
Cardinal TXiRelationMatiereEleve::GetNumeroRelationDOrdre(TypeGenreAnnee AGenreAnnee, Cardinal ANumeroEleve,
                                                         Cardinal AOrdre) const {
  return ChercherParCle(*this, FIndexAnneeEleveOrdre, [&](TypeRelationMatiereEleve& L) {
    L.GenreAnnee = AGenreAnnee;
    L.NumeroEleve = ANumeroEleve;
    L.Ordre = AOrdre;
  });
}

TCardinalDynArray TXiRelationMatiereEleve::GetRelationsAPartirDeLOrdre(Cardinal ANumeroEleve, TypeGenreAnnee AGenreAnnee,
                                                                       Cardinal AOrdreMinimum) const {
  TypeRelationMatiereEleve LCle{};
  LCle.GenreAnnee = AGenreAnnee;
  LCle.NumeroEleve = ANumeroEleve;
  TCardinalDynArray R;
  // Only year and student are matched, and the minimum is tested row by row. The index order is
  // kept: orders 1, 2, 4 with a minimum of 2 give the links at 2 and 4.
  for (const Cardinal N : ListeNumerosDeCle(FIndexAnneeEleveOrdre, LCle, 2))
    if (GetArticle(N, gaNil)->FContenu.Ordre >= AOrdreMinimum) R.push_back(N);
  return R;
}

QV_FABRIQUE_TABLE_VLT(TXiRelationMatiereEleve)

}  // namespace qv
