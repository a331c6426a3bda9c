// The verifier of the table TXiRelationAbsenceRessourceProf: its references' correctors only (NumeroAbsenceRessource deleting, NumeroProf deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationAbsenceRessourceProf)

}  // namespace qv
