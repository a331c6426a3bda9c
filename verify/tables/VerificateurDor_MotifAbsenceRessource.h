// The reasons for resource absences: a reason that gives a class a status gives it to the
// class's parts and groups too.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurMotifAbsenceRessource_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
};

class TVerificateurMotifAbsenceRessource : public TVerificateurMotifAbsenceRessource_Base {
 public:
  using TVerificateurMotifAbsenceRessource_Base::TVerificateurMotifAbsenceRessource_Base;
  String NomClasse() const override { return u"TVerificateurMotifAbsenceRessource"; }
  void AjouterVerificateurs() override;
  // The statuses of the reasons of ABaseXi corrected alone, the report under AErreurMere.
  static void VerifierStatutMotifClasseDeMotifAbsence(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere);
};

// The class's status set while a class part's or a group's is none: both take the class's.
class TVerificateurStatutMotifDeMotifAbsence : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

}  // namespace qv
