// The stored layouts of the MEFs of next year's forecast classes (stored name
// "RELATIONCLASSEPREVMEF", table TXiRelationClassePrevMEF, always in the single file), written by
// the build from school/tables/timetable/TableDor_RelationClassePrevMEF.schema (its generated
// NetTableDor_RelationClassePrevMEF.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationClassePrevMEF.schema.h"
