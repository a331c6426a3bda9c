// The verifier of the links of the violations with their courses: the five courses and the
// violation deleting, and the checks of the fathers of the course and of the slave accomplice.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationViolationCours_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationViolationCours : public TVerificateurRelationViolationCours_Base {
 public:
  using TVerificateurRelationViolationCours_Base::TVerificateurRelationViolationCours_Base;
  String NomClasse() const override { return u"TVerificateurRelationViolationCours"; }
  // The inherited correctors, then TVerificateurParenteCoursDeRelationViolationCours and
  // TVerificateurParenteCompliceEsclaveDeRelationViolationCours.
  void AjouterVerificateurs() override;
};

// An existing course whose father is not the link's father course: the link deleted.
class TVerificateurParenteCoursDeRelationViolationCours : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A father of the slave accomplice without accomplice, or other than the existing accomplice's
// father: the link deleted.
class TVerificateurParenteCompliceEsclaveDeRelationViolationCours : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
