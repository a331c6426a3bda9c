// The national staging rooms' stored layouts (stored name "SALLEGEP", table TXiSalleGEP, always in
// the single base file) and their instantiator, written by the build from
// school/tables/timetable/TableDor_SalleGEP.schema (its generated NetTableDor_SalleGEP.schema.h
// lists the layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN
// bases, 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
// The older record holds the name as a wide short string of 15 characters (32 bytes), Traite at 36.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_SalleGEP.enregistrement.h"
#include "school/stored/timetable/NetTableDor_SalleGEP.schema.h"
