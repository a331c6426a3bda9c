// Next year's forecast alignments. The record, the table and its index come from
// TableDor_AlignementPrevisionnel.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.schema.h"

namespace qv {

class TXiAlignementPrevisionnel : public TXiAlignementPrevisionnel_Base {
  QV_CLASSE(TXiAlignementPrevisionnel)
 public:
  using TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base;

  // The colour meaning no colour.
  static constexpr Cardinal CouleurIndefinie() noexcept { return 0x1FFFFFFF; }
};

}  // namespace qv
