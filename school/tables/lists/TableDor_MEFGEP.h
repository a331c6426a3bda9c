// The MEFs read by the national import (a pair of codes unique), with their statistics code. The
// record, TXiMEFGEP_Base with its indexes and its reference come from TableDor_MEFGEP.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_MEFGEP.schema.h"

namespace qv {

class TXiMEFGEP : public TXiMEFGEP_Base {
  QV_CLASSE(TXiMEFGEP)
 public:
  using TXiMEFGEP_Base::TXiMEFGEP_Base;

  // The imported MEF with both codes; 0 when none.
  Cardinal ChercherParCodes(const String& ACode, const String& ACode2) const;
  TCardinalDynArray NumerosMEFGEPDeMEFStat4(Cardinal ANumeroMEFStat4) const;
};

}  // namespace qv
