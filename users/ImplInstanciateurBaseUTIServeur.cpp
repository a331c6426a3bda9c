#include "users/ImplInstanciateurBaseUTIServeur.h"

namespace qv {

void TInstanciateurBaseUTIServeur::SurFinLecture(TNetBase* ANetBase) {
  if (ANetBase && ANetBase->GetNumeroBase() == 0 && !ANetBase->GetListeProxies())
    ANetBase->SetListeProxies(std::make_unique<TListeProxiesServicesInvocables>());
  TInstanciateurBaseUTI::SurFinLecture(ANetBase);
}

}  // namespace qv
