// The memberships of students in classes, class parts and groups: deleted with their student or
// resource; a membership that ends before it starts, or one of two overlapping memberships of a
// student in one resource, is deleted through the memberships' service, whose refusal ends the
// run.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationRessourceEleve_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationRessourceEleve : public TVerificateurRelationRessourceEleve_Base {
 public:
  using TVerificateurRelationRessourceEleve_Base::TVerificateurRelationRessourceEleve_Base;
  String NomClasse() const override { return u"TVerificateurRelationRessourceEleve"; }
  // The inherited correctors, then TVerificateurCoherenceDateRelationRessource and
  // TVerificateurDoublonsRelationRessource.
  void AjouterVerificateurs() override;
};

// The membership deleted through the memberships' service (not guarded), reported "Suppression
// de la relation".
class TVerificationSuppressionRelationRessource : public TVerificationArticleDor {
 public:
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurCoherenceDateRelationRessource : public TVerificationSuppressionRelationRessource {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurDoublonsRelationRessource : public TVerificationSuppressionRelationRessource {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
