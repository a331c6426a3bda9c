// The room groups' memberships' stored layout (stored name "RELATIONSALLES", table
// TXiRelationSalles, always in the single base file) and its instantiator, written by the build
// from school/tables/timetable/TableDor_RelationSalles.schema (its generated
// NetTableDor_RelationSalles.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise.
//
// TypeNetRelationSalles: IdentGroupe (a room, required), IdentSalle (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationSalles.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationSalles.schema.h"
