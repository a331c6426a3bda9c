// The verifier of the general coefficients: subject, simulation, set and grading period deleting;
// the class of a coefficient outside any simulation and the coefficient's value checked, both
// deleting.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurCoefficientGeneral_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
  // The class: TVerificateurClasseDeCoefficientGeneral checks it.
  std::span<const char16_t* const> ReferencesSansCorrecteur() const override;
};

class TVerificateurCoefficientGeneral : public TVerificateurCoefficientGeneral_Base {
 public:
  using TVerificateurCoefficientGeneral_Base::TVerificateurCoefficientGeneral_Base;
  String NomClasse() const override { return u"TVerificateurCoefficientGeneral"; }
  // The inherited correctors, then the class check and the value check.
  void AjouterVerificateurs() override;
};

// A coefficient outside any simulation whose class is no class (0 included): deleted.
class TVerificateurClasseDeCoefficientGeneral : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A coefficient of 65535 or 65534 (the 16-bit -1 and -2): deleted.
class TVerificateurValeurDeCoefficientGeneral : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
