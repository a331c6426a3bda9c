// The reasons for leaving the establishment: their stored layouts (stored name "MOTIFDESORTIE",
// table TXiMotifDeSortie, in a file ".MSE" of its own in this product's bases below 11 that are not
// teacher editions) and their instantiator, written by the build from
// school/tables/lists/TableDor_MotifDeSortie.schema (its generated
// NetTableDor_MotifDeSortie.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 10.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise; every layout copies in every mode.
//
// TNetMotifDeSortieVLTAvant11_0_0: ANSI texts.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_MotifDeSortie.enregistrement.h"
#include "school/stored/lists/NetTableDor_MotifDeSortie.schema.h"
