// The internship offers' stored layouts (stored name "OFFREDESTAGE", table TXiOffreDeStage, in a
// file ".ODS" of its own in the older bases that had one), written by the build from
// school/tables/contacts/TableDor_OffreDeStage.schema. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11         TNetOffreDeStageVLTAvant11_0_0  28 bytes  read only
//   PQV_VELTRAC 11 <= V < 12   TNetOffreDeStageVLTAvant12_0_0  28 bytes  read only
//   otherwise                  TNetOffreDeStage                28 bytes
//
// TypeNetOffreDeStage (28 bytes, packed): 0 Ident  4 IdentEntreprise  8 IdentTypeDeStage
// 12 IdentSujetDeStage (all three required)  16 SujetDetaille  20 Commentaire  24 Nombre. Below 12
// the two texts are articles of the older texts' table.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_OffreDeStage.enregistrement.h"
#include "school/stored/life/NetTableDor_OffreDeStage.schema.h"
