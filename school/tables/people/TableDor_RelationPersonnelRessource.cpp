/*
 * Reads the links between staff members and the resources they look after, from either end. A
 * resource number means something only together with its genre, since the genre chooses the table
 * it belongs to, so both lists put the genre in their key.
 */
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"

#include <algorithm>

#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Classe.h"

namespace qv {

void TXiRelationPersonnelRessource::DeclarerReferences() {
  TXiRelationPersonnelRessource_Base::DeclarerReferences();
  // The table referred to depends on another field of the same record, so this reference is
  // declared apart, after the base's own.
  DeclarerReferenceParGenreRessource(*this, u"NumeroRessource", u"GenreRessource", false);
}

TCardinalDynArray TXiRelationPersonnelRessource::ListeDeRessource(Cardinal ANumeroRessource,
                                                                  TypeGenreRessource AGenre) const {
  TypeRelationPersonnelRessource LCle{};
  LCle.NumeroRessource = ANumeroRessource;
  LCle.GenreRessource = AGenre;
  return ListeNumerosDeCle(FIndexRessource, LCle);
}

TCardinalDynArray TXiRelationPersonnelRessource::RessourcesDePersonnel(Cardinal ANumeroPersonnel,
                                                                       TypeGenreRessource AGenre) const {
  TypeRelationPersonnelRessource LCle{};
  LCle.NumeroPersonnel = ANumeroPersonnel;
  LCle.GenreRessource = AGenre;
  TCardinalDynArray LRessources;
  for (Cardinal N : ListeNumerosDeCle(FIndexPersonnelGenre, LCle)) {
    TypeRelationPersonnelRessource L{};
    if (LireArticle(N, L)) LRessources.push_back(L.NumeroRessource);
  }
  // The sort must come first, since std::unique drops only neighbouring equals: 7, 3, 7 becomes 3,
  // 7, 7, then 3, 7.
  std::sort(LRessources.begin(), LRessources.end());
  LRessources.erase(std::unique(LRessources.begin(), LRessources.end()), LRessources.end());
  return LRessources;
}

}  // namespace qv
