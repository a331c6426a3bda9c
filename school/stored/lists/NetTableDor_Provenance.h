// The schools students come from' stored layouts (stored name "PROVENANCE", table TXiProvenance, in
// a file ".PRV" of its own in this product's bases below 11 that are not teacher editions) and
// their instantiator, written by the build from school/tables/lists/TableDor_Provenance.schema (its
// generated NetTableDor_Provenance.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 10.0.0.0 in PQV_VELTRAC bases, in every version
// otherwise; every layout copies in every mode.
//
// TNetProvenanceAvantDorvan: ANSI texts, raw.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Provenance.enregistrement.h"
#include "school/stored/lists/NetTableDor_Provenance.schema.h"
