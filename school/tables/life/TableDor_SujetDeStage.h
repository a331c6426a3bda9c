// The subjects of internships, each label once. The record, its index and stored layouts come
// from TableDor_SujetDeStage.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_SujetDeStage.schema.h"

namespace qv {

class TXiSujetDeStage : public TXiSujetDeStage_Base {
  QV_CLASSE(TXiSujetDeStage)
 public:
  using TXiSujetDeStage_Base::TXiSujetDeStage_Base;

  // The subject of that label: the article of the label as the label index compares it; with
  // ASansCasseNiAccents, the first article at or after the label reduced to ASCII, when its
  // trimmed label equals the trimmed label ignoring case and accents. 0 when none.
  Cardinal GetNumeroParLibelle(const String& ALibelle, bool ASansCasseNiAccents) const;
};

}  // namespace qv
