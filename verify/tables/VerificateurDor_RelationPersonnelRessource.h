// The resources a staff member looks after: deleted when the staff member or the resource is gone.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(RelationPersonnelRessource)

}  // namespace qv
