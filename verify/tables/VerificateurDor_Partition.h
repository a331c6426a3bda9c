// The partitions of classes: deleted with their class.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Partition)

}  // namespace qv
