// The proxy-management service: through it a client fetches the proxies of a service list that
// are offered to its kind. Every application list of the server and the users base's list
// hold one; its proxy is server-only (mask 0x80000000), so it gives itself to no client, yet it
// is the one server-only proxy that a client may call.
#pragma once

#include <vector>

#include "core/ordres/InterfaceService.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ServiceInvocable.h"

namespace qv {

using TypeTableauProxies = std::vector<TRef<IProxyServiceInvocable>>;

// RecupererProxies: the proxies of the list whose client-type mask shares a bit with
// ATypeDeClient, and the list's annex-data handler (none for the application's lists).
#define QV_METHODES_IServiceGestionProxies(M)                                                          \
  M(void, RecupererProxies, (Valeur, Cardinal, ATypeDeClient), (Out, TypeTableauProxies, ATableauProxies), \
    (Out, TRef<IGestionDonneesAnnexes>, AGestion))
QV_INTERFACE_SERVICE(IServiceGestionProxies, "{0EC02013-FAA4-4916-BCD2-556B43D6F34E}")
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
