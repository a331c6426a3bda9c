// The meal absences: their references' correctors, and the check of the follow-up of a validated one (TVerificateurSuivisDAbsenceRepas).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurAbsenceRepas_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurAbsenceRepas : public TVerificateurAbsenceRepas_Base {
 public:
  using TVerificateurAbsenceRepas_Base::TVerificateurAbsenceRepas_Base;
  String NomClasse() const override { return u"TVerificateurAbsenceRepas"; }
  void AjouterVerificateurs() override;
};

}  // namespace qv
