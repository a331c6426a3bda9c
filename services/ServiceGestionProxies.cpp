#include "services/ServiceGestionProxies.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceGestionProxies, TServiceInvocable)

void TServiceGestionProxies::RecupererProxies(Cardinal ATypeDeClient, TypeTableauProxies& ATableauProxies,
                                              TRef<IGestionDonneesAnnexes>& AGestion) {
  ATableauProxies = ListeProxies()->TableauProxies(static_cast<Integer>(ATypeDeClient));
  AGestion = ListeProxies()->GetGestionDonneesAnnexes();
}

}  // namespace qv
