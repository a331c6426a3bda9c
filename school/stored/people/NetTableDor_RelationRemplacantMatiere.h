// The stored layouts of the subjects each substitute can take (stored name
// "RELATIONREMPLACANTMATIERE", table TXiRelationRemplacantMatiere), written by the build from
// school/tables/people/TableDor_RelationRemplacantMatiere.schema: TNetRelationRemplacantMatiere
// 12 bytes. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of
// the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationRemplacantMatiere.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationRemplacantMatiere.schema.h"
