#include "core/ordres/ServiceInvocable.h"

#include <algorithm>

#include "core/base/Verification.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceInvocable, TObjetInterfacable)
QV_DEFINIR_CLASSE(TInfosADeclarer, TObjetInterfacable)

TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies)
    : TObjetInterfacable(true), FListeProxies(AListeProxies) {}

void TServiceInvocable::RecenserProxy(const TGUID& AService, const TRef<IProxyServiceInvocable>& AProxy, Integer AMasque) {
  QV_DCHECK(AProxy);
  if (EstConstruit())
    Inscrire({AService, AProxy, AMasque});
  else
    FProxiesARecenser.push_back({AService, AProxy, AMasque});
}

void TServiceInvocable::Inscrire(const TProxyARecenser& AProxy) {
  IInterface* Soi = this;
  AProxy.Proxy->SetGuidService(AProxy.Service);
  AProxy.Proxy->SetImplementation(TRef<IInterface>(Soi));
  AProxy.Proxy->SetMasqueTypeClient(AProxy.Masque);
  FListeProxies->DefinirProxy(AProxy.Service, AProxy.Proxy);
}

void TServiceInvocable::ApresConstruction() {
  TObjetInterfacable::ApresConstruction();
  const std::vector<TProxyARecenser> ARecenser = std::move(FProxiesARecenser);
  FProxiesARecenser.clear();
  // What each registration replaced, to put it back when a later one raises.
  std::vector<TRef<IProxyServiceInvocable>> Remplaces;
  Remplaces.reserve(ARecenser.size());
  try {
    for (const TProxyARecenser& P : ARecenser) {
      Remplaces.push_back(FListeProxies->ProxyRecense(P.Service) ? FListeProxies->GetProxy(P.Service) : nullptr);
      Inscrire(P);
    }
  } catch (...) {
    for (size_t I = Remplaces.size(); I-- > 0;) {
      FListeProxies->DefinirProxy(ARecenser[I].Service, Remplaces[I]);
      ARecenser[I].Proxy->SetImplementation(nullptr);
    }
    throw;
  }
}

void TInfosADeclarer::Declarer(const TClasse* AClasse) {
  if (AClasse && std::find(FClasses.begin(), FClasses.end(), AClasse) == FClasses.end()) FClasses.push_back(AClasse);
}

}  // namespace qv
