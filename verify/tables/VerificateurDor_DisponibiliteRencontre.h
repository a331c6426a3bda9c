// The availabilities for the meetings: deleted without session or element, or when the kind of
// their element is unknown.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurDisponibiliteRencontre_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurDisponibiliteRencontre : public TVerificateurDisponibiliteRencontre_Base {
 public:
  using TVerificateurDisponibiliteRencontre_Base::TVerificateurDisponibiliteRencontre_Base;
  String NomClasse() const override { return u"TVerificateurDisponibiliteRencontre"; }
  void AjouterVerificateurs() override;
};

class TVerificateurGenreElementDeDisponibiliteRencontre : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
