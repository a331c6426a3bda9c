// The councils' unavailabilities' stored layout (stored name "INDISPONIBILITECONSEIL", table
// TXiIndisponibiliteConseil, always in the single base file) and its instantiator, written by the
// build from school/tables/assessment/TableDor_IndisponibiliteConseil.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetIndisponibiliteConseil (16 bytes, packed): 0 Ident  4 IdentConseil (required)
//   8 PlaceDebut  12 PlaceFin.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.enregistrement.h"
#include "school/stored/life/NetTableDor_IndisponibiliteConseil.schema.h"
