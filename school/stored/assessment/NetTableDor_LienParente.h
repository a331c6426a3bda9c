// The kinships' stored layouts (stored name "LIENPARENTE", table TXiLienParente, in a file ".LPA" of
// its own in this product's bases below 11 that are not teacher editions) and their
// instantiator, written by the build from school/tables/contacts/TableDor_LienParente.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN bases, 14.0.0.0 in PQV_KRT bases, 10.0.0.0 in
// PQV_VELTRAC bases.
//
//   PQV_VELTRAC V < 11   TNetLienParenteVLTAvant11_0_0  60 bytes  read only, ANSI short texts
//   other bases V < 20   TNetLienParenteDorAvant2000   112 bytes  read only, short texts
//   otherwise            TNetLienParente                16 bytes
//
// TypeNetLienParente (16 bytes, packed): 0 Ident  4 LibelleLong  8 LibelleCourt  12 CodeSconet.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_LienParente.enregistrement.h"
#include "school/stored/assessment/NetTableDor_LienParente.schema.h"
