/*
 * Gives a report whose header is gone the main header instead of deleting it. The replacement is a
 * function rather than a constant, since the number depends on the base being verified.
 */
#include "verify/tables/VerificateurDor_Bulletin.h"

#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/communication/TableCP_Entete.h"

namespace qv {

namespace {

// The header the base builds from the establishment's identity.
Cardinal EntetePrincipalBulletin(TBaseXiDor& ABase) {
  // Without a header table the replacement is 0, meaning no header.
  const TXiEnteteCP* T = ABase.ChercherTable<TXiEnteteCP>();
  return T ? T->NumeroEntetePrincipal() : 0;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurBulletin_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      ParDefaut(u"NumeroEntete", &EntetePrincipalBulletin),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurBulletin, TXiBulletin)

}  // namespace qv
