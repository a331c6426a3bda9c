// The progressions' stored layout (stored name "PROGRESSION", table TXiProgression, always in the
// single base file, from 20.0.0.0 whatever product wrote the base) and its instantiator, written by
// the build from school/tables/timetable/TableDor_Progression.schema (its generated
// NetTableDor_Progression.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetProgression: IdentNiveau (required), IdentMatiere (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_Progression.enregistrement.h"
#include "school/stored/timetable/NetTableDor_Progression.schema.h"
