// The groups of the national staging data's students: their stored layout (stored name
// "RELATIONGROUPEELEVEGEP", table TXiRelationGroupeEleveGEP, always in the single base file, one
// layout) and its instantiator, written by the build from
// school/tables/timetable/TableDor_RelationGroupeEleveGEP.schema. The table appears at 20.0.0.0
// in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetRelationGroupeEleveGEP (12 bytes, packed): 0 Ident  4 IdentEleveGEP (required)
//   8 IdentGroupeGEP (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationGroupeEleveGEP.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationGroupeEleveGEP.schema.h"
