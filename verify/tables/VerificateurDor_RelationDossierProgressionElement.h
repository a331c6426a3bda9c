// The verifier of the table TXiRelationDossierProgressionElement: its references' correctors only (NumeroDossierProgression deleting, NumeroElementCDT deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationDossierProgressionElement)

}  // namespace qv
