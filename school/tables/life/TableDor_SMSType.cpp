/*
 * Protects the built-in templates through a set of their numbers held beside the records. A number
 * in the set is refused change and deletion before the base is asked; for other numbers the base
 * decides.
 */
#include "school/tables/life/TableDor_SMSType.h"

namespace qv {

bool TXiSMSTypeCP::AjouterArticleInitial(Cardinal ANumero) {
  return ANumero != 0 && FSMSTypesPredefinis.insert(ANumero).second;
}

bool TXiSMSTypeCP::EstModifiable(Cardinal ANumero) {
  return !EstSMSTypePredefini(ANumero) && TXiSMSTypeCP_Base::EstModifiable(ANumero);
}

bool TXiSMSTypeCP::EstSupprimable(Cardinal ANumero) {
  return !EstSMSTypePredefini(ANumero) && TXiSMSTypeCP_Base::EstSupprimable(ANumero);
}

// The set goes with the articles: a number left in it would lock a later article that took it. It
// must be filled again through AjouterArticleInitial.
void TXiSMSTypeCP::Vider() {
  TXiSMSTypeCP_Base::Vider();
  FSMSTypesPredefinis.clear();
}

Cardinal TXiSMSTypeCP::GetNumeroParGenreCategorieEtLibelle(Integer AGenreDestinataire, Integer ACategorie,
                                                           const String& ALibelle) const {
  TypeSMSTypeCP LCle{};
  LCle._GenreDestinataire = AGenreDestinataire;
  LCle._Categorie = ACategorie;
  LCle.Libelle = ALibelle;
  return NumeroDeCle(FIndexGenreCategorieLibelle, LCle);
}

String TXiSMSTypeCP::GetLibelle(Cardinal ANumero) const {
  TypeSMSTypeCP S;
  return LireArticle(ANumero, S) ? S.Libelle : String();
}

}  // namespace qv
