// The council sessions' hours' stored layout (stored name "HORAIRESESSION", table
// TXiHoraireSession, always in the single base file) and its instantiator, written by the build
// from school/tables/assessment/TableDor_HoraireSession.schema (its generated
// NetTableDor_HoraireSession.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetHoraireSession: IdentSession (required), Horaire (TDateTime), AffichageHeure (two
// Booleans: screen, printer).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_HoraireSession.enregistrement.h"
#include "school/stored/assessment/NetTableDor_HoraireSession.schema.h"
