// The evaluations' sub-item links' stored layouts (stored name "RELATIONEVALUATIONSOUSITEM", table
// TXiRelationEvaluationSousItem), written by the build from
// school/tables/assessment/TableDor_RelationEvaluationSousItem.schema (its generated
// NetTableDor_RelationEvaluationSousItem.schema.h lists the layouts with their sizes and offsets).
//
// TNetRelationEvaluationSousItemAvantDorvan: this year's evaluations.
//
// TypeNetRelationEvaluationSousItem: IdentEvaluation (required, in the table of its genre; a genre
// above 1 gives 0 and "Evaluation inexistante").
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationEvaluationSousItem.schema.h"
