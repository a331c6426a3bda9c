// The boarding absences: their references' correctors, and the check of their follow-up (TVerificateurSuivisDAbsenceInternat).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurAbsenceInternat_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurAbsenceInternat : public TVerificateurAbsenceInternat_Base {
 public:
  using TVerificateurAbsenceInternat_Base::TVerificateurAbsenceInternat_Base;
  String NomClasse() const override { return u"TVerificateurAbsenceInternat"; }
  void AjouterVerificateurs() override;
};

}  // namespace qv
