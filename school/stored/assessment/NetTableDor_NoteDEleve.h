// The students' marks' stored layouts (stored name "NOTEDELEVE", table TXiNoteDEleve, in a file
// ".NOE" of its own in this product's older bases) and their instantiator, written by the build
// from school/tables/assessment/TableDor_NoteDEleve.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetNoteDEleveVLTAvant11_0_0   16 bytes  read only
//   otherwise            TNetNoteDEleve                 14 bytes
//
// TypeNetNoteDEleve (14 bytes, packed): 0 Ident  4 Note  6 IdentEleve (required)
//   10 IdentDevoir (required). The older layout keeps 2 unused bytes at 6, the idents after.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_NoteDEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_NoteDEleve.schema.h"
