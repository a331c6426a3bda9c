// The statistics codes of the imported MEFs (code unique). The record, TXiMEFStat4GEP_Base and
// its code index come from TableDor_MEFStat4GEP.schema.
#pragma once

#include "school/tables/lists/TableDor_MEFStat4GEP.schema.h"

namespace qv {

class TXiMEFStat4GEP : public TXiMEFStat4GEP_Base {
  QV_CLASSE(TXiMEFStat4GEP)
 public:
  // True, with its number, when a code of that value exists; false and 0 otherwise.
  bool ChercherParCode(const String& ACode, Cardinal& ANumero) const;
};

}  // namespace qv
