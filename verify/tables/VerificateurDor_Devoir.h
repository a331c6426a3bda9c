// The verifier of the tests: the service deleting, and the check that the test is linked to the
// services it counts in (its service's children for a service without class, else its service),
// whose correction links the missing ones with their class's first built-in grading period.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurDevoir_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurDevoir : public TVerificateurDevoir_Base {
 public:
  using TVerificateurDevoir_Base::TVerificateurDevoir_Base;
  String NomClasse() const override { return u"TVerificateurDevoir"; }
  // The inherited corrector, then TVerificateurRelationsDevoirServiceDeDevoir.
  void AjouterVerificateurs() override;
};

// "%d RelationsDevoirService manquantes"; the correction (stop flag set, nothing reported)
// links each service listed by the test, a refused link leaving the next ones to be made.
class TVerificateurRelationsDevoirServiceDeDevoir : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  // The services of the last tested test that have no link with it.
  TCardinalDynArray FListeServicesSansRelationsDevoirService;
};

}  // namespace qv
