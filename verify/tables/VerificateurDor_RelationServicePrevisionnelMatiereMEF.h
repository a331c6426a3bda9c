// The verifier of the links of forecast services with subject-MEF relations: the service or the
// relation lost deleting, then a link of a service that is not a root, of a deactivated relation,
// or of a relation whose MEF is not one of the service's forecast class, deleted.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationServicePrevisionnelMatiereMEF_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationServicePrevisionnelMatiereMEF : public TVerificateurRelationServicePrevisionnelMatiereMEF_Base {
 public:
  using TVerificateurRelationServicePrevisionnelMatiereMEF_Base::TVerificateurRelationServicePrevisionnelMatiereMEF_Base;
  String NomClasse() const override { return u"TVerificateurRelationServicePrevisionnelMatiereMEF"; }
  void AjouterVerificateurs() override;
};

class TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
