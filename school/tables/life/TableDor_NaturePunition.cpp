/*
 * Answers questions about a punishment's nature: whether it may be changed, its kind and its
 * templates, and which built-in nature an origin or a label stands for. The readers by number give
 * a neutral value for a missing nature, so callers need not check first.
 */
#include "school/tables/life/TableDor_NaturePunition.h"

#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/life/OrigineDeLibelle.h"

namespace qv {

bool TXiNaturePunition::EstModifiable(Cardinal ANumero) {
  const auto* A = GetArticle(ANumero, gaNil);
  return A && !EstArticlePredefini(A->FContenu);
}

// The search goes by origin and not by label, so it does not depend on how the nature is worded.
Cardinal TXiNaturePunition::ChercherParOrigine(TypeOrigineCreationNaturePunition AOrigine) const {
  TypeNaturePunition LCle{};
  LCle.OrigineCreation = AOrigine;
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

TypeGenrePunition TXiNaturePunition::GetGenrePunitionDeNature(Cardinal ANumero) const {
  const auto* A = GetArticle(ANumero, gaNil);
  return A ? A->FContenu.GenrePunition : GP_Autre;
}

Cardinal TXiNaturePunition::GetLettreTypeDeNature(Cardinal ANumero) const {
  const auto* A = GetArticle(ANumero, gaNil);
  return A ? A->FContenu.NumeroLettreType : 0;
}

Cardinal TXiNaturePunition::GetSMSTypeDeNature(Cardinal ANumero) const {
  const auto* A = GetArticle(ANumero, gaNil);
  return A ? A->FContenu.NumeroSMSType : 0;
}

TypeOrigineCreationNaturePunition TXiNaturePunition::OrigineDeLibelle(StringView ALibelle) {
  // The labels must stay in the order of the origins, as the helper receives nothing else to tell
  // one from another.
  static constexpr const char16_t* cLibelles[] = {u"Exclusion de cours", u"Retenue", u"TIG",
                                                  u"Devoir supplémentaires"};
  return OrigineDeLibellePredefini(ALibelle, cLibelles, OCNP_Utilisateur);
}

}  // namespace qv
