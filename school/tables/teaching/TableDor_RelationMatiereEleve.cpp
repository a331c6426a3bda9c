/*
 * Selects a student's subject links for one school year from a given order onwards.
 */
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"

#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

TCardinalDynArray TXiRelationMatiereEleve::GetListeRelationsDEleveDepuisOrdre(Cardinal ANumeroEleve,
                                                                             TypeGenreAnnee AGenreAnnee,
                                                                             Cardinal AOrdreMinimum) const {
  TypeRelationMatiereEleve LCle{};
  LCle.GenreAnnee = AGenreAnnee;
  LCle.NumeroEleve = ANumeroEleve;
  TCardinalDynArray R;
  // The 2 matches year and student only, then the inclusive minimum filters: orders 0, 1, 2 with a
  // minimum of 1 keep 1 and 2.
  for (const Cardinal N : ListeNumerosDeCle(FIndexAnneeEleveOrdre, LCle, 2))
    if (GetArticle(N, gaNil)->FContenu.Ordre >= AOrdreMinimum) R.push_back(N);
  return R;
}

}  // namespace qv
