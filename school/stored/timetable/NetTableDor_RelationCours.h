// The father-child course relations' stored layout (stored name "RELATIONCOURS", table
// TXiRelationCours, always in the single base file, in every version whatever product wrote the
// base) and its instantiator, written by the build from
// school/tables/timetable/TableDor_RelationCours.schema (its generated
// NetTableDor_RelationCours.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetRelationCours: IdentCoursPere (required), IdentCoursFils (required). The child's father
// field is not stored: a relation read, made or changed (not deleted) gives its father to the child
// course when it exists.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_RelationCours.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationCours.schema.h"
