// The verifier of the national guardians: the country, civility, situation and profession lost
// cleared; then names or first address line with leading or trailing blanks trimmed, a suffix
// appended to the three when another guardian already bears the trimmed keys.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurResponsableGEP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurResponsableGEP : public TVerificateurResponsableGEP_Base {
 public:
  using TVerificateurResponsableGEP_Base::TVerificateurResponsableGEP_Base;
  String NomClasse() const override { return u"TVerificateurResponsableGEP"; }
  void AjouterVerificateurs() override;
};

// Written through the national guardians' service; a refused write is reported and the
// guardian kept.
class TVerificateurClesUniquesDeResponsableGEPSansTrim : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

}  // namespace qv
