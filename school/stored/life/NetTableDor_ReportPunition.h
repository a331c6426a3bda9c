// The postponements' stored layout (stored name "REPORTPUNITION", table TXiReportPunition, never in
// a file of its own) and its instantiator, written by the build from
// school/tables/life/TableDor_ReportPunition.schema (its generated
// NetTableDor_ReportPunition.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 12.0.0.0 in PQV_VELTRAC bases; one layout
// for every base.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_ReportPunition.enregistrement.h"
#include "school/stored/life/NetTableDor_ReportPunition.schema.h"
