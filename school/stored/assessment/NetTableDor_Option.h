// The options' stored layouts (stored name "OPTION", table TXiOption, in a file ".OPT" of its
// own in this product's bases below 11 that are not teacher editions) and their instantiator,
// written by the build from school/tables/contacts/TableDor_Option.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, in every version otherwise; every
// layout copies in every mode.
//
//   PQV_VELTRAC V < 11   TNetOptionVLTAvant11_0_0   44 bytes  read only, raw
//   other bases V < 20   TNetOptionDorAvant2000     82 bytes  read only
//   otherwise            TNetOption                 16 bytes
//
// TypeNetOption (16 bytes, packed): 0 Ident  4 Option1  8 Option2  12 Option3.
// TypeNetOptionDorAvant2000: 0 Ident  4 Option1  30 Option2  56 Option3 (12 wide characters,
// 26 bytes each).
// TypeNetOptionVLTAvant11_0_0: 0 Ident  4 Option1, 17 Option2 (a length byte and 12 ANSI
// characters each)  30 Option3 (a length byte and 13).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_Option.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Option.schema.h"
