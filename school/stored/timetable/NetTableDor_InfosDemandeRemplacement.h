// The replacement requests' stored layout (stored name "DEMANDEREMPLACEMENT", table
// TXiInfosDemandeRemplacement), written by the build from
// school/tables/timetable/TableDor_InfosDemandeRemplacement.schema (its generated
// NetTableDor_InfosDemandeRemplacement.schema.h lists the layouts with their sizes and offsets).
// from 20.0.0.0 whatever the product, one layout of 21 bytes, packed: The cancellation and the
// teacher are required, the letter may be 0.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.enregistrement.h"
#include "school/stored/timetable/NetTableDor_InfosDemandeRemplacement.schema.h"
