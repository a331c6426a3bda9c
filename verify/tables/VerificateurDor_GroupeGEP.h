// The verifier of the national groups: the establishment and the contract lost set to the main
// establishment and the default contract; then a name with leading or trailing blanks trimmed, or
// given the first free suffix when a group of the same establishment bears it.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurGroupeGEP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurGroupeGEP : public TVerificateurGroupeGEP_Base {
 public:
  using TVerificateurGroupeGEP_Base::TVerificateurGroupeGEP_Base;
  String NomClasse() const override { return u"TVerificateurGroupeGEP"; }
  void AjouterVerificateurs() override;
};

// Renamed through the national groups' service; a refused rename is reported and the group kept.
class TVerificateurNomSansTrimDeGroupeGEP : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

}  // namespace qv
