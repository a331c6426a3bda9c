// The stored layouts of next year's forecast structures (stored name "STRUCTUREPRV", table
// TXiStructurePRV, always in the single file), written by the build from
// school/tables/timetable/TableDor_StructurePRV.schema: TNetStructurePRV 46 bytes; the timetabling
// product's bases before 16: TNetStructurePRVKRTAvant1600, 46 bytes, read only, the discipline
// without name read as none. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in
// every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_StructurePRV.enregistrement.h"
#include "school/stored/teaching/NetTableDor_StructurePRV.schema.h"
