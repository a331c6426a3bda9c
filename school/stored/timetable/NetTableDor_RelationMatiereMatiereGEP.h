// The links of subjects to national subjects (stored name "RELATIONMATIEREMATIEREGEP", table
// TXiRelationMatiereMatiereGEP, in the base's single file; from 20.0.0.0 in PQV_DORVAN bases,
// 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise), written by the build from
// school/tables/timetable/TableDor_RelationMatiereMatiereGEP.schema (its generated
// NetTableDor_RelationMatiereMatiereGEP.schema.h lists the layouts with their sizes and offsets),
// and the instantiator.
//
// Both hold IdentMatiere (required), IdentMatiereGEP (0 allowed, as the table), CodeMatiereGEP,
// then MatriculeMatiereGEP (strings, or six characters each at 12 and 26).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationMatiereMatiereGEP.schema.h"
