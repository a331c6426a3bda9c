// The import reports' verifier: their file cleared.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

// Holds the corrector list apart from the concrete class, which inherits it unchanged.
class TVerificateurRapportDImport_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

// Adds nothing but its name to the checks it inherits.
class TVerificateurRapportDImport : public TVerificateurRapportDImport_Base {
 public:
  using TVerificateurRapportDImport_Base::TVerificateurRapportDImport_Base;
  // Must match the class name by hand.
  String NomClasse() const override { return u"TVerificateurRapportDImport"; }
};

}  // namespace qv
