// The verifier of the national divisions: the principal teacher lost cleared, the establishment
// and the contract lost set to the main establishment and the default contract; then a part
// that no division holds deleted, and a name with leading or trailing blanks trimmed, or given
// the first free suffix when a division of the same establishment and part flag bears it.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurDivisionGEP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurDivisionGEP : public TVerificateurDivisionGEP_Base {
 public:
  using TVerificateurDivisionGEP_Base::TVerificateurDivisionGEP_Base;
  String NomClasse() const override { return u"TVerificateurDivisionGEP"; }
  void AjouterVerificateurs() override;
};

class TVerificateurDivisionGEPSiPartie : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// Renamed through the national divisions' service; a refused rename is reported and the
// division kept.
class TVerificateurNomDivisionGEPSansTrim : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

}  // namespace qv
