// The verifier of the MEFs of forecast classes: the class or the MEF lost deleting, then the
// services the class misses for the MEF's subject-MEF relations created.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationClassePrevMEF_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationClassePrevMEF : public TVerificateurRelationClassePrevMEF_Base {
 public:
  using TVerificateurRelationClassePrevMEF_Base::TVerificateurRelationClassePrevMEF_Base;
  String NomClasse() const override { return u"TVerificateurRelationClassePrevMEF"; }
  void AjouterVerificateurs() override;
};

// The active relations of the MEF without daughter that no service of the forecast class is
// linked to: a service created for each; a second correction reports the failure and keeps the
// article.
class TVerificateurServicesPrevSelonMef : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  TypeEnsembleCardinal FRelationsMatiereMef;
  Cardinal FClassePrev = 0;
};

}  // namespace qv
