// The classes: their references cleared or set to the main establishment and the standard
// report layout, their constraints given initial ones; a double of a class of earlier years,
// their calendar, and the blanks of their names.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurClasse_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
  // The calendar: its check repairs it.
  std::span<const char16_t* const> ReferencesSansCorrecteur() const override;
};

class TVerificateurClasse : public TVerificateurClasse_Base {
 public:
  using TVerificateurClasse_Base::TVerificateurClasse_Base;
  String NomClasse() const override { return u"TVerificateurClasse"; }
  // The inherited correctors, then TVerificateurUniciteFonctionnelleDeClasse,
  // TVerificateurCalendrierDeClasse and TVerificateurNomClasseSansTrim.
  void AjouterVerificateurs() override;
};

// A class of earlier years of the same name (normalised): reported only.
class TVerificateurUniciteFonctionnelleDeClasse : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A class other than the default one with a calendar gone, or with none while calendars exist:
// given the first calendar.
class TVerificateurCalendrierDeClasse : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

// A name with leading or trailing blanks: the trimmed name, or the first free "_1" to "_97"
// after it ("_98" untested), through the classes' service, whose refusal ends the run.
class TVerificateurNomClasseSansTrim : public TVerificationArticleDorReparation {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;
};

}  // namespace qv
