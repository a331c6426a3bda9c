// The web data-entry service, IServiceBrennix (its declaration, webentry/ServiceBrennix.service):
// one operation (a client sends 3 + its position), offered to the clients of client kind 8, the
// web front end.
#pragma once

#include "core/base/Types.h"
#include "webentry/ServiceBrennix.interface.h"

namespace qv {

// The client kind of the web data-entry tools.
inline constexpr Integer CMasqueServiceBrennix = 8;

}  // namespace qv
