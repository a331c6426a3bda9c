// The first modern languages' stored layouts (stored name "LV1", table TXiLV1, in a file ".LV1" of
// its own in this product's bases below 11 that are not teacher editions) and their instantiator,
// written by the build from school/tables/people/TableDor_LV1.schema (its generated
// NetTableDor_LV1.schema.h lists the layouts with their sizes and offsets). The table appears at
// 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, in every version otherwise; every layout
// copies in every mode.
//
// TNetLV1VLTAvant11_0_0 is stored raw, not field by field.
//
// TypeNetLV1DorAvant2000: Libelle (12 wide characters, 26 bytes).
// TypeNetLV1VLTAvant11_0_0: Libelle (a length byte and 15 ANSI characters).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_LV1.enregistrement.h"
#include "school/stored/people/NetTableDor_LV1.schema.h"
