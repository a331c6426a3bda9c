// The journeys between sites: one whose site is gone, or that joins a site to itself, is deleted.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurTrajetSite_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurTrajetSite : public TVerificateurTrajetSite_Base {
 public:
  using TVerificateurTrajetSite_Base::TVerificateurTrajetSite_Base;
  String NomClasse() const override { return u"TVerificateurTrajetSite"; }
  void AjouterVerificateurs() override;
};

class TVerificateurSiteAEtBDeTrajetSite : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
