// The students' bonuses by service and period: their stored layouts (stored name
// "RELATIONELEVESERVICE", table TXiRelationEleveService, in a file ".RES" of its own in this
// product's older bases) and their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationEleveService.schema (its generated
// NetTableDor_RelationEleveService.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetRelationEleveService: IdentEleve (required), IdentRelationPeriodeService (the service's
// period link, required). The older
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationEleveService.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationEleveService.schema.h"
