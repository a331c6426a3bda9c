// The stored layouts of next year's forecast structures (stored name "STRUCTUREPRV", table
// TXiStructurePRV, always in the single file), written by the build from
// school/tables/timetable/TableDor_StructurePRV.schema (its generated
// NetTableDor_StructurePRV.schema.h lists the layouts with their sizes and offsets); the
// timetabling product's layout before 16 reads the discipline without name as none. The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_StructurePRV.enregistrement.h"
#include "school/stored/timetable/NetTableDor_StructurePRV.schema.h"
