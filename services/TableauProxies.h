// The proxies a list hands to a client (IServiceGestionProxies.RecupererProxies), in the list's
// order.
#pragma once

#include <vector>

#include "core/ordres/ProxyServiceInvocable.h"

namespace qv {

using TypeTableauProxies = std::vector<TRef<IProxyServiceInvocable>>;

}  // namespace qv
