// The verifier of the subject relaxations of the resources: the resource and the subject
// deleting, and the checks that neither is the built-in one (the built-in relaxation aside).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationAssouplissementMatiereRessource_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationAssouplissementMatiereRessource
    : public TVerificateurRelationAssouplissementMatiereRessource_Base {
 public:
  using TVerificateurRelationAssouplissementMatiereRessource_Base::TVerificateurRelationAssouplissementMatiereRessource_Base;
  String NomClasse() const override { return u"TVerificateurRelationAssouplissementMatiereRessource"; }
  // The inherited correctors, then TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource and
  // TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource.
  void AjouterVerificateurs() override;
};

// A relaxation, not the built-in one, of the built-in resource of its genre: deleted.
class TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A relaxation, not the built-in one, of the built-in subject: deleted.
class TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
