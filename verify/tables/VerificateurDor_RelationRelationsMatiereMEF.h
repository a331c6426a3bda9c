// The mother/daughter links between subject-curriculum relations: deleted with their daughter; a
// link whose mother is gone is replaced, once, by a link from the mother the daughter names; a
// link whose mother is not its daughter's, or that links a relation to itself, is deleted.
#pragma once

#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

class TVerificateurRelationRelationsMatiereMEF_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
  // The mother: its check repairs it.
  std::span<const char16_t* const> ReferencesSansCorrecteur() const override;
};

class TVerificateurRelationRelationsMatiereMEF : public TVerificateurRelationRelationsMatiereMEF_Base {
 public:
  using TVerificateurRelationRelationsMatiereMEF_Base::TVerificateurRelationRelationsMatiereMEF_Base;
  String NomClasse() const override { return u"TVerificateurRelationRelationsMatiereMEF"; }
  // The inherited corrector, then TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique
  // and TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF.
  void AjouterVerificateurs() override;
};

class TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
