// The stored layouts of the levels each teacher teaches at (stored name "RELATIONPROFNIVEAU", table
// TXiRelationProfNiveau), written by the build from
// school/tables/people/TableDor_RelationProfNiveau.schema (its generated
// NetTableDor_RelationProfNiveau.schema.h lists the layouts with their sizes and offsets); the
// count of classes and the time at the level are not stored. The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_VELTRAC bases, in every version of the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationProfNiveau.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationProfNiveau.schema.h"
