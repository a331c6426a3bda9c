// The links of the classes to the coefficient simulations. The record, references and the lists
// by class and by simulation come from TableDor_RelationClasseSimulation.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationClasseSimulation.schema.h"

namespace qv {

class TXiRelationClasseSimulation : public TXiRelationClasseSimulation_Base {
  QV_CLASSE(TXiRelationClasseSimulation)
 public:
  using TXiRelationClasseSimulation_Base::TXiRelationClasseSimulation_Base;
};

}  // namespace qv
