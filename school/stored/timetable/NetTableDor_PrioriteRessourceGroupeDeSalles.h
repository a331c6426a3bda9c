// The room-group priorities' stored layout (stored name "PRIORITERESSOURCEGROUPEDESALLES", table
// TXiPrioriteRessourceGroupeDeSalles, always in the single base file) and its instantiator, written
// by the build from school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.schema (its
// generated NetTableDor_PrioriteRessourceGroupeDeSalles.schema.h lists the layouts with their sizes
// and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version
// otherwise.
//
// TypeNetPrioriteRessourceGroupeDeSalles: IdentGroupeDeSalles (a room, required), IdentRessource
// (required, in the table of the genre), GenreRessource (byte). A genre beyond the rooms is the
// error "Ressource inexistante" and 0, both ways.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.enregistrement.h"
#include "school/stored/timetable/NetTableDor_PrioriteRessourceGroupeDeSalles.schema.h"
