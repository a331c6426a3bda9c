// The stored layouts of the teachers' AHE entries (stored name "RELATIONPROFAHE", table
// TXiRelationProfAHE), written by the build from
// school/tables/people/TableDor_RelationProfAHE.schema (its generated
// NetTableDor_RelationProfAHE.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationProfAHE.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationProfAHE.schema.h"
