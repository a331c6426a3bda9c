// The stored layouts of the subjects of the MEFs (stored name "RELATIONMATIEREMEF", table
// TXiRelationMatiereMEF, always in the single file), written by the build from
// school/tables/timetable/TableDor_RelationMatiereMEF.schema (its generated
// NetTableDor_RelationMatiereMEF.schema.h lists the layouts with their sizes and offsets); in the
// timetabling product's layout before 16 the discipline is required, the one without name read as
// none. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of the
// others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationMatiereMEF.schema.h"
