// The stored layouts of next year's class structures (stored name "STRUCTURECLASSEPREV", table
// TXiStructureClassePrev, always in the single file), written by the build from
// school/tables/timetable/TableDor_StructureClassePrev.schema (its generated
// NetTableDor_StructureClassePrev.schema.h lists the layouts with their sizes and offsets); the
// timetabling product's layout before 16 reads the discipline without name as none. The table
// appears at 20.0.0.0 in PQV_DORVAN bases, at 12.0.0.0 in PQV_VELTRAC bases, in every version of
// the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.enregistrement.h"
#include "school/stored/timetable/NetTableDor_StructureClassePrev.schema.h"
