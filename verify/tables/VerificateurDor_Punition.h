// The punishments: their references' correctors, and the check that each has a programming.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurPunition_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurPunition : public TVerificateurPunition_Base {
 public:
  using TVerificateurPunition_Base::TVerificateurPunition_Base;
  String NomClasse() const override { return u"TVerificateurPunition"; }
  void AjouterVerificateurs() override;
};

// A punishment without programming gets one from the programmings' default record, and its
// other checks are skipped for the run; a creation that fails is reported once.
class TVerificateurProgrammationPunitionDePunition : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
