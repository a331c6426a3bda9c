#include "core/ordres/ServiceInvocable.h"

#include <algorithm>

namespace qv {

QV_DEFINIR_CLASSE(TServiceInvocable, TObjetInterfacable)
QV_DEFINIR_CLASSE(TInfosADeclarer, TObjetInterfacable)

TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies)
    : TObjetInterfacable(true), FListeProxies(AListeProxies) {}

void TServiceInvocable::RecenserProxy(const TGUID& AService, const TRef<IProxyServiceInvocable>& AProxy, Integer AMasque) {
  IInterface* Soi = this;
  AProxy->SetGuidService(AService);
  AProxy->SetImplementation(TRef<IInterface>(Soi));
  AProxy->SetMasqueTypeClient(AMasque);
  FListeProxies->DefinirProxy(AService, AProxy);
}

void TInfosADeclarer::Declarer(const TClasse* AClasse) {
  if (AClasse && std::find(FClasses.begin(), FClasses.end(), AClasse) == FClasses.end()) FClasses.push_back(AClasse);
}

}  // namespace qv
