#include "core/ordres/ServiceInvocable.h"

#include <algorithm>

#include "core/base/VecteursLibres.h"
#include "core/base/Verification.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceInvocable, TObjetInterfacable)
QV_DEFINIR_CLASSE(TInfosADeclarer, TObjetInterfacable)

TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies)
    : TObjetInterfacable(true), FListeProxies(AListeProxies) {}

TServiceInvocable::~TServiceInvocable() {
  for (auto R = FRecensementsEnConstruction.rbegin(); R != FRecensementsEnConstruction.rend(); ++R) {
    try {
      FListeProxies->DefinirProxy(R->Service, R->Remplace);
      R->Proxy->SetImplementation(nullptr);
    } catch (...) {
      SignalerExceptionIgnoree("TServiceInvocable : retrait d'un recensement");
    }
  }
}

void TServiceInvocable::RecenserProxy(const TGUID& AService, const TRef<IProxyServiceInvocable>& AProxy, Integer AMasque) {
  QV_DCHECK(AProxy);
  if (!EstConstruit()) {
    // The room of a service built before on this thread (a base's service list builds a few
    // hundred services at each emptying of its tables).
    if (FRecensementsEnConstruction.capacity() == 0)
      FRecensementsEnConstruction = TVecteursLibres<TRecensementEnConstruction>::Prendre();
    FRecensementsEnConstruction.push_back({AService, AProxy, FListeProxies->ChercherProxy(AService)});
  }
  IInterface* Soi = this;
  AProxy->SetGuidService(AService);
  AProxy->SetImplementation(TRef<IInterface>(Soi));
  AProxy->SetMasqueTypeClient(AMasque);
  FListeProxies->DefinirProxy(AService, AProxy);
}

void TServiceInvocable::ApresConstruction() {
  TObjetInterfacable::ApresConstruction();
  // Its room goes to the next service built (a vector moved from is left empty).
  TVecteursLibres<TRecensementEnConstruction>::Rendre(std::move(FRecensementsEnConstruction));
}

void TInfosADeclarer::Declarer(const TClasse* AClasse) {
  if (AClasse && std::find(FClasses.begin(), FClasses.end(), AClasse) == FClasses.end()) FClasses.push_back(AClasse);
}

}  // namespace qv
