// The classes of earlier years: a level gone is cleared through the table, which refuses it
// (the level is required) and the report says so.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(ClasseHistorique)

}  // namespace qv
