// The competence evaluations' stored layouts (stored name "EVALUATION", table TXiEvaluation, always
// in the base's single file) and their instantiator, written by the build from
// school/tables/assessment/TableDor_Evaluation.schema (its generated
// NetTableDor_Evaluation.schema.h lists the layouts with their sizes and offsets). The table
// appears at 12.0.0.0 in PQV_VELTRAC bases, at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every
// version otherwise.
//
// TypeNetEvaluation: IdentIndividu (required, in the genre's table), IdentService (0 allowed),
// IdentRessource (0 allowed, in the genre's table), IdentMatiere (0 allowed). A creation extracts
// the evaluation.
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
