// The verifier of the resources' priorities in room groups: the group and the resource deleting,
// and the check that the group named is a room group.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurPrioriteRessourceGroupeDeSalles_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurPrioriteRessourceGroupeDeSalles : public TVerificateurPrioriteRessourceGroupeDeSalles_Base {
 public:
  using TVerificateurPrioriteRessourceGroupeDeSalles_Base::TVerificateurPrioriteRessourceGroupeDeSalles_Base;
  String NomClasse() const override { return u"TVerificateurPrioriteRessourceGroupeDeSalles"; }
  // The inherited correctors, then TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles.
  void AjouterVerificateurs() override;
};

// A priority whose group stands for one room at most: deleted.
class TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
