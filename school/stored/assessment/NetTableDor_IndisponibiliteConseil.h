// The councils' unavailabilities' stored layout (stored name "INDISPONIBILITECONSEIL", table
// TXiIndisponibiliteConseil, always in the single base file) and its instantiator, written by the
// build from school/tables/assessment/TableDor_IndisponibiliteConseil.schema (its generated
// NetTableDor_IndisponibiliteConseil.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetIndisponibiliteConseil: IdentConseil (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.enregistrement.h"
#include "school/stored/assessment/NetTableDor_IndisponibiliteConseil.schema.h"
