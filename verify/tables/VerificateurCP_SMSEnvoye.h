// The sent SMS' verifier: their template cleared. The school base appends the checks of the
// recipient and of the target (AjouterVerificationsIndividus).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurSMSEnvoyeCP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
  // The recipient and the target: their checks repair them.
  std::span<const char16_t* const> ReferencesSansCorrecteur() const override;
};

class TVerificateurSMSEnvoyeCP : public TVerificateurSMSEnvoyeCP_Base {
 public:
  using TVerificateurSMSEnvoyeCP_Base::TVerificateurSMSEnvoyeCP_Base;
  String NomClasse() const override { return u"TVerificateurSMSEnvoyeCP"; }
  // As the sent letters' (TVerificateurLettreEnvoyeeCP).
  static void AjouterVerificationsIndividus(TVerificateurTable& AVerificateur);
};

}  // namespace qv
