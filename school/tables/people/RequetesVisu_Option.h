// The label of an option triple as the screens show it.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiOption;

class TRequetesVisuOption : public TRequetesVisu {
 public:
  // The table is not owned.
  explicit TRequetesVisuOption(TXiOption* AOptions) : FOptions(AOptions) {}

  // The first option, then " - " and each following option that is not empty (an empty second
  // one does not hide the third); empty for a missing triple.
  String GetLibelleOption(Cardinal ANumeroOption) const;

 private:
  TXiOption* FOptions;
};

}  // namespace qv
