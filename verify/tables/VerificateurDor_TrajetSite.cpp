/*
 * Verifies journeys between two sites. Reference rows delete a journey when either site is lost,
 * and a check added after them reports one whose two ends are equal, which the rows cannot see
 * since both references may exist.
 */
#include "verify/tables/VerificateurDor_TrajetSite.h"

#include "school/tables/teaching/TableDor_TrajetSite.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurTrajetSite_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroSiteA"), Supprime(u"NumeroSiteB")};
  return cCorrecteurs;
}

void TVerificateurTrajetSite::AjouterVerificateurs() {
  TVerificateurTrajetSite_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurSiteAEtBDeTrajetSite>());
}

void TVerificateurSiteAEtBDeTrajetSite::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeTrajetSite T{};
  XiObj()->LireArticle(ANumero, &T);
  // Sites 3 and 5 pass; 4 and 4 are reported, and so are 0 and 0.
  if (T.NumeroSiteA == T.NumeroSiteB) GenerationErreurStandard(u"NumeroSiteA et NumeroSiteB identiques", ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurTrajetSite, TXiTrajetSite)

}  // namespace qv
