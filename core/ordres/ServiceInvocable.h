// The base of remote services, and what the service layer gives the generic serialisation.
//
// A service is created over its base's proxy list and registers itself there under the GUID of
// each interface it serves:
//
//   class TServiceLieux : public TServiceInvocable, public virtual IServiceLieux {
//     QV_INTERFACES(TServiceInvocable, IServiceLieux)
//    public:
//     explicit TServiceLieux(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}
//     ...
//   };
//   Creer<TServiceLieux>(Liste)->Recenser<IServiceLieux>();
//
// The list then keeps the service alive through its proxy. A service may register from its
// constructor: the registration then waits for the end of its construction (the after-
// construction step), so that the list never holds a service that is half built, nor one whose
// constructor raised.
#pragma once

#include <vector>

#include "core/ordres/ProxyGeneriqueServiceInvocable.h"

namespace qv {

// Self-destroying.
class TServiceInvocable : public TObjetInterfacable {
  QV_CLASSE(TServiceInvocable)
 public:
  // The list is not owned: it outlives its services.
  explicit TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies);

  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

  // Gives the proxy the service GUID, this service as implementation and the client-type
  // mask, then registers it in the service's proxy list under AService; called during the
  // construction, it does so at its end.
  void RecenserProxy(const TGUID& AService, const TRef<IProxyServiceInvocable>& AProxy, Integer AMasque);
  // Registers a proxy built from the declaration of the service interface I.
  template <class I>
  void Recenser(Integer AMasque = -1) {
    RecenserProxy(I::IID, TProxyAutoServiceInvocable::Creer<I>(), AMasque);
  }

  // Registers what the constructor asked, in its order; when one registration raises, those
  // made are withdrawn (the list as it was) and the exception goes on.
  void ApresConstruction() override;

 private:
  struct TProxyARecenser {
    TGUID Service;
    TRef<IProxyServiceInvocable> Proxy;
    Integer Masque;
  };
  void Inscrire(const TProxyARecenser& AProxy);

  TListeProxiesServicesInvocables* FListeProxies;
  std::vector<TProxyARecenser> FProxiesARecenser;
};

// The classes met among a method's parameter types, each once, in the order met.
class TInfosADeclarer : public TObjetInterfacable, public virtual IInfosADeclarer {
  QV_CLASSE(TInfosADeclarer)
  QV_INTERFACES(TObjetInterfacable, IInfosADeclarer)
 public:
  explicit TInfosADeclarer(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}

  void Declarer(const TClasse* AClasse) override;
  const std::vector<const TClasse*>& Classes() const { return FClasses; }

 private:
  std::vector<const TClasse*> FClasses;
};

}  // namespace qv
