/*
 * Searches family memberships by key, either for one exact row or for all rows of an element.
 */
#include "school/tables/assessment/TableDor_RelationFamille.h"

#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"

namespace qv {

// The kind is part of the key because an element's number has a meaning only within its kind.
Cardinal TXiRelationFamille::ChercherRelation(Cardinal ASousFamille, Cardinal AElement, TypeGenreFamille AGenre) const {
  TypeRelationFamille LCle{};
  LCle.NumeroSousFamille = ASousFamille;
  LCle.NumeroElement = AElement;
  LCle.GenreFamilleElement = AGenre;
  return NumeroDeCle(FIndexSousFamilleElement, LCle);
}

// Both key fields, number and kind, must match; the sub-family is left out.
TCardinalDynArray TXiRelationFamille::RelationsDElement(Cardinal AElement, TypeGenreFamille AGenre) const {
  TypeRelationFamille LCle{};
  LCle.NumeroElement = AElement;
  LCle.GenreFamilleElement = AGenre;
  return ListeNumerosDeCle(FIndexElement, LCle, 2);
}

}  // namespace qv
