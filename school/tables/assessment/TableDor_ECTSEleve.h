// The students' ECTS credits, one record per student and link of a grading period with a teaching
// service. The record, the table and its indexes and references come from
// TableDor_ECTSEleve.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_ECTSEleve.schema.h"

namespace qv {

class TXiECTSEleve : public TXiECTSEleve_Base {
  QV_CLASSE(TXiECTSEleve)
 public:
  using TXiECTSEleve_Base::TXiECTSEleve_Base;

  // The student's credits on the link, 0 when none.
  Cardinal GetNumeroECTSEleve(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeNotationService) const;
};

}  // namespace qv
