// The homework-book visas' stored layout (stored name "VISACAHIERDETEXTE", table
// TXiVisaCahierDeTexte, always in the single base file, from 20.0.0.0 whatever product wrote the
// base) and its instantiator, written by the build from
// school/tables/life/TableDor_VisaCahierDeTexte.schema (its generated
// NetTableDor_VisaCahierDeTexte.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetVisaCahierDeTexte: IdentCahierDeTexte (required), GenreIndividu (byte). The
// administration's visa names nobody (0); an inspector's, a staff member's, a teacher's or a
// former teacher's is a required ident in the table of his genre; a genre beyond the enumeration
// is the error "Individu inexistant" and 0, both ways.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.enregistrement.h"
#include "school/stored/life/NetTableDor_VisaCahierDeTexte.schema.h"
