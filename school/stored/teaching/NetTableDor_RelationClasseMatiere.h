// The subjects of the classes' stored layout (stored name "RELATIONCLASSEMATIERE", table
// TXiRelationClasseMatiere, always in the single base file) and its instantiator, written by the
// build from school/tables/timetable/TableDor_RelationClasseMatiere.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetRelationClasseMatiere (16 bytes): 0 Ident  4 IdentClasse (required)  8 IdentMatiere
//   (required)  12 Poids.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationClasseMatiere.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationClasseMatiere.schema.h"
