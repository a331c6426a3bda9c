// Whether stored-table and parameter changes become modification commands anywhere in the
// process: the answer of the extension published under IModeCommit's GUID.
#pragma once

#include "core/base/Interface.h"

namespace qv {

struct IModeCommit : virtual IInterface {
  static constexpr TGUID IID = GUID("{1AA6C10B-46CB-48C3-9999-09DF1B9ED3DB}");
  // True: no modification command is produced anywhere in the process.
  virtual bool CommandesInhibees() = 0;
};

}  // namespace qv
