#include "school/tables/communication/TableDor_LettreType.h"

#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/communication/TableDor_Entete.h"

namespace qv {

bool TXiLettreTypeCP::AjouterArticleInitial(Cardinal ANumero) {
  return ANumero != 0 && FLettresTypesPredefinies.insert(ANumero).second;
}

bool TXiLettreTypeCP::EstSupprimable(Cardinal ANumero) {
  return !EstLettreTypePredefinie(ANumero) && TXiLettreTypeCP_Base::EstSupprimable(ANumero);
}

void TXiLettreTypeCP::Vider() {
  TXiLettreTypeCP_Base::Vider();
  FLettresTypesPredefinies.clear();
}

Cardinal TXiLettreTypeCP::GetNumeroParLibelle(const TypeLettreTypeCP& ALettreType) const {
  TypeLettreTypeCP LCle{};
  LCle.Libelle = ALettreType.Libelle;
  return NumeroDeCle(FIndexLibelle, LCle);
}

String TXiLettreTypeCP::GetLibelle(Cardinal ANumero) const {
  TypeLettreTypeCP L;
  return LireArticle(ANumero, L) ? L.Libelle : String();
}

String TXiLettreType::GetRepertoireLettresTypes() const { return FFichiersExternes->GetRepertoireRacineDeGenre(2); }

}  // namespace qv
