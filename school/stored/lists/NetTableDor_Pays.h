// The countries' stored layouts (stored name "PAYS", table TXiPays, in a file ".PAY" of its own in
// this product's bases below 11 that are not teacher editions) and their instantiator, written by
// the build from school/tables/lists/TableDor_Pays.schema (its generated NetTableDor_Pays.schema.h
// lists the layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN
// bases, in every version otherwise; every layout copies in every mode.
//
// TNetPaysVLTAvant11_0_0: ANSI texts, raw.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_Pays.enregistrement.h"
#include "school/stored/lists/NetTableDor_Pays.schema.h"
