// The service list of the users base: the proxy-management service, then the users-base
// services (assignments, users, profiles, groups, import) and the DozeZod accounts, each call
// in one transaction of the users base (and rolled back in a dry run).
#pragma once

#include "core/ordres/ProxyServiceInvocable.h"

namespace qv {

class TBaseXiUtilisateurs;

class TProxiesServicesLocauxUTI : public TListeProxiesServicesInvocables {
 public:
  // The base outlives the list.
  explicit TProxiesServicesLocauxUTI(TBaseXiUtilisateurs* ABase);
};

}  // namespace qv
