// The verifier of the room groups' memberships: both rooms deleting, and the check that the
// group named is a room group.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationSalles_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationSalles : public TVerificateurRelationSalles_Base {
 public:
  using TVerificateurRelationSalles_Base::TVerificateurRelationSalles_Base;
  String NomClasse() const override { return u"TVerificateurRelationSalles"; }
  // The inherited correctors, then TVerificateurNombreOccurencesGroupeDeRelationSalles.
  void AjouterVerificateurs() override;
};

// A membership whose group stands for one room at most: deleted.
class TVerificateurNombreOccurencesGroupeDeRelationSalles : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
