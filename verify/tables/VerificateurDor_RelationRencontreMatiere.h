// The verifier of the table TXiRelationRencontreMatiere: its references' correctors only (NumeroRencontre deleting, NumeroMatiere deleting, NumeroMatiereUtilisateur cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationRencontreMatiere)

}  // namespace qv
