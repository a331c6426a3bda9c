// The violations' verifier: no reference corrector (an invalid reference of a violation is
// reported and never corrected), three checks whose correction hands the violations to the
// outside corrector and stops the table for the run.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurViolation_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurViolation : public TVerificateurViolation_Base {
 public:
  using TVerificateurViolation_Base::TVerificateurViolation_Base;
  String NomClasse() const override { return u"TVerificateurViolation"; }
  // None: the inherited correctors are not declared.
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override { return {}; }
  std::span<const char16_t* const> ReferencesSansCorrecteur() const override;
  // TVerificateurIdentiteDeViolation, TVerificateurExisteRelationsDeViolation and
  // TVerificateurDomaineVioleDeViolation, without the inherited declarations.
  void AjouterVerificateurs() override;
};

// The correction of the violation checks: the stop flag set, the table's remaining articles
// left for the run, the outside violation corrector (when one is published) called once; no
// report. Its exception ends the run.
class TVerificationArticleViolation : public TVerificationArticleDor {
 public:
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// The subject constraint of a subject diagnostic of a class or class part that designates none,
// or a subject constraint given to any other violation.
class TVerificateurIdentiteDeViolation : public TVerificationArticleViolation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A violation no course link names.
class TVerificateurExisteRelationsDeViolation : public TVerificationArticleViolation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A violation of none of the weeks 1 to 52.
class TVerificateurDomaineVioleDeViolation : public TVerificationArticleViolation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
