// The national staging alternations' stored layouts (stored name "ALTERNANCEGEP", table
// TXiAlternanceGEP, always in the single base file) and their instantiator, written by the build
// from school/tables/timetable/TableDor_AlternanceGEP.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_KRT V < 16       TNetAlternanceGEPKRTAvant1600   125 bytes  read only
//   other bases V < 20   TNetAlternanceGEPDorAvant2000   124 bytes  read only
//   otherwise            TNetAlternanceGEP                24 bytes
//
// TypeNetAlternanceGEP (24 bytes, packed): 0 Ident  4 Code  8 Numerateur  12 CodeOfficiel
//   16 LibelleCourt  20 LibelleLong.
// The older ones: 0 Ident  4 Code (3 wide characters, 8 bytes)  12 Numerateur  16 CodeOfficiel
//   (1, 4 bytes)  20 LibelleCourt (10, 22 bytes)  42 LibelleLong (40, 82 bytes); the timetabling
//   product's then 124 Traite, not kept.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_AlternanceGEP.enregistrement.h"
#include "school/stored/life/NetTableDor_AlternanceGEP.schema.h"
