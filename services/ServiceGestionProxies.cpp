#include "services/ServiceGestionProxies.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceGestionProxies, TServiceInvocable)

void TServiceGestionProxies::RecupererProxies(Cardinal ATypeDeClient, TypeTableauProxies& ATableauProxies,
                                              TRef<IGestionDonneesAnnexes>& AGestion) {
  // A connection that asks is from then on a client of that type too.
  if (IConnexionAppelante* Connexion = GetConnexionAppelante()) Connexion->AjouterTypesClientDeclares(ATypeDeClient);
  ATableauProxies = ListeProxies()->TableauProxies(static_cast<Integer>(ATypeDeClient));
  AGestion = ListeProxies()->GetGestionDonneesAnnexes();
}

}  // namespace qv
