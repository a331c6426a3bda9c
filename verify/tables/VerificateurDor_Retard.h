// The lateness: their references' correctors, and the check of their follow-up (TVerificateurSuivisDeRetard).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRetard_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRetard : public TVerificateurRetard_Base {
 public:
  using TVerificateurRetard_Base::TVerificateurRetard_Base;
  String NomClasse() const override { return u"TVerificateurRetard"; }
  void AjouterVerificateurs() override;
};

}  // namespace qv
