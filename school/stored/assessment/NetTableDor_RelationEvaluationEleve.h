// The students' evaluation results' stored layouts (stored name "RELATIONEVALUATIONELEVE", table
// TXiRelationEvaluationEleve), written by the build from
// school/tables/assessment/TableDor_RelationEvaluationEleve.schema.
//
//   PQV_VELTRAC V < 20   TNetRelationEvaluationEleveAvantDorvan   28 bytes  a code for the level
//   otherwise            TNetRelationEvaluationEleve              28 bytes
//
// TypeNetRelationEvaluationEleve (28 bytes): 0 Ident  4 IdentRelationEvaluationSousItem (required)
//   8 IdentEleve (required)  12 IdentNiveauDAcquisition  16 DateEvaluation  24 Observation.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationEvaluationEleve.schema.h"
