// The natures of the orientation wishes. The record, TXiNature_Base and its indexes come from
// TableDor_Nature.schema.
#pragma once

#include "school/tables/assessment/TableDor_Nature.schema.h"

namespace qv {

class TXiNature : public TXiNature_Base {
  QV_CLASSE(TXiNature)
 public:
  using TXiNature_Base::TXiNature_Base;

  // The built-in nature a label names, trimmed and ignoring case: "Apprentissage", "Passage",
  // "Redoublement", "Réorientation", "Vie active"; the user's origin for any other.
  static TypeOrigineCreationNature OrigineDeLibelle(StringView ALibelle);
};

}  // namespace qv
