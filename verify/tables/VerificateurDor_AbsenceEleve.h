// The students' absences: their references' correctors, and the check of their follow-up (TVerificateurSuivisDAbsenceEleve).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurAbsenceEleve_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurAbsenceEleve : public TVerificateurAbsenceEleve_Base {
 public:
  using TVerificateurAbsenceEleve_Base::TVerificateurAbsenceEleve_Base;
  String NomClasse() const override { return u"TVerificateurAbsenceEleve"; }
  void AjouterVerificateurs() override;
};

}  // namespace qv
