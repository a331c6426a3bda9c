/*
 * Keeps the SMS templates and the set of those built in, which can be neither changed nor deleted
 * until Vider empties the set.
 */
#include "school/tables/contacts/TableDor_SMSType.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiSMSTypeCP, TXiSMSTypeCP_Base)
QV_DEFINIR_CLASSE(TXiSMSType, TXiSMSTypeCP)

bool TXiSMSTypeCP::AjouterArticleInitial(Cardinal ANumero) {
  // False for number 0 and for a number already recorded; only a first insertion gives true.
  return ANumero != 0 && FSMSTypesPredefinis.insert(ANumero).second;
}

bool TXiSMSTypeCP::EstModifiable(Cardinal ANumero) {
  return !EstSMSTypePredefini(ANumero) && TXiSMSTypeCP_Base::EstModifiable(ANumero);
}

bool TXiSMSTypeCP::EstSupprimable(Cardinal ANumero) {
  return !EstSMSTypePredefini(ANumero) && TXiSMSTypeCP_Base::EstSupprimable(ANumero);
}

// The set goes with the records, or a later template given an old number would count as built in.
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
  // An unreadable number gives an empty label, not an error.
  TypeSMSTypeCP S;
  return LireArticle(ANumero, S) ? S.Libelle : String();
}

QV_FABRIQUE_TABLE_VLT(TXiSMSType)

}  // namespace qv
