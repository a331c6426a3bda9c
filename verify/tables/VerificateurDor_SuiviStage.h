// The internships' follow-ups: their references' correctors (deleted without internship or dossier
// object, cleared otherwise) and the check of their letter template, which has no corrector.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurSuiviStage_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
  // The letter template: its check repairs it.
  std::span<const char16_t* const> ReferencesSansCorrecteur() const override;
};

class TVerificateurSuiviStage : public TVerificateurSuiviStage_Base {
 public:
  using TVerificateurSuiviStage_Base::TVerificateurSuiviStage_Base;
  String NomClasse() const override { return u"TVerificateurSuiviStage"; }
  void AjouterVerificateurs() override;
};

// A template number neither 0 nor all bits set that designates no template: cleared.
class TVerificateurLettreTypeDeSuiviStage : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

}  // namespace qv
