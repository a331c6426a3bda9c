// The verifier of the links of a test to the services it counts in: test and service deleting,
// a lost main grading period replaced (TCorrecteurPeriodePrimaireDeRelationDevoirService), a lost
// secondary one cleared; then the link's service against the test's, and the grading-period
// relations of the link's periods with its service.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationDevoirService_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationDevoirService : public TVerificateurRelationDevoirService_Base {
 public:
  using TVerificateurRelationDevoirService_Base::TVerificateurRelationDevoirService_Base;
  String NomClasse() const override { return u"TVerificateurRelationDevoirService"; }
  // The inherited correctors, then TVerificateurServiceRelationDevoirService and
  // TVerificateurPeriodeNotationDeRelation.
  void AjouterVerificateurs() override;
};

// A link's main period that designates nothing: the link's secondary period when it has one,
// else the period of the first relation of its service whose marks are not closed, set through
// the links' service; "Modification article effectuée" or "Modification article impossible"
// (no such relation, or a refusal) in the standard form.
class TCorrecteurPeriodePrimaireDeRelationDevoirService : public TCorrecteurArticle {
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override;
};

// A link whose service is not the one its test should be on (the parent of a class's group
// service, else the link's service). When every student marked in the test belongs at the test's
// date to the service's class (or group), the test is moved to that service in a correcting run,
// and a run without correction reports the move it would make; otherwise "NumeroService
// incohérent", the link deleted. A test that cannot be read is the same fault.
class TVerificateurServiceRelationDevoirService : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// The grading-period relations of the link's main and (when set) secondary period with its
// service: missing or inactive, reported; the correction (nothing reported) creates or activates
// them, the services called directly.
class TVerificateurPeriodeNotationDeRelation : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
