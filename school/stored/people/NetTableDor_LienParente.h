// The kinships' stored layouts (stored name "LIENPARENTE", table TXiLienParente, in a file ".LPA"
// of its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/people/TableDor_LienParente.schema (its
// generated NetTableDor_LienParente.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 14.0.0.0 in PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC
// bases.
//
// TNetLienParenteVLTAvant11_0_0: ANSI short texts. TNetLienParenteDorAvant2000: short texts.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_LienParente.enregistrement.h"
#include "school/stored/people/NetTableDor_LienParente.schema.h"
