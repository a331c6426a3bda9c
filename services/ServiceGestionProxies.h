// The proxy-management service: through it a client fetches the proxies of a service list that
// are offered to its kind. Every application list of the server and the users base's list
// hold one; its proxy is server-only (mask 0x80000000), so it gives itself to no client, yet it
// is the one server-only proxy that a client may call.
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ServiceInvocable.h"
#include "services/ServiceGestionProxies.interface.h"

namespace qv {

static_assert(IServiceGestionProxies::IID == cGuidServiceGestionProxies);

class TServiceGestionProxies : public TServiceInvocable, public virtual IServiceGestionProxies {
  QV_CLASSE(TServiceGestionProxies)
  QV_INTERFACES(TServiceInvocable, IServiceGestionProxies)
 public:
  explicit TServiceGestionProxies(TListeProxiesServicesInvocables* AListeProxies)
      : TServiceInvocable(AListeProxies) {}
  void RecupererProxies(Cardinal ATypeDeClient, TypeTableauProxies& ATableauProxies,
                        TRef<IGestionDonneesAnnexes>& AGestion) override;
};

}  // namespace qv
