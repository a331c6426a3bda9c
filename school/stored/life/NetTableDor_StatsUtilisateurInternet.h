// The web users' statistics' stored layouts (stored name "STATSUTILISATEURINTERNET", table
// TXiStatsUtilisateurInternet, in a file ".STU" of its own in the older bases) and their
// instantiator, written by the build from
// school/tables/life/TableDor_StatsUtilisateurInternet.schema (its generated
// NetTableDor_StatsUtilisateurInternet.schema.h lists the layouts with their sizes and offsets).
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetStatsUtilisateurInternet: Connexion (12 sets of days, January first). Below 11 at 0, 4, 8,
// 12 and 16. The user is his ident in the table that the base's genre map gives the space, required
// there; a space without a table reads and writes 0. At 11 and below, an inspector is named by his
// older agent ("AgentVltEnInspecteurPedagogique") and a staff member is not translated (0); below
// 11 a guardian is named by his older family: the family's guardians' numbers in ascending order
// give the one at the rank (counted from 1), or the first when the rank is outside them. Nothing is
// converted for a deletion.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.enregistrement.h"
#include "school/stored/life/NetTableDor_StatsUtilisateurInternet.schema.h"
