// The guardians' verifier: their references (cleared, the two login records given default
// ones through the guardians' service), the check of the SMS authorisation of their contact and
// of the blanks of their unique key (name, first names, civility, first address line).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurResponsable_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurResponsable : public TVerificateurResponsable_Base {
 public:
  using TVerificateurResponsable_Base::TVerificateurResponsable_Base;
  String NomClasse() const override { return u"TVerificateurResponsable"; }
  // The inherited correctors, then TVerificateurSMSAutorise and
  // TVerificateurClesUniquesDeResponsableSansTrim.
  void AjouterVerificateurs() override;
};

// SMSAutorise neither 0 nor 1: set to whether the contact has a mobile number.
class TVerificateurSMSAutorise : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

// Blanks in the name, first names or first address line: trimmed, suffixed when the trimmed key
// is taken, written with the contact through the guardians' service.
class TVerificateurClesUniquesDeResponsableSansTrim : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

}  // namespace qv
