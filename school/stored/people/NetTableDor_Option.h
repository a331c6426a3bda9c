// The options' stored layouts (stored name "OPTION", table TXiOption, in a file ".OPT" of its own
// in this product's bases below 11 that are not teacher editions) and their instantiator, written
// by the build from school/tables/people/TableDor_Option.schema (its generated
// NetTableDor_Option.schema.h lists the layouts with their sizes and offsets). The table appears at
// 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, in every version otherwise; every layout
// copies in every mode.
//
// TNetOptionVLTAvant11_0_0 is stored raw, not field by field.
//
// TypeNetOptionDorAvant2000: Option3 (12 wide characters, 26 bytes each).
// TypeNetOptionVLTAvant11_0_0: Option2 (a length byte and 12 ANSI characters each), Option3 (a
// length byte and 13).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_Option.enregistrement.h"
#include "school/stored/people/NetTableDor_Option.schema.h"
