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
// constructor, which may then set up the registered proxy through the list; when the
// constructor raises, the list is put back as it was (what each registration replaced listed
// again, nothing left pointing to the freed service). Once built, it registers for good.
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
  // mask, then registers it in the service's proxy list under AService.
  void RecenserProxy(const TGUID& AService, const TRef<IProxyServiceInvocable>& AProxy, Integer AMasque);
  // Registers a proxy built from the declaration of the service interface I.
  template <class I>
  void Recenser(Integer AMasque = -1) {
    RecenserProxy(I::IID, TProxyAutoServiceInvocable::Creer<I>(), AMasque);
  }

  // Built: its registrations are for good.
  void ApresConstruction() override;

 protected:
  // Its constructor raised: its registrations are withdrawn, last first.
  ~TServiceInvocable() override;

 private:
  // A registration made by the constructor, with the proxy it replaced (nil: none).
  struct TRecensementEnConstruction {
    TGUID Service;
    TRef<IProxyServiceInvocable> Proxy;
    TRef<IProxyServiceInvocable> Remplace;
  };

  TListeProxiesServicesInvocables* FListeProxies;
  std::vector<TRecensementEnConstruction> FRecensementsEnConstruction;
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
