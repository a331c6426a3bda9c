#include "school/tables/communication/TableDor_Media.h"

#include "core/base/Collation.h"

namespace qv {

bool TXiMedia::EstSupprimable(Cardinal ANumero) {
  const TArticle<TypeMedia>* LArticle;
  return ChercherArticle(ANumero, LArticle) && !EstArticlePredefini(LArticle->FContenu);
}

bool TXiMedia::EstModifiable(Cardinal ANumero) { return EstSupprimable(ANumero); }

Cardinal TXiMedia::GetNumeroMediaInitial(TypeOrigineCreationMedia AOrigine, bool AEnvoi) const {
  if (AOrigine == OCM_Utilisateur) return 0;
  TypeMedia LCle{};
  LCle.OrigineCreation = AOrigine;
  LCle.Envoi = AEnvoi;
  return NumeroDeCle(FIndexOrigineEnvoi, LCle, 2);
}

TypeOrigineCreationMedia TXiMedia::OrigineCreationDeLibelle(const String& ALibelle) {
  const std::pair<TypeOrigineCreationMedia, const TResourceString*> Libelles[] = {
      {OCM_Pre_Telephone, &SMediaTelephone}, {OCM_Pre_Lettre, &SMediaCourrier},     {OCM_Pre_Fax, &SMediaFax},
      {OCM_Pre_Mail, &SMediaMail},           {OCM_Pre_Entretien, &SMediaEntretien}, {OCM_Pre_SMS, &SMediaSMS}};
  for (const auto& [Origine, Libelle] : Libelles)
    if (TextesEgaux(ALibelle, Libelle->FTexte, STX_SansCasse)) return Origine;
  return OCM_Utilisateur;
}

}  // namespace qv
