// The internship offers of the companies. The record, its references, indexes, list queries and
// stored layouts come from TableDor_OffreDeStage.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_OffreDeStage.schema.h"

namespace qv {

class TXiOffreDeStage : public TXiOffreDeStage_Base {
  QV_CLASSE(TXiOffreDeStage)
 public:
  using TXiOffreDeStage_Base::TXiOffreDeStage_Base;
};

}  // namespace qv
