// The meta-subjects of teachers: deleted with the teacher, meta-subject or level, or when the
// teacher teaches no subject service of the meta-subject's subjects at that level.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationProfMetaMatiere_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationProfMetaMatiere : public TVerificateurRelationProfMetaMatiere_Base {
 public:
  using TVerificateurRelationProfMetaMatiere_Base::TVerificateurRelationProfMetaMatiere_Base;
  String NomClasse() const override { return u"TVerificateurRelationProfMetaMatiere"; }
  // The inherited correctors, then TVerificateurLiaisonServiceDeRelationProfMetaMatiere.
  void AjouterVerificateurs() override;
};

class TVerificateurLiaisonServiceDeRelationProfMetaMatiere : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
