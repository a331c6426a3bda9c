// The calendar periods' verifier: no reference; a period other than the whole-year one that no
// calendar holds, or with weeks outside the school year, is deleted.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurPeriodeCalendrier : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  String NomClasse() const override { return u"TVerificateurPeriodeCalendrier"; }
  // TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier and
  // TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire.
  void AjouterVerificateurs() override;
};

class TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
