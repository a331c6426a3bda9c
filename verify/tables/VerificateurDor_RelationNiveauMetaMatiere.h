// The meta-subjects of levels: deleted with either, when the level is the one without label, or
// when no subject service of the meta-subject's subjects is of that level.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationNiveauMetaMatiere_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationNiveauMetaMatiere : public TVerificateurRelationNiveauMetaMatiere_Base {
 public:
  using TVerificateurRelationNiveauMetaMatiere_Base::TVerificateurRelationNiveauMetaMatiere_Base;
  String NomClasse() const override { return u"TVerificateurRelationNiveauMetaMatiere"; }
  // The inherited correctors, then TVerificateurNiveauRelationNiveauMetaMatiere and
  // TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere.
  void AjouterVerificateurs() override;
};

class TVerificateurNiveauRelationNiveauMetaMatiere : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
