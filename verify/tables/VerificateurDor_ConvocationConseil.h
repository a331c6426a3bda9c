// The verifier of the council summons: the council and the person summoned deleting, then the
// summons' genre and a staff member summoned both as president and as other staff, deleting.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurConvocationConseil_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurConvocationConseil : public TVerificateurConvocationConseil_Base {
 public:
  using TVerificateurConvocationConseil_Base::TVerificateurConvocationConseil_Base;
  String NomClasse() const override { return u"TVerificateurConvocationConseil"; }
  // The inherited correctors, then the genre check and the president/other-staff check.
  void AjouterVerificateurs() override;
};

// A genre above GCC_AutrePersonnel: deleted.
class TVerificateurGenreParticipantDeConvocationConseil : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A summons as other staff of a person also summoned to the same council as president: this
// summons deleted, the president's kept.
class TVerificateurConvocationDePersonnell : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
