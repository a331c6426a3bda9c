// The half-board controls' stored layouts (stored name "CONTROLEDEMIPENSION", table
// TXiControleDemiPension, in a file ".CDP" of its own in this product's bases below 11) and their
// instantiator, written by the build from
// school/tables/life/TableDor_ControleDemiPension.schema (its generated
// NetTableDor_ControleDemiPension.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC
// bases, in every version otherwise.
//
// TNetControleDemiPensionVLTAvant11_0_0: padded.
//
// TypeNetControleDemiPension: Verrouille (2 Booleans), NombreRepasServisSup (2 Cardinals each). The
// older record holds the same fields after 4 unused bytes, 2 more after the locks and 4 at its end.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_ControleDemiPension.enregistrement.h"
#include "school/stored/life/NetTableDor_ControleDemiPension.schema.h"
