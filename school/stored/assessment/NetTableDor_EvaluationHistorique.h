// The past years' competence evaluations' stored layout (stored name "EVALUATIONHISTORIQUE", table
// TXiEvaluationHistorique, always in the base's single file, from 20.0.0.0 whatever the product)
// and its instantiator, written by the build from
// school/tables/assessment/TableDor_EvaluationHistorique.schema (its generated
// NetTableDor_EvaluationHistorique.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetEvaluationHistorique: IdentIndividu (required, in the genre's table: a staff member, a
// teacher, a teacher of the history), IdentMatiere (required), IdentNiveau (required),
// IdentMatiereLVE (0 allowed). A creation extracts the evaluation.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.enregistrement.h"
#include "school/stored/assessment/NetTableDor_EvaluationHistorique.schema.h"
