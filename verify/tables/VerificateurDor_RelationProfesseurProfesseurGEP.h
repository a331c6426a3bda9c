// The verifier of the matches of local and national teachers: the teacher or the national teacher
// lost deleting; then a national teacher matched several times keeps only the matches whose
// recorded individual number is his.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationProfesseurProfesseurGEP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationProfesseurProfesseurGEP : public TVerificateurRelationProfesseurProfesseurGEP_Base {
 public:
  using TVerificateurRelationProfesseurProfesseurGEP_Base::TVerificateurRelationProfesseurProfesseurGEP_Base;
  String NomClasse() const override { return u"TVerificateurRelationProfesseurProfesseurGEP"; }
  void AjouterVerificateurs() override;
};

// The matches of the examined one's national teacher (itself included) kept from the test to its
// correction, which deletes through the matches' service those whose individual number differs
// from the national teacher's (letter case aside) and does not test the match again. A match that
// names no national teacher passes.
class TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  TCardinalDynArray FTableauRelation;
};

}  // namespace qv
