// The stored layouts of the disciplines of the forecast structures' slots (stored name
// "RELATIONDISCIPLINESTRUCTUREPRV", table TXiRelationDisciplineStructurePRV, always in the single
// file), written by the build from
// school/tables/timetable/TableDor_RelationDisciplineStructurePRV.schema (its generated
// NetTableDor_RelationDisciplineStructurePRV.schema.h lists the layouts with their sizes and
// offsets); the timetabling product's layout before 16 does not read its forecast class and reads
// the discipline without name as none. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC
// bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationDisciplineStructurePRV.schema.h"
