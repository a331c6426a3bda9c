// The competence evaluations of past years. The record, TXiEvaluationHistorique_Base, its
// references and indexes come from TableDor_EvaluationHistorique.schema; here: an author's
// evaluations.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.schema.h"

namespace qv {

class TXiEvaluationHistorique : public TXiEvaluationHistorique_Base {
  QV_CLASSE(TXiEvaluationHistorique)
 public:
  using TXiEvaluationHistorique_Base::TXiEvaluationHistorique_Base;

  // The author's evaluations, by name.
  TCardinalDynArray GetListeEvaluationsDIndividu(Cardinal AIndividu, TypeGenreIndividu AGenre) const;
};

}  // namespace qv
