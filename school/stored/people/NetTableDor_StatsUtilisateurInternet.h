// The web users' statistics' stored layouts (stored name "STATSUTILISATEURINTERNET", table
// TXiStatsUtilisateurInternet, in a file ".STU" of its own in the older bases) and their
// instantiator, written by the build from
// school/tables/contacts/TableDor_StatsUtilisateurInternet.schema. The table appears at 20.0.0.0
// in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetStatsUtilisateurInternetVLTAvant11_0_0  64 bytes  read only, aligned
//   PQV_VELTRAC V < 12   TNetStatsUtilisateurInternetVLTAvant12_0_0  61 bytes  read only
//   otherwise            TNetStatsUtilisateurInternet                61 bytes
//
// TypeNetStatsUtilisateurInternet (61 bytes, packed): 0 Ident  4 Espace  5 IdentUtilisateur
//   9 RangUtilisateur  13 Connexion (12 sets of days, January first); below 11 at 0, 4, 8, 12
//   and 16. The user is his ident in the table that the base's genre map gives the space,
//   required there; a space without a table reads and writes 0. At 11 and below, an inspector
//   is named by his older agent ("AgentVltEnInspecteurPedagogique") and a staff member is not
//   translated (0); below 11 a guardian is named by his older family: the family's guardians'
//   numbers in ascending order give the one at the rank (counted from 1), or the first when the
//   rank is outside them. Nothing is converted for a deletion.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_StatsUtilisateurInternet.enregistrement.h"
#include "school/stored/people/NetTableDor_StatsUtilisateurInternet.schema.h"
