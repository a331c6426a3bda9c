// The stored layouts of the forecast services of the class structures (stored name
// "RELATIONSTRUCTURESERVICECLASSEPREV", table TXiRelationStructureServiceClassePrev, always in the
// single file), written by the build from
// school/tables/timetable/TableDor_RelationStructureServiceClassePrev.schema (its generated
// NetTableDor_RelationStructureServiceClassePrev.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of
// the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationStructureServiceClassePrev.schema.h"
