// The stored layouts of the mother-daughter links between subject-MEF relations (stored name
// "RELATIONRELATIONSMATIEREMEF", table TXiRelationRelationsMatiereMEF, always in the single file),
// written by the build from school/tables/timetable/TableDor_RelationRelationsMatiereMEF.schema
// (its generated NetTableDor_RelationRelationsMatiereMEF.schema.h lists the layouts with their
// sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every
// version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationRelationsMatiereMEF.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationRelationsMatiereMEF.schema.h"
