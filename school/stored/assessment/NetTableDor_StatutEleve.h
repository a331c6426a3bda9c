// The pupils' statuses' stored layouts (stored name "STATUTELEVE", table TXiStatutEleve, in a
// file ".STE" of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/core/TableDor_StatutEleve.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN bases, 10.0.0.0 in PQV_VELTRAC bases, in every
// version otherwise; every layout copies in every mode.
//
//   PQV_VELTRAC V < 11   TNetStatutEleveAvantDorvan      60 bytes  read only, ANSI texts
//   other bases V < 20   TNetStatutEleveDorAvant20_0_0  114 bytes  read only
//   otherwise            TNetStatutEleve                 16 bytes
//
// TypeNetStatutEleve (16 bytes, packed): 0 Ident  4 LibelleLong  8 LibelleCourt  12 CodeSconet.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_StatutEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_StatutEleve.schema.h"
