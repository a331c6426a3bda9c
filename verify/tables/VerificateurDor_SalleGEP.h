// The verifier of the national rooms: a name with leading or trailing blanks trimmed, or given
// the first free suffix when a room already bears the trimmed name.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurSalleGEP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
};

class TVerificateurSalleGEP : public TVerificateurSalleGEP_Base {
 public:
  using TVerificateurSalleGEP_Base::TVerificateurSalleGEP_Base;
  String NomClasse() const override { return u"TVerificateurSalleGEP"; }
  void AjouterVerificateurs() override;
};

// Renamed through the national rooms' service; a refused rename is reported and the room kept.
class TVerificateurNomSansTrimDeSalleGEP : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

}  // namespace qv
