// The families' verifier: no reference, the check of the genres a family classifies.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurFamille : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  String NomClasse() const override { return u"TVerificateurFamille"; }
  // TVerificateurGenreFamille.
  void AjouterVerificateurs() override;
};

// A family of none of the classes, students, subjects, teachers and rooms: deleted.
class TVerificateurGenreFamille : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
