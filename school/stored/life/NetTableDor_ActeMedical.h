// The medical acts' stored layouts (stored name "ACTEMEDICAL", table TXiActeMedical, in a file
// ".ACM" of its own in the older bases that had one) and their instantiator, written by the build
// from school/tables/core/TableDor_ActeMedical.schema. The table appears at 20.0.0.0 in PQV_DORVAN
// bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases.
//
//   PQV_VELTRAC V < 11    TNetActeMedicalVLTAvant11_0_0   48 bytes  read only
//   other bases V < 20    TNetActeMedicalDorAvant20_0_0   86 bytes  read only
//   otherwise             TNetActeMedical                  8 bytes
//
// TypeNetActeMedical (8 bytes, packed): 0 Ident  4 Libelle. The older labels are short texts:
// 40 UTF-16 units after a 16-bit length, or an ANSI text filling the 44 bytes after the ident.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_ActeMedical.enregistrement.h"
#include "school/stored/life/NetTableDor_ActeMedical.schema.h"
