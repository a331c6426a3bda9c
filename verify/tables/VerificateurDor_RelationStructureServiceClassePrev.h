// The verifier of the links of class structures with forecast services: the structure or the
// service lost deleting, then a link to a service that is not an active father deleted.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationStructureServiceClassePrev_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationStructureServiceClassePrev : public TVerificateurRelationStructureServiceClassePrev_Base {
 public:
  using TVerificateurRelationStructureServiceClassePrev_Base::TVerificateurRelationStructureServiceClassePrev_Base;
  String NomClasse() const override { return u"TVerificateurRelationStructureServiceClassePrev"; }
  void AjouterVerificateurs() override;
};

class TVerificateurServicePrevDeRelationStructureServiceClassePrev : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
