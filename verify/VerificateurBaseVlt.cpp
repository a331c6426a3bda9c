#include "verify/VerificateurBaseVlt.h"

#include "school/tables/core/BaseXiVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TVerificateurBaseVlt, TVerificateurBase)

void TVerificateurBaseVlt::DeclarerVerificateursTables() {
  if (!dynamic_cast<TBaseXiVlt*>(BaseXi())) throw EInvalidCast(u"TBaseXiVlt");
}

TRef<TVerificateurBaseVlt> CreerVerificateurBaseVlt(TBaseXi* ABaseXi) {
  return TVerificateurBase::CreerVerificateur<TVerificateurBaseVlt>(ABaseXi, TypeOptionsVerification{OV_AvecMessage});
}

}  // namespace qv
