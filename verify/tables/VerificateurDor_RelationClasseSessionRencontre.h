// The verifier of the table TXiRelationClasseSessionRencontre: its references' correctors only (NumeroClasse deleting, NumeroSession deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationClasseSessionRencontre)

}  // namespace qv
