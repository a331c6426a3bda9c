// The room groups' memberships' stored layout (stored name "RELATIONSALLES", table
// TXiRelationSalles, always in the single base file) and its instantiator, written by the build
// from school/tables/timetable/TableDor_RelationSalles.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetRelationSalles (16 bytes): 0 Ident  4 IdentGroupe (a room, required)  8 IdentSalle
//   (required)  12 PrioriteSalle.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationSalles.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationSalles.schema.h"
