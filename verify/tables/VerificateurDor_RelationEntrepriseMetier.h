// The verifier of the table TXiRelationEntrepriseMetier: its references' correctors only (NumeroEntreprise deleting, NumeroMetier deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationEntrepriseMetier)

}  // namespace qv
