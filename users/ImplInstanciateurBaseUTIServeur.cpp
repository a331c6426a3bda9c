#include "users/ImplInstanciateurBaseUTIServeur.h"

#include "users/NetBaseUtilisateurs.h"
#include "users/ProxiesServicesLocauxUTI.h"

namespace qv {

void TInstanciateurBaseUTIServeur::ApresOuverture(TNetBase* ANetBase) {
  if (!ANetBase) return;
  auto* NetBase = dynamic_cast<TNetBaseUtilisateurs*>(ANetBase);
  if (!ANetBase->GetListeProxies() && NetBase && NetBase->GetBaseXiUtilisateurs())
    ANetBase->SetListeProxies(std::make_unique<TProxiesServicesLocauxUTI>(NetBase->GetBaseXiUtilisateurs()));
  Publier(ANetBase);
}

}  // namespace qv
