// What an action registered in a list of proxies, found without comparing the whole list before
// and after it: a school base's list records, for each of its several hundred rows, the services
// the row's constructor registered.
#pragma once

#include <functional>
#include <vector>

#include "core/ordres/ProxyServiceInvocable.h"

namespace qv {

// Runs AAction and gives the GUIDs whose proxy it added or replaced in AListe (not those it
// removed, nor one set back to the proxy it had), in the list's order. Only the definitions made
// on this thread count; a call inside the action counts for the enclosing one too. What the
// action raises passes.
std::vector<TGUID> ServicesDefinisPar(TListeProxiesServicesInvocables& AListe, const std::function<void()>& AAction);

}  // namespace qv
