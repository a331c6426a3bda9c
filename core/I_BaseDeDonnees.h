// What a network request asks of the stored base it concerns.
#pragma once

#include "core/Interface.h"

namespace qv {

struct IBaseDeDonnees : virtual IInterface {
  static constexpr TGUID IID = GUID("{1BACC77D-01BF-4F8F-9AB9-72C21E996D57}");
  // Whether the base is held by this process (a request about it is then processed in place).
  virtual bool EstBaseLocale() = 0;
};

}  // namespace qv
