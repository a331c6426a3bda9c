// The past years' competence evaluations' stored layout (stored name "EVALUATIONHISTORIQUE",
// table TXiEvaluationHistorique, always in the base's single file, from 20.0.0.0 whatever the
// product) and its instantiator, written by the build from
// school/tables/assessment/TableDor_EvaluationHistorique.schema.
//
// TypeNetEvaluationHistorique (53 bytes, packed): 0 Ident  4 IdentifiantGUID  20 GenreIndividu
//   21 IdentIndividu (required, in the genre's table: a staff member, a teacher, a teacher of the
//   history)  25 Libelle  29 Descriptif  33 IdentMatiere (required)  37 IdentNiveau (required)
//   41 IdentMatiereLVE (0 allowed)  45 DateValidation. A creation extracts the evaluation.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.enregistrement.h"
#include "school/stored/assessment/NetTableDor_EvaluationHistorique.schema.h"
