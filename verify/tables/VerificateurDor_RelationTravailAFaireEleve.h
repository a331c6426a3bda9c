// The verifier of the table TXiRelationTravailAFaireEleve: its references' correctors only (NumeroEleve deleting, NumeroTravailAFaire deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationTravailAFaireEleve)

}  // namespace qv
