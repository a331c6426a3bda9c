// The timetable optimiser's preferences' stored layout (stored name "PREFSOPTIM", table
// TXiPrefsOptim, always in the single base file) and its instantiator, written by the build from
// school/tables/timetable/TableDor_PrefsOptim.schema (its generated NetTableDor_PrefsOptim.schema.h
// lists the layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetPrefsOptim: GenreRessource (byte), IdentRessource (required, in the table of the genre).
// The optimiser serves teachers and classes only: any other genre is the error "Préférences
// optimisation: genre ressource pas geree", both ways, the resource still converted in the table of
// its genre; a genre beyond the rooms gives 0 without a lookup.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_PrefsOptim.enregistrement.h"
#include "school/stored/timetable/NetTableDor_PrefsOptim.schema.h"
