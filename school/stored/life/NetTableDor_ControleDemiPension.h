// The half-board controls' stored layouts (stored name "CONTROLEDEMIPENSION", table
// TXiControleDemiPension, in a file ".CDP" of its own in this product's bases below 11) and their
// instantiator, written by the build from school/tables/assessment/TableDor_ControleDemiPension.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in
// PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetControleDemiPensionVLTAvant11_0_0   80 bytes  read only, padded
//   otherwise            TNetControleDemiPension                 70 bytes
//
// TypeNetControleDemiPension (70 bytes, packed; each pair lunch then dinner): 0 Ident  4 Date
// 12 Heure  20 Verrouille (2 Booleans)  22 NombreInscrits  30 NombreAbsentsPrevus
// 38 NombreRepasAPreparer  46 NombreRepasAPreparerSup  54 NombreRepasServis
// 62 NombreRepasServisSup (2 Cardinals each). The older record holds the same fields after 4
// unused bytes, 2 more after the locks and 4 at its end.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_ControleDemiPension.enregistrement.h"
#include "school/stored/life/NetTableDor_ControleDemiPension.schema.h"
