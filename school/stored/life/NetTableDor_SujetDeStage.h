// The internship subjects' stored layouts (stored name "SUJETDESTAGE", table TXiSujetDeStage, in
// a file ".SJS" of its own in the older bases that had one), written by the build from
// school/tables/contacts/TableDor_SujetDeStage.schema. The table appears at 20.0.0.0 in PQV_DORVAN
// bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11         TNetSujetDeStageVLTAvant11_0_0  260 bytes  read only, ANSI label
//   PQV_VELTRAC 11 <= V < 20   TNetSujetDeStageVLTAvantDorvan  516 bytes  read only
//   otherwise                  TNetSujetDeStage                  8 bytes  (0 Ident  4 Libelle)
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_SujetDeStage.enregistrement.h"
#include "school/stored/life/NetTableDor_SujetDeStage.schema.h"
