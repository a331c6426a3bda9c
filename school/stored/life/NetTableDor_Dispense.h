// The exemptions' stored layouts (stored name "DISPENSE", table TXiDispense, in a file ".DIS" of
// its own in this product's bases below 11 that are not teacher editions) and their instantiator,
// written by the build from school/tables/life/TableDor_Dispense.schema (its generated
// NetTableDor_Dispense.schema.h lists the layouts with their sizes and offsets). The table appears
// at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetDispense: IdentEleve and IdentMatiere (both required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_Dispense.enregistrement.h"
#include "school/stored/life/NetTableDor_Dispense.schema.h"
