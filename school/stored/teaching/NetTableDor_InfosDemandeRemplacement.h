// The replacement requests' stored layout (stored name "DEMANDEREMPLACEMENT", table
// TXiInfosDemandeRemplacement), written by the build from
// school/tables/timetable/TableDor_InfosDemandeRemplacement.schema: from 20.0.0.0 whatever the
// product, one layout of 21 bytes, packed: 0 Ident  4 IdentAnnulation  8 SemaineRemplacement
// 12 IdentProfesseur  16 EstProfesseurExclu  17 IdentLettreEnvoyee. The cancellation and the
// teacher are required, the letter may be 0.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.enregistrement.h"
#include "school/stored/teaching/NetTableDor_InfosDemandeRemplacement.schema.h"
