// The members of the families: a member whose element, family or sub-family is gone is deleted,
// and so is one whose sub-family belongs to another family.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationFamille_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationFamille : public TVerificateurRelationFamille_Base {
 public:
  using TVerificateurRelationFamille_Base::TVerificateurRelationFamille_Base;
  String NomClasse() const override { return u"TVerificateurRelationFamille"; }
  void AjouterVerificateurs() override;
};

class TVerificateurCoherenceFamille : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
