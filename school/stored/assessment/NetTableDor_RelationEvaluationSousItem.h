// The evaluations' sub-item links' stored layouts (stored name "RELATIONEVALUATIONSOUSITEM", table
// TXiRelationEvaluationSousItem), written by the build from
// school/tables/assessment/TableDor_RelationEvaluationSousItem.schema.
//
//   PQV_VELTRAC V < 20   TNetRelationEvaluationSousItemAvantDorvan   16 bytes  this year's evaluations
//   otherwise            TNetRelationEvaluationSousItem              17 bytes
//
// TypeNetRelationEvaluationSousItem (17 bytes): 0 Ident  4 GenreEvaluation  5 IdentEvaluation
//   (required, in the table of its genre; a genre above 1 gives 0 and "Evaluation inexistante")
//   9 IdentSousItem  13 IdentCompetence.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationEvaluationSousItem.schema.h"
