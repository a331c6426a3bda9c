#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiAvisChefDEtablissement, TXiAvisChefDEtablissement_Base)

void TXiAvisChefDEtablissement::Vider() {
  TXiAvisChefDEtablissement_Base::Vider();
  FInitiaux.clear();
}

void TXiAvisChefDEtablissement::MarquerArticleInitial(Cardinal ANumero) {
  if (ANumero != 0 && ArticleExiste(ANumero)) FInitiaux.insert(ANumero);
}

Cardinal TXiAvisChefDEtablissement::ChercherParOrigine(TypeOrigineCreationAvisChefDEtablissement AOrigine) const {
  TypeAvisChefDEtablissement LCle{};
  LCle.OrigineCreation = AOrigine;
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

QV_FABRIQUE_TABLE_VLT(TXiAvisChefDEtablissement)

}  // namespace qv
