// The product school base's verifier: the base verifier (store/Verificateurs.h) over a TBaseXiVlt,
// holding the table verifiers the school tables declare. The served base attaches one at the end
// of each reading of its data, with the idle-time verification switched off.
#pragma once

#include "store/Verificateurs.h"

namespace qv {

class TVerificateurBaseVlt : public TVerificateurBase {
  QV_CLASSE(TVerificateurBaseVlt)
 public:
  using TVerificateurBase::TVerificateurBase;
  // Raises EInvalidCast for a base that is not the product's school base.
  void DeclarerVerificateursTables() override;
};

// A new verifier of the base with the default options {OV_AvecMessage}.
TRef<TVerificateurBaseVlt> CreerVerificateurBaseVlt(TBaseXi* ABaseXi);

}  // namespace qv
