// The headers' verifier: no corrector and no check of its own (the school base completes it).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurEnteteCP_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
};

class TVerificateurEnteteCP : public TVerificateurEnteteCP_Base {
 public:
  using TVerificateurEnteteCP_Base::TVerificateurEnteteCP_Base;
  String NomClasse() const override { return u"TVerificateurEnteteCP"; }
};

}  // namespace qv
