// The medical acts' stored layouts (stored name "ACTEMEDICAL", table TXiActeMedical, in a file
// ".ACM" of its own in the older bases that had one) and their instantiator, written by the build
// from school/tables/life/TableDor_ActeMedical.schema (its generated
// NetTableDor_ActeMedical.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC
// bases.
//
// The older labels are short texts: 40 UTF-16 units after a 16-bit length, or an ANSI text filling
// the 44 bytes after the ident.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_ActeMedical.enregistrement.h"
#include "school/stored/life/NetTableDor_ActeMedical.schema.h"
