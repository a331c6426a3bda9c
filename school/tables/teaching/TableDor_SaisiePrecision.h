// The entry precisions of course-resource links. The record, TXiSaisiePrecision_Base with its
// indexes, references and lookups come from TableDor_SaisiePrecision.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.schema.h"

namespace qv {

class TXiSaisiePrecision : public TXiSaisiePrecision_Base {
  QV_CLASSE(TXiSaisiePrecision)
 public:
  using TXiSaisiePrecision_Base::TXiSaisiePrecision_Base;

  // The zeroed record naming the built-in empty subject and alternation and the main weighting,
  // so that a new row references existing articles from the start.
  void InitialiserContenu(TypeSaisiePrecision& AEnregistrement) override;
};

}  // namespace qv
