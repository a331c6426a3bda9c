// The father-child course relations' stored layout (stored name "RELATIONCOURS", table
// TXiRelationCours, always in the single base file, in every version whatever product wrote the
// base) and its instantiator, written by the build from
// school/tables/timetable/TableDor_RelationCours.schema.
//
// TypeNetRelationCours (12 bytes, packed): 0 Ident  4 IdentCoursPere (required)
//   8 IdentCoursFils (required).
// The child's father field is not stored: a relation read, made or changed (not deleted) gives
// its father to the child course when it exists.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationCours.enregistrement.h"
#include "school/stored/teaching/NetTableDor_RelationCours.schema.h"
