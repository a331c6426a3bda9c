// The sent letters' verifier: their references to a file, a template and a header cleared. The
// school base appends the checks of the recipient and of the target (AjouterVerificationsIndividus).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurLettreEnvoyeeCP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
  // The recipient and the target: their checks repair them.
  std::span<const char16_t* const> ReferencesSansCorrecteur() const override;
};

class TVerificateurLettreEnvoyeeCP : public TVerificateurLettreEnvoyeeCP_Base {
 public:
  using TVerificateurLettreEnvoyeeCP_Base::TVerificateurLettreEnvoyeeCP_Base;
  String NomClasse() const override { return u"TVerificateurLettreEnvoyeeCP"; }
  // The school base's checks, deleting: "NumeroDestinataire incorrect" when a recipient number
  // other than 0 designates nothing in the table of its kind, then "NumeroCible incorrect" for
  // the target.
  static void AjouterVerificationsIndividus(TVerificateurTable& AVerificateur);
};

}  // namespace qv
