/*
 * A transcript template that has lost its header falls back on the main one instead of being
 * deleted. The replacement is looked up in the base through the function given to ParDefaut.
 */
#include "verify/tables/VerificateurDor_MaquetteReleve.h"

#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"

namespace qv {

namespace {

// The header the base builds from the establishment's identity.
Cardinal EntetePrincipalReleve(TBaseXiDor& ABase) {
  // Without a header table in the base the answer is 0, not a failure.
  const TXiEnteteCP* T = ABase.ChercherTable<TXiEnteteCP>();
  return T ? T->NumeroEntetePrincipal() : 0;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurMaquetteReleve_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      ParDefaut(u"NumeroEntete", &EntetePrincipalReleve),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurMaquetteReleve, TXiMaquetteReleve)

}  // namespace qv
