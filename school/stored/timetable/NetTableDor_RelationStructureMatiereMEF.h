// The stored layouts of the subject-MEF relations of the forecast structures (stored name
// "RELATIONSTRUCTUREMATIEREMEF", table TXiRelationStructureMatiereMEF, always in the single file),
// written by the build from school/tables/timetable/TableDor_RelationStructureMatiereMEF.schema
// (its generated NetTableDor_RelationStructureMatiereMEF.schema.h lists the layouts with their
// sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every
// version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationStructureMatiereMEF.schema.h"
