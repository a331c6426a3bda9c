// The calendars' verifier: no reference, one check that a calendar has its relations with the
// whole-year period.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurCalendrier : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  String NomClasse() const override { return u"TVerificateurCalendrier"; }
  // TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier.
  void AjouterVerificateurs() override;
  // That check alone, corrected over the calendars of ABaseXi; its report under AErreurMere.
  static void VerifierRelationsOKAvecAnneeComplete(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere);
};

// The whole-year period's relations a calendar must have: with the empty alternation, and with
// each of the built-in weekly and fortnightly alternations whose periods cover the whole year or
// nothing. Missing, they are created through the relations' service; still missing, the
// calendar is reported and kept.
class TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
