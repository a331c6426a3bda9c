// The rooms' verifier: the site set to the built-in one, the imported room cleared, and the
// check of the blanks around a room's name.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurSalle_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurSalle : public TVerificateurSalle_Base {
 public:
  using TVerificateurSalle_Base::TVerificateurSalle_Base;
  String NomClasse() const override { return u"TVerificateurSalle"; }
  // The inherited correctors, then TVerificateurClesUniquesSansTrimDeSalle.
  void AjouterVerificateurs() override;
};

// A name with blanks at either end: trimmed and, when another room bears the result, suffixed
// "_1" to "_98" (the last when all are taken), renamed through the rooms' service. A refused
// rename is reported and the room kept.
class TVerificateurClesUniquesSansTrimDeSalle : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

}  // namespace qv
