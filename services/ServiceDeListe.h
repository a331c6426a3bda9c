// A service of a base's list of proxies by its interface's GUID, and the getter each service
// interface offers for it.
//
//   QV_DEFINIR_GETTER_SERVICE(IServiceSalle, GetServiceSalle)   // in one source of its folder
//   QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServiceCivilite, GetServiceCivilite)
#pragma once

#include "core/base/Interface.h"
#include "core/ordres/ProxyServiceInvocable.h"

namespace qv {

// The service of AListe registered under I's GUID; none when the list (or the entry) is missing.
template <class I>
TRef<I> ServiceDeListe(const TListeProxiesServicesInvocables* AListe) {
  if (!AListe || !AListe->ProxyRecense(I::IID)) return {};
  return Supports<I>(AListe->GetService(I::IID));
}

// The service of AListe registered under I's GUID; "Service non recensé" when there is none.
template <class I>
TRef<I> ServiceRecense(const TListeProxiesServicesInvocables* AListe) {
  return Supports<I>(AListe->GetService(I::IID));
}

// The getter of a service interface I: ServiceRecense<I>, so that a list without the service
// raises the list's "Service non recensé %s".
#define QV_DEFINIR_GETTER_SERVICE(I, Getter) \
  TRef<I> Getter(const TListeProxiesServicesInvocables* AListe) { return ::qv::ServiceRecense<I>(AListe); }

// The getter of a service interface I that answers none when the list has no such service
// (ServiceDeListe<I>).
#define QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(I, Getter) \
  TRef<I> Getter(const TListeProxiesServicesInvocables* AListe) { return ::qv::ServiceDeListe<I>(AListe); }

}  // namespace qv
