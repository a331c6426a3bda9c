// The absences of resources: one whose reason or resource is gone, or that ends before it
// starts, is deleted.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurAbsenceRessource_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurAbsenceRessource : public TVerificateurAbsenceRessource_Base {
 public:
  using TVerificateurAbsenceRessource_Base::TVerificateurAbsenceRessource_Base;
  String NomClasse() const override { return u"TVerificateurAbsenceRessource"; }
  void AjouterVerificateurs() override;
};

class TVerificateurDatesDAbsenceRessource : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
