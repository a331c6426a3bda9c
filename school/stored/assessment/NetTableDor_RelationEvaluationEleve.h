// The students' evaluation results' stored layouts (stored name "RELATIONEVALUATIONELEVE", table
// TXiRelationEvaluationEleve), written by the build from
// school/tables/assessment/TableDor_RelationEvaluationEleve.schema (its generated
// NetTableDor_RelationEvaluationEleve.schema.h lists the layouts with their sizes and offsets).
//
// TNetRelationEvaluationEleveAvantDorvan: a code for the level.
//
// TypeNetRelationEvaluationEleve: IdentRelationEvaluationSousItem (required), IdentEleve
// (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationEvaluationEleve.schema.h"
