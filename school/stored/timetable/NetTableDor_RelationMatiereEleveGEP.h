// The subjects of the national staging data's students: their stored layout (stored name
// "RELATIONMATIEREELEVEGEP", table TXiRelationMatiereEleveGEP, always in the single base file, one
// layout) and its instantiator, written by the build from
// school/tables/timetable/TableDor_RelationMatiereEleveGEP.schema (its generated
// NetTableDor_RelationMatiereEleveGEP.schema.h lists the layout with its size and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetRelationMatiereEleveGEP: IdentEleveGEP (required), IdentMatiereGEP (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationMatiereEleveGEP.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationMatiereEleveGEP.schema.h"
