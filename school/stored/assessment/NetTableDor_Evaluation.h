// The competence evaluations' stored layouts (stored name "EVALUATION", table TXiEvaluation,
// always in the base's single file) and their instantiator, written by the build from
// school/tables/assessment/TableDor_Evaluation.schema. The table appears at 12.0.0.0 in
// PQV_VELTRAC bases, at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC V < 20   TNetEvaluationAvantDorvan   25 bytes  read only
//   otherwise            TNetEvaluation              64 bytes
//
// TypeNetEvaluation (64 bytes, packed): 0 Ident  4 IdentifiantGUID  20 GenreIndividu
//   21 IdentIndividu (required, in the genre's table)  25 IdentService (0 allowed)  29 Libelle
//   33 GenreRessource  34 IdentRessource (0 allowed, in the genre's table)  38 IdentMatiere
//   (0 allowed)  42 Descriptif  46 DateValidation  54 AcquiseParDefaut  55 DatePublication
//   63 Prive. TypeNetEvaluationAvantDorvan (25 bytes): 0 Ident  4 IdentService  8 Libelle
//   12 Descriptif  16 DateValidation  24 AcquiseParDefaut. A creation extracts the evaluation.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Evaluation.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Evaluation.schema.h"

namespace qv {

// The author of an evaluation (a staff member or a teacher; AHistorique: a teacher of the history
// too) read from its ident (ALire) or written into it; another genre gives 0 and the error
// "Individu inexistant".
Cardinal ConvertirIndividuEvaluation(TNetXiDor& ATable, TypeGenreIndividu AGenre, Cardinal AValeur, bool ALire,
                                     bool AHistorique, TRef<IErreur>& AErreur);

}  // namespace qv
