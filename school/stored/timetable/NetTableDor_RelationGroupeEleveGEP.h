// The groups of the national staging data's students: their stored layout (stored name
// "RELATIONGROUPEELEVEGEP", table TXiRelationGroupeEleveGEP, always in the single base file, one
// layout) and its instantiator, written by the build from
// school/tables/timetable/TableDor_RelationGroupeEleveGEP.schema (its generated
// NetTableDor_RelationGroupeEleveGEP.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetRelationGroupeEleveGEP: IdentEleveGEP (required), IdentGroupeGEP (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationGroupeEleveGEP.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationGroupeEleveGEP.schema.h"
