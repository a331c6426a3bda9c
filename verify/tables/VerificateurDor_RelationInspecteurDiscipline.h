// The disciplines of inspectors: deleted when the inspector or the discipline is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationInspecteurDiscipline)

}  // namespace qv
