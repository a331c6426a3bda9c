// The exemptions' stored layouts (stored name "DISPENSE", table TXiDispense, in a file ".DIS" of
// its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/assessment/TableDor_Dispense.schema. The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetDispenseVLTAvant11_0_0    80 bytes  read only, aligned
//   PQV_VELTRAC V < 20   TNetDispenseVltAvantDorvan   110 bytes  read only
//   otherwise            TNetDispense                  32 bytes
//
// TypeNetDispense (32 bytes, packed): 0 Ident  4 IdentEleve  8 IdentMatiere (both required)
// 12 DateDebut  20 DateFin  28 Commentaire.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Dispense.enregistrement.h"
#include "school/stored/life/NetTableDor_Dispense.schema.h"
