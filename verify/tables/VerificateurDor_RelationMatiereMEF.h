// The subjects in curricula: their references; their kinship (a relation neither mother nor
// daughter becomes its own mother), their six durations, their forecast structures and forecast
// services against whether they can be used; repaired once through the relations' services,
// deleted through them when the repair did not hold.
#pragma once

#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

class TVerificateurRelationMatiereMEF_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationMatiereMEF : public TVerificateurRelationMatiereMEF_Base {
 public:
  using TVerificateurRelationMatiereMEF_Base::TVerificateurRelationMatiereMEF_Base;
  String NomClasse() const override { return u"TVerificateurRelationMatiereMEF"; }
  // The inherited correctors, then TVerificateurParenteRelationMatiereMEF,
  // TVerificateurDureesRelationMatiereMEF, TVerificateurCoherenceRelationStructureMatiereMEF and
  // TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF.
  void AjouterVerificateurs() override;
  // The forecast services' coherence check alone, corrected over the subject-curriculum
  // relations of ABaseXi; the report under AErreurMere.
  static void VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(TBaseXi* ABaseXi,
                                                                               TRef<IErreur>& AErreurMere);
};

// The deletion of a subject-curriculum relation through its service.
extern const TSuppressionParService cSuppressionRelationMatiereMEF;

class TVerificateurParenteRelationMatiereMEF : public TVerificationArticleDorReparationSinonSuppression {
 public:
  TVerificateurParenteRelationMatiereMEF() : TVerificationArticleDorReparationSinonSuppression(cSuppressionRelationMatiereMEF) {}
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

// Each duration at least 0 and below three days (within the durations' tolerance); the others
// set to 0.
class TVerificateurDureesRelationMatiereMEF : public TVerificationArticleDorReparationSinonSuppression {
 public:
  TVerificateurDureesRelationMatiereMEF() : TVerificationArticleDorReparationSinonSuppression(cSuppressionRelationMatiereMEF) {}
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

// A relation that cannot be used loses its forecast structures; one that can gets them.
class TVerificateurCoherenceRelationStructureMatiereMEF : public TVerificationArticleDorReparationSinonSuppression {
 public:
  TVerificateurCoherenceRelationStructureMatiereMEF()
      : TVerificationArticleDorReparationSinonSuppression(cSuppressionRelationMatiereMEF) {}
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;

 private:
  bool FUtilisable = false;
  TCardinalDynArray FLiens;
};

// A relation gone, deactivated or with daughters loses its forecast services.
class TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF : public TVerificationArticleDorReparationSinonSuppression {
 public:
  TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF()
      : TVerificationArticleDorReparationSinonSuppression(cSuppressionRelationMatiereMEF) {}
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;

 private:
  TCardinalDynArray FServicesPrev;
};

}  // namespace qv
