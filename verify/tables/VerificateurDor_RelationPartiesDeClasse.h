// The links between class parts: deleted with either part, or when the two parts are of two
// classes; each link has its reciprocal, with the same two flags.
#pragma once

#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

class TVerificateurRelationPartiesDeClasse_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationPartiesDeClasse : public TVerificateurRelationPartiesDeClasse_Base {
 public:
  using TVerificateurRelationPartiesDeClasse_Base::TVerificateurRelationPartiesDeClasse_Base;
  String NomClasse() const override { return u"TVerificateurRelationPartiesDeClasse"; }
  // The inherited correctors, then TVerificateurClasseDesPartiesDeRelationPartiesDeClasse and
  // TVerificateurReciproqueDeRelationPartiesDeClasse.
  void AjouterVerificateurs() override;
};

class TVerificateurClasseDesPartiesDeRelationPartiesDeClasse : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// The reciprocal missing is created, its flags that differ are set as the link's.
class TVerificateurReciproqueDeRelationPartiesDeClasse : public TVerificationArticleDorReparationSinonSuppression {
 public:
  TVerificateurReciproqueDeRelationPartiesDeClasse();
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;

 private:
  Cardinal FNumeroReciproque = 0;
  bool FObligatoireDiffere = false, FCreationManuelleDiffere = false;
};

}  // namespace qv
