// The class councils' stored layout (stored name "CONSEILDECLASSE", table TXiConseilDeClasse,
// always in the single base file) and its instantiator, written by the build from
// school/tables/assessment/TableDor_ConseilDeClasse.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetConseilDeClasse (24 bytes, packed): 0 Ident  4 IdentSession (required)  8 IdentCours
//   (required)  12 ClotureNotes (TDateTime)  20 CouleurConseil. EstExtrait is not stored: every
//   council read is not extracted.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_ConseilDeClasse.enregistrement.h"
#include "school/stored/life/NetTableDor_ConseilDeClasse.schema.h"
