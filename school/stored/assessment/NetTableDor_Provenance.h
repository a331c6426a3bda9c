// The schools students come from' stored layouts (stored name "PROVENANCE", table TXiProvenance, in a file ".PRV" of its
// own in this product's bases below 11 that are not teacher editions) and their instantiator,
// written by the build from school/tables/core/TableDor_Provenance.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN bases, 10.0.0.0 in PQV_VELTRAC bases, in every
// version otherwise; every layout copies in every mode.
//
//   PQV_VELTRAC V < 11   TNetProvenanceAvantDorvan    60 bytes  read only, ANSI texts, raw
//   other bases V < 20   TNetProvenanceDorAvant2000  112 bytes  read only
//   otherwise            TNetProvenance               16 bytes
//
// TypeNetProvenance (16 bytes, packed): 0 Ident  4 LibelleLong  8 LibelleCourt  12 CodeSconet.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Provenance.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Provenance.schema.h"
