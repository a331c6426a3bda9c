// The countries' stored layouts (stored name "PAYS", table TXiPays, in a file ".PAY" of its
// own in this product's bases below 11 that are not teacher editions) and their instantiator,
// written by the build from school/tables/core/TableDor_Pays.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN bases, in every version otherwise; every layout
// copies in every mode.
//
//   PQV_VELTRAC V < 11   TNetPaysVLTAvant11_0_0   72 bytes  read only, ANSI texts, raw
//   other bases V < 20   TNetPaysDorAvant2000    136 bytes  read only
//   otherwise            TNetPays                 16 bytes
//
// TypeNetPays (16 bytes, packed): 0 Ident  4 Code  8 Nom  12 Nationalite.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Pays.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Pays.schema.h"
