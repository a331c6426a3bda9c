// The national staging alternations' stored layouts (stored name "ALTERNANCEGEP", table
// TXiAlternanceGEP, always in the single base file) and their instantiator, written by the build
// from school/tables/timetable/TableDor_AlternanceGEP.schema (its generated
// NetTableDor_AlternanceGEP.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise.
//
// The older ones: Code (3 wide characters, 8 bytes), CodeOfficiel (1, 4 bytes), LibelleCourt (10,
// 22 bytes), LibelleLong (40, 82 bytes). The timetabling product's then 124 Traite, not kept.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_AlternanceGEP.enregistrement.h"
#include "school/stored/timetable/NetTableDor_AlternanceGEP.schema.h"
