// The room-group priorities' stored layout (stored name "PRIORITERESSOURCEGROUPEDESALLES", table
// TXiPrioriteRessourceGroupeDeSalles, always in the single base file) and its instantiator,
// written by the build from school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetPrioriteRessourceGroupeDeSalles (17 bytes, packed): 0 Ident  4 IdentGroupeDeSalles (a
//   room, required)  8 IdentRessource (required, in the table of the genre)  12 GenreRessource
//   (byte)  13 PrioriteRessource.
// A genre beyond the rooms is the error "Ressource inexistante" and 0, both ways.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.enregistrement.h"
#include "school/stored/teaching/NetTableDor_PrioriteRessourceGroupeDeSalles.schema.h"
