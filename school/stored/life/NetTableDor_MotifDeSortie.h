// The reasons for leaving the establishment: their stored layouts (stored name "MOTIFDESORTIE",
// table TXiMotifDeSortie, in a file ".MSE" of its own in this product's bases below 11 that are
// not teacher editions) and their instantiator, written by the build from
// school/tables/core/TableDor_MotifDeSortie.schema. The table appears at 20.0.0.0 in PQV_DORVAN
// bases, 10.0.0.0 in PQV_VELTRAC bases, in every version otherwise; every layout copies in every
// mode.
//
//   PQV_VELTRAC V < 11   TNetMotifDeSortieVLTAvant11_0_0   60 bytes  read only, ANSI texts
//   other bases V < 20   TNetMotifDeSortieDorAvant20_0_0  114 bytes  read only
//   otherwise            TNetMotifDeSortie                 16 bytes
//
// TypeNetMotifDeSortie (16 bytes, packed): 0 Ident  4 LibelleLong  8 LibelleCourt  12 CodeSconet.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_MotifDeSortie.enregistrement.h"
#include "school/stored/life/NetTableDor_MotifDeSortie.schema.h"
