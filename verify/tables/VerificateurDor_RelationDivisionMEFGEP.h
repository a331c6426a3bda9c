// The verifier of the table TXiRelationDivisionMEFGEP: its references' correctors only (deleted without its national division or MEF).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationDivisionMEFGEP)

}  // namespace qv
