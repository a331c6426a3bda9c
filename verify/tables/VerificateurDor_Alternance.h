// The week alternations' verifier: no reference; the numerator within the year's weeks, the
// weeks the union of the alternation's periods, the frequency choice its origin and relation ask.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurAlternance : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  String NomClasse() const override { return u"TVerificateurAlternance"; }
  // TVerificateurNumerateurAlternance, TVerificateurDomaineAlternance and
  // TVerificateurChoixFrequenceAlternance.
  void AjouterVerificateurs() override;
};

// A numerator beyond the year's number of weeks: set to that number.
class TVerificateurNumerateurAlternance : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;

 private:
  Cardinal FNombreSemaines = 0;
};

// Weeks other than the union of the weeks of the alternation's periods (none without a code):
// set to it.
class TVerificateurDomaineAlternance : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;

 private:
  TypeDomaine FDomaineAlternance;
};

// A frequency choice other than the expected one: the fortnightly built-in alternations related
// to the whole-year period without calendar choose their fortnights, every other the week.
class TVerificateurChoixFrequenceAlternance : public TVerificationArticleDorCorrectionModificationAvecNumero {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  bool CorrigerArticleNumero(void* AArticle, Cardinal ANumeroArticle) override;

 private:
  bool FAlternanceLieeAAnnee = true;
};

}  // namespace qv
