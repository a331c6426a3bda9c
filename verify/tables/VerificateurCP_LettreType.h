// The letter templates' verifier: their next template, file and header cleared.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurLettreTypeCP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurLettreTypeCP : public TVerificateurLettreTypeCP_Base {
 public:
  using TVerificateurLettreTypeCP_Base::TVerificateurLettreTypeCP_Base;
  String NomClasse() const override { return u"TVerificateurLettreTypeCP"; }
};

}  // namespace qv
