// The stored layouts of the teachers' figures per meta-subject and level (stored name
// "RELATIONPROFMETAMATIERE", table TXiRelationProfMetaMatiere), written by the build from
// school/tables/assessment/TableDor_RelationProfMetaMatiere.schema (its generated
// NetTableDor_RelationProfMetaMatiere.schema.h lists the layouts with their sizes and offsets),
// file ".RPM" in bases kept one file per table; this product's layout before 11 holds the same
// bytes. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version of the
// others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationProfMetaMatiere.schema.h"
