// The verifier of the table TXiRelationSessionRencontreProfSalle: its references' correctors only (NumeroProfesseur deleting, NumeroSalle deleting, NumeroSessionRencontre deleting).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationSessionRencontreProfSalle)

}  // namespace qv
