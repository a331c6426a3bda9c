// The public holidays' verifier: no reference; a holiday outside the 365 days from the year's
// first date, or ending before it starts, is deleted; a fourth check of the timetable changes
// under a holiday stays inert.
#pragma once

#include <map>

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurJourFerie : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  String NomClasse() const override { return u"TVerificateurJourFerie"; }
  // TVerificateurDateDebutDeJourFerie, TVerificateurDateFinDeJourFerie,
  // TVerificateurDateDebutEtFinDeJourFerie and TVerificateurPasDAmenagementsALaSemaineSousJourFerie.
  void AjouterVerificateurs() override;
  // The first two checks alone, corrected over the holidays of ABaseXi; their report under
  // AErreurMere.
  static void VerifierJoursFeriesDansAnneeScolaire(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere);
};

class TVerificateurDateDebutDeJourFerie : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurDateFinDeJourFerie : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurDateDebutEtFinDeJourFerie : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// The weekly cancellations and substitutions under a holiday. Nothing fills the association, so
// the check reports nothing; its correction would report the removal, then delete the holiday
// through the holidays' service.
class TVerificateurPasDAmenagementsALaSemaineSousJourFerie : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  std::map<Cardinal, TypeDomaine> FAnnulationsSousFerie;
};

}  // namespace qv
