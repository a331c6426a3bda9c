// The print headers of the school base: the common table as it stands (school/tables/communication/TableCP_Entete.h).
#pragma once

#include "school/tables/communication/TableCP_Entete.h"

namespace qv {

class TXiEntete : public TXiEnteteCP {
  QV_CLASSE(TXiEntete)
 public:
  TXiEntete() = default;
};

}  // namespace qv
