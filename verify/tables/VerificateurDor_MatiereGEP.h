// The verifier of the national subjects: the establishment lost set to the main one; then a code
// or label with leading or trailing blanks trimmed, the code given the first free suffix within
// its establishment when a subject there bears the trimmed code.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurMatiereGEP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurMatiereGEP : public TVerificateurMatiereGEP_Base {
 public:
  using TVerificateurMatiereGEP_Base::TVerificateurMatiereGEP_Base;
  String NomClasse() const override { return u"TVerificateurMatiereGEP"; }
  void AjouterVerificateurs() override;
};

// Written through the national subjects' guarded calls; a refused write is reported and the
// subject kept.
class TVerificateurCodeEtLibelleMatiereGEPSansTrim : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

}  // namespace qv
