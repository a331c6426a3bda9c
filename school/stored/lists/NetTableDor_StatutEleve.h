// The pupils' statuses' stored layouts (stored name "STATUTELEVE", table TXiStatutEleve, in a file
// ".STE" of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/lists/TableDor_StatutEleve.schema (its
// generated NetTableDor_StatutEleve.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 10.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise; every layout copies in every mode.
//
// TNetStatutEleveAvantDorvan: ANSI texts.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_StatutEleve.enregistrement.h"
#include "school/stored/lists/NetTableDor_StatutEleve.schema.h"
