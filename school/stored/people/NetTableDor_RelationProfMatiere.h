// The stored layouts of the subjects each teacher teaches (stored name "RELATIONPROFMATIERE", table
// TXiRelationProfMatiere), written by the build from
// school/tables/people/TableDor_RelationProfMatiere.schema (its generated
// NetTableDor_RelationProfMatiere.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationProfMatiere.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationProfMatiere.schema.h"
