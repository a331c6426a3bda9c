// The internships' tutors' stored layouts (stored name "RELATIONSTAGEMAITREDESTAGE", table
// TXiRelationStageMaitreDeStage, in a file ".RSM" of its own in the older bases that had one),
// written by the build from school/tables/life/TableDor_RelationStageMaitreDeStage.schema (its
// generated NetTableDor_RelationStageMaitreDeStage.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC
// bases, in every version otherwise.
//
// TypeNetRelationStageMaitreDeStage: IdentStage and IdentMaitreDeStage (both required). Below 21
// there is no rank (0); below 12 the appraisal is an article of the older texts' table and the rank
// the new article's.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationStageMaitreDeStage.schema.h"
