// The progression folders' stored layout (stored name "DOSSIERPROGRESSION", table
// TXiDossierProgression, always in the single base file, from 20.0.0.0 whatever product wrote the
// base) and its instantiator, written by the build from
// school/tables/timetable/TableDor_DossierProgression.schema (its generated
// NetTableDor_DossierProgression.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetDossierProgression: IdentProgression (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_DossierProgression.enregistrement.h"
#include "school/stored/timetable/NetTableDor_DossierProgression.schema.h"
