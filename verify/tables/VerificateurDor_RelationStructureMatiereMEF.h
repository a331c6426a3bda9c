// The links of subject-curriculum relations to forecast structures: deleted with either, or when
// the relation is deactivated.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationStructureMatiereMEF_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationStructureMatiereMEF : public TVerificateurRelationStructureMatiereMEF_Base {
 public:
  using TVerificateurRelationStructureMatiereMEF_Base::TVerificateurRelationStructureMatiereMEF_Base;
  String NomClasse() const override { return u"TVerificateurRelationStructureMatiereMEF"; }
  // The inherited correctors, then
  // TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF.
  void AjouterVerificateurs() override;
};

class TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
