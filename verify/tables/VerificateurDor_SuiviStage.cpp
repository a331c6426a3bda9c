/*
 * Verifies internship follow-ups in two ways. The rows of the base class become reference
 * correctors, while the letter template, left out of them, is handled by an article check added
 * after them: Tester reports a template number that finds no article and CorrigerArticle resets
 * it.
 */
#include "verify/tables/VerificateurDor_SuiviStage.h"

#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/life/TableDor_SuiviStage.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurSuiviStage_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroStage"),         Supprime(u"NumeroObjetDossier"),  Efface(u"NumeroLieuDossier"),
      Efface(u"NumeroSMSType"),         Efface(u"NumeroMaitreDeStage"),
  };
  return cCorrecteurs;
}

// The span points into a static array, so it stays valid after the return.
std::span<const char16_t* const> TVerificateurSuiviStage_Base::ReferencesSansCorrecteur() const {
  static constexpr const char16_t* cSansCorrecteur[] = {u"NumeroLettreType"};
  // Only when the table declares it.
  for (const TReferencement* R : XiObj()->ReferencementsDeclares())
    if (R->Champ()->FNomChamp == cSansCorrecteur[0]) return cSansCorrecteur;
  return {};
}

void TVerificateurSuiviStage::AjouterVerificateurs() {
  TVerificateurSuiviStage_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurLettreTypeDeSuiviStage>());
}

void TVerificateurLettreTypeDeSuiviStage::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeSuiviStage S{};
  XiObj()->LireArticle(ANumero, &S);
  // Both values count as no template and pass without a lookup; 7, say, goes on to be searched in
  // the templates' table.
  if (S.NumeroLettreType == 0 || S.NumeroLettreType == 0xFFFFFFFFu) return;
  const TXiLettreTypeCP* Modeles = BaseXi() ? BaseXi()->ChercherTable<TXiLettreTypeCP>() : nullptr;
  if (!Modeles || !Modeles->ArticleExiste(S.NumeroLettreType))
    GenerationErreurStandard(u"NumeroLettreType incorrect", ANumero, AErreur);
}

// 0 is a value Tester accepts, so a corrected article passes when tested again.
void TVerificateurLettreTypeDeSuiviStage::CorrigerArticle(void* AArticle) {
  static_cast<TypeSuiviStage*>(AArticle)->NumeroLettreType = 0;
}

QV_VERIFICATEUR_TABLE(TVerificateurSuiviStage, TXiSuiviStage)

}  // namespace qv
