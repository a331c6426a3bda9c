// The stored layouts of the subjects of the MEFs (stored name "RELATIONMATIEREMEF", table
// TXiRelationMatiereMEF, always in the single file), written by the build from
// school/tables/timetable/TableDor_RelationMatiereMEF.schema: TNetRelationMatiereMEF 85 bytes; the
// timetabling product's bases before 16: TNetRelationMatiereMEFKRTAvant1600, 85 bytes, read only
// (the discipline required, the one without name read as none). The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationMatiereMEF.schema.h"
