// The council sessions' hours' stored layout (stored name "HORAIRESESSION", table
// TXiHoraireSession, always in the single base file) and its instantiator, written by the build
// from school/tables/assessment/TableDor_HoraireSession.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetHoraireSession (23 bytes, packed): 0 Ident  4 IdentSession (required)  8 PlaceDansJour
//   12 PositionPlage (one byte)  13 Horaire (TDateTime)  21 AffichageHeure (two Booleans: screen,
//   printer).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_HoraireSession.enregistrement.h"
#include "school/stored/life/NetTableDor_HoraireSession.schema.h"
