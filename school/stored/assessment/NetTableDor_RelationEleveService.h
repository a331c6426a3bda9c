// The students' bonuses by service and period: their stored layouts (stored name
// "RELATIONELEVESERVICE", table TXiRelationEleveService, in a file ".RES" of its own in this
// product's older bases) and their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationEleveService.schema. The table appears at 20.0.0.0
// in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 11   TNetRelationEleveServiceVLTAvant11_0_0   16 bytes  read only
//   otherwise            TNetRelationEleveService                 14 bytes
//
// TypeNetRelationEleveService (14 bytes, packed): 0 Ident  4 IdentEleve (required)
//   8 IdentRelationPeriodeService (the service's period link, required)  12 Bonus. The older
//   layout keeps 2 unused bytes after the bonus.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationEleveService.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationEleveService.schema.h"
