// The verifier of the table TXiAbsenceFormatGEP: its references' correctors only (the student lost deleting, the reason its genre designates cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(AbsenceFormatGEP)

}  // namespace qv
