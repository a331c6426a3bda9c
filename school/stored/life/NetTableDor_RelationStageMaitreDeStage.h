// The internships' tutors' stored layouts (stored name "RELATIONSTAGEMAITREDESTAGE", table
// TXiRelationStageMaitreDeStage, in a file ".RSM" of its own in the older bases that had one),
// written by the build from school/tables/contacts/TableDor_RelationStageMaitreDeStage.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases,
// in every version otherwise.
//
//   PQV_VELTRAC V < 11         TNetRelationStageMaitreDeStageVLTAvant11_0_0  16 bytes  read only
//   PQV_VELTRAC 11 <= V < 12   TNetRelationStageMaitreDeStageVLTAvant12_0_0  16 bytes  read only
//   any other V < 21           TNetRelationStageMaitreDeStageVLTAvant21_0_0  16 bytes  read only
//   otherwise                  TNetRelationStageMaitreDeStage                20 bytes
//
// TypeNetRelationStageMaitreDeStage (20 bytes, packed): 0 Ident  4 IdentStage  8 IdentMaitreDeStage
// (both required)  12 Appreciation  16 OrdreHierarchique. Below 21 there is no rank (0); below 12
// the appraisal is an article of the older texts' table and the rank the new article's.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_RelationStageMaitreDeStage.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationStageMaitreDeStage.schema.h"
