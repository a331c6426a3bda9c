// The verifier of the national links of groups and divisions: the division lost deleting, then a
// link whose group (its genre telling a national group or, for a part, its national division)
// names nothing deleted.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationGroupeDivisionGEP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
  // The group by genre: its own check.
  std::span<const char16_t* const> ReferencesSansCorrecteur() const override;
};

class TVerificateurRelationGroupeDivisionGEP : public TVerificateurRelationGroupeDivisionGEP_Base {
 public:
  using TVerificateurRelationGroupeDivisionGEP_Base::TVerificateurRelationGroupeDivisionGEP_Base;
  String NomClasse() const override { return u"TVerificateurRelationGroupeDivisionGEP"; }
  void AjouterVerificateurs() override;
};

class TVerificateurGroupeGEPDeRelationGroupeDivisionGEP : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
