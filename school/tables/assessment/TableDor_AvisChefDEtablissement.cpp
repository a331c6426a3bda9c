/*
 * Maintains the marks that lock opinions, and finds an opinion by its origin through an index.
 */
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"

namespace qv {

void TXiAvisChefDEtablissement::Vider() {
  TXiAvisChefDEtablissement_Base::Vider();
  FInitiaux.clear();
}

void TXiAvisChefDEtablissement::MarquerArticleInitial(Cardinal ANumero) {
  // Checking existence keeps a future record from being locked by a mark set too early.
  if (ANumero != 0 && ArticleExiste(ANumero)) FInitiaux.insert(ANumero);
}

Cardinal TXiAvisChefDEtablissement::ChercherParOrigine(TypeOrigineCreationAvisChefDEtablissement AOrigine) const {
  TypeAvisChefDEtablissement LCle{};
  LCle.OrigineCreation = AOrigine;
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

}  // namespace qv
