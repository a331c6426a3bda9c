// The establishment bases: an establishment gone is replaced by a new empty one, a default header
// gone by the main header; one of them must be the main establishment.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurEtablissementBase_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurEtablissementBase : public TVerificateurEtablissementBase_Base {
 public:
  using TVerificateurEtablissementBase_Base::TVerificateurEtablissementBase_Base;
  String NomClasse() const override { return u"TVerificateurEtablissementBase"; }
  // The inherited correctors, then TVerificateurPresenceEtablissementPrincipal.
  void AjouterVerificateurs() override;
};

// No establishment base of the main rank: reported on every article; the only one of the table,
// when there is one only, is promoted through the establishment bases' service.
class TVerificateurPresenceEtablissementPrincipal : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
