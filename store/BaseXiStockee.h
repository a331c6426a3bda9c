// What the store asks of the in-memory base (the base of tables) that a database object keeps
// on disk. The base of tables gives these operations; the store needs no more of it here.
#pragma once

#include "core/Interface.h"

namespace qv {

struct IBaseXiStockee : virtual IInterface {
  static constexpr TGUID IID = GUID("{9153C5AC-04CB-4198-BC45-254597AE5A91}");
  // Every table empties itself, then the transactional singletons are reset.
  virtual void ViderBase() = 0;
  // Called by the store after the base was emptied.
  virtual void ApresVidage() = 0;
};

}  // namespace qv
