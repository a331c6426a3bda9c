// The service call that a proxy list runs on this thread (TListeProxiesServicesInvocables::
// InvoquerViaProxy): its proxy and the position of its operation, current from just before the
// list's annex handler opens the call's context until the context is closed. A call made inside
// another stacks on it; none outside a call. The annex handler of a base reads it to know which
// operation it opens a transaction for.
#pragma once

#include "core/base/Types.h"

namespace qv {

struct IProxyServiceInvocable;

struct TypeAppelServiceEnCours {
  IProxyServiceInvocable* Proxy = nullptr;
  Integer IndiceMethode = 0;
};

// The innermost call under way on this thread; nil when none.
const TypeAppelServiceEnCours* GetAppelServiceEnCours();

}  // namespace qv
