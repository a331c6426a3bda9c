// The meetings with the families: their references (deleted without session, student or
// teacher, the class set to the built-in one), and their places: a placed meeting within its day
// and not past the end of the hour it starts in, a meeting not placed at the place 1440.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRencontre_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRencontre : public TVerificateurRencontre_Base {
 public:
  using TVerificateurRencontre_Base::TVerificateurRencontre_Base;
  String NomClasse() const override { return u"TVerificateurRencontre"; }
  void AjouterVerificateurs() override;
};

// Imposed or placed: corrected to be placed again (APoser) at 1440.
class TVerificateurPlaceDeRencontreSiPlace : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

// Failed or to place: corrected to the place 1440, its state kept.
class TVerificateurPlaceDeRencontreSiNonPlace : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

}  // namespace qv
