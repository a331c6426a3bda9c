// The class councils' stored layout (stored name "CONSEILDECLASSE", table TXiConseilDeClasse,
// always in the single base file) and its instantiator, written by the build from
// school/tables/teaching/TableDor_ConseilDeClasse.schema (its generated
// NetTableDor_ConseilDeClasse.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetConseilDeClasse: IdentSession (required), IdentCours (required), ClotureNotes (TDateTime).
// EstExtrait is not stored: every council read is not extracted.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.enregistrement.h"
#include "school/stored/teaching/NetTableDor_ConseilDeClasse.schema.h"
