// The verifier of the table TXiSessionConseil: its references' correctors only (the grading period set to the built-in annual one).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(SessionConseil)

}  // namespace qv
