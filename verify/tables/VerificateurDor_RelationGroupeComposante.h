// The components of groups: deleted with their group or component, or when they are neither a
// class nor a class part; a component whose GAEV status is not its group's is reported.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationGroupeComposante_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationGroupeComposante : public TVerificateurRelationGroupeComposante_Base {
 public:
  using TVerificateurRelationGroupeComposante_Base::TVerificateurRelationGroupeComposante_Base;
  String NomClasse() const override { return u"TVerificateurRelationGroupeComposante"; }
  // The inherited correctors, then TVerificateurGenreComposanteDeRelationGroupeComposante and
  // TVerificateurNonMixitudeGAEVGroupe.
  void AjouterVerificateurs() override;
};

class TVerificateurGenreComposanteDeRelationGroupeComposante : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// Reported only; its correction stops.
class TVerificateurNonMixitudeGAEVGroupe : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
