// The coefficient simulations, each owned by a teacher or by nobody, with a label unique among
// its owner's. The record, reference and index come from TableDor_Simulation.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Simulation.schema.h"

namespace qv {

class TXiSimulation : public TXiSimulation_Base {
  QV_CLASSE(TXiSimulation)
 public:
  using TXiSimulation_Base::TXiSimulation_Base;
};

}  // namespace qv
