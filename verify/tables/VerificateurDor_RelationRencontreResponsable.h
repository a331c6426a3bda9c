// The verifier of the table TXiRelationRencontreResponsable: its references' correctors only (NumeroRencontre deleting, NumeroResponsable deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationRencontreResponsable)

}  // namespace qv
