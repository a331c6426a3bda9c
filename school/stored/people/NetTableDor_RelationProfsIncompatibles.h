// The stored layouts of the pairs of incompatible teachers (stored name
// "RELATIONPROFSINCOMPATIBLES", table TXiRelationProfsIncompatibles), written by the build from
// school/tables/people/TableDor_RelationProfsIncompatibles.schema (its generated
// NetTableDor_RelationProfsIncompatibles.schema.h lists the layouts with their sizes and offsets).
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of the
// others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationProfsIncompatibles.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationProfsIncompatibles.schema.h"
