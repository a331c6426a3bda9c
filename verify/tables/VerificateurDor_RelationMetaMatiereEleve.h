// The students' meta-subject choices: deleted with their meta-subject, student or subject; of
// two choices of one student for one subject, all but the last examined are deleted.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationMetaMatiereEleve_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationMetaMatiereEleve : public TVerificateurRelationMetaMatiereEleve_Base {
 public:
  using TVerificateurRelationMetaMatiereEleve_Base::TVerificateurRelationMetaMatiereEleve_Base;
  String NomClasse() const override { return u"TVerificateurRelationMetaMatiereEleve"; }
  // The inherited correctors, then TVerificateurCoherenceDesRelations.
  void AjouterVerificateurs() override;
};

class TVerificateurCoherenceDesRelations : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
