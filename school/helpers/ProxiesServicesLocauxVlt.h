// The service list of a school base of this product: every remote service of the school base
// built so far, each registered in the list, which keeps it. The stand-ins of the services not
// built yet that other services call are registered for the server's own code only.
#pragma once

#include "core/ordres/ProxyServiceInvocable.h"

namespace qv {

class TBaseXiVlt;
class TNetBase;

class TProxiesServicesLocauxVlt : public TListeProxiesServicesInvocables {
 public:
  // The stored base and the school base outlive the list. No annex-data handler: the list of
  // a base that serves clients sets its own.
  TProxiesServicesLocauxVlt(TNetBase* ANetBase, TBaseXiVlt* ABaseXi);

  TNetBase* NetBase() const { return FNetBase; }
  TBaseXiVlt* BaseXiVlt() const { return FBaseXi; }

 private:
  TNetBase* FNetBase;
  TBaseXiVlt* FBaseXi;
};

}  // namespace qv
