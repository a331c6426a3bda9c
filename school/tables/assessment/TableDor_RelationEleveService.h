// The students' bonus points in the teaching services' grading periods. The record and its
// indexes come from TableDor_RelationEleveService.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationEleveService.schema.h"

namespace qv {

class TXiRelationEleveService : public TXiRelationEleveService_Base {
  QV_CLASSE(TXiRelationEleveService)
 public:
  using TXiRelationEleveService_Base::TXiRelationEleveService_Base;
};

}  // namespace qv
