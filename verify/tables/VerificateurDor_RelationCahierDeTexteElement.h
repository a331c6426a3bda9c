// The verifier of the table TXiRelationCahierDeTexteElement: its references' correctors only (NumeroCahierDeTexte deleting, NumeroElementCDT deleting, NumeroRelationDossierProgressionElement cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationCahierDeTexteElement)

}  // namespace qv
