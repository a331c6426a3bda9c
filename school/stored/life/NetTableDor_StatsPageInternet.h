// The web pages' statistics' stored layouts (stored name "STATSPAGEINTERNET", table
// TXiStatsPageInternet, in a file ".STP" of its own in the older bases) and their instantiator,
// written by the build from school/tables/life/TableDor_StatsPageInternet.schema (its generated
// NetTableDor_StatsPageInternet.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, in every version otherwise.
//
// TypeNetStatsPageInternet: below 11 the same fields at their natural alignment (two bytes of
// padding after the space). Every field is copied, a tab or space outside its enumeration the
// record's error and the first value.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_StatsPageInternet.enregistrement.h"
#include "school/stored/life/NetTableDor_StatsPageInternet.schema.h"
