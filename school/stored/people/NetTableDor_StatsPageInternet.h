// The web pages' statistics' stored layouts (stored name "STATSPAGEINTERNET", table
// TXiStatsPageInternet, in a file ".STP" of its own in the older bases) and their instantiator,
// written by the build from school/tables/contacts/TableDor_StatsPageInternet.schema. The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetStatsPageInternetVLTAvant11_0_0  32 bytes  read only, aligned
//   otherwise            TNetStatsPageInternet                30 bytes
//
// TypeNetStatsPageInternet (30 bytes, packed): 0 Ident  4 Onglet  5 Espace  6 Date
//   14 NombreDAcces  18 NombreDeVisualisation  22 TempsSurPage; below 11 the same fields at
//   their natural alignment (two bytes of padding after the space). Every field is copied, a tab
//   or space outside its enumeration the record's error and the first value.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_StatsPageInternet.enregistrement.h"
#include "school/stored/people/NetTableDor_StatsPageInternet.schema.h"
