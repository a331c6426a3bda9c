#include "users/ImplInstanciateurBaseUTIServeur.h"

namespace qv {

void TInstanciateurBaseUTIServeur::ApresOuverture(TNetBase* ANetBase) {
  if (!ANetBase) return;
  if (!ANetBase->GetListeProxies()) ANetBase->SetListeProxies(std::make_unique<TListeProxiesServicesInvocables>());
  Publier(ANetBase);
}

}  // namespace qv
