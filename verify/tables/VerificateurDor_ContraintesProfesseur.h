// The verifier of the teachers' constraint records: no reference, one check that the record is
// referenced by one teacher exactly.
#pragma once

#include "verify/tables/VerificateurDor_ContraintesClasse.h"

namespace qv {

class TVerificateurContraintesProfesseur : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  String NomClasse() const override { return u"TVerificateurContraintesProfesseur"; }
  // TVerificateurUnSeulReferencementDeContraintesProfesseur.
  void AjouterVerificateurs() override;
};

class TVerificateurUnSeulReferencementDeContraintesProfesseur : public TVerificationUnSeulReferencement {
 public:
  TVerificateurUnSeulReferencementDeContraintesProfesseur();
};

}  // namespace qv
