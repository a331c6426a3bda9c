// The verifier of the classes' constraint records: no reference, one check that the record is
// referenced by one article exactly.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurContraintesClasse : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  String NomClasse() const override { return u"TVerificateurContraintesClasse"; }
  // TVerificateurUnSeulReferencementDeContraintesClasse.
  void AjouterVerificateurs() override;
};

// A constraint record that one owner only may reference: one that nothing references is
// deleted from its table (a refusal ends the run), with no report line; one referenced more than
// once is reported and left as it is.
class TVerificationUnSeulReferencement : public TVerificationArticleDor {
 public:
  TVerificationUnSeulReferencement(const char16_t* ATropReference, const char16_t* ANonReference)
      : FTropReference(ATropReference), FNonReference(ANonReference) {}
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  const char16_t* FTropReference;
  const char16_t* FNonReference;
  // The articles of the base that referenced the record at the last test.
  Integer FNbreReferencants = 0;
};

class TVerificateurUnSeulReferencementDeContraintesClasse : public TVerificationUnSeulReferencement {
 public:
  TVerificateurUnSeulReferencementDeContraintesClasse();
};

}  // namespace qv
