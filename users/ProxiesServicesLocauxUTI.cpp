/*
 * Fills the service list of one users base: its annex-data manager first, then the
 * proxy-management service, then the services that work on that base.
 */
#include "users/ProxiesServicesLocauxUTI.h"

#include "services/GestionDonneesAnnexesBaseXi.h"
#include "services/ServiceGestionProxies.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/ImplServicesUTI.h"
#include "users/ServiceAffectationUtilisateur.service.h"
#include "users/ServiceGroupeUtilisateurs.service.h"
#include "users/ServiceImportBaseUtilisateurs.service.h"
#include "users/ServiceProfilServeur.service.h"
#include "users/ServiceUtilisateur.service.h"

namespace qv {

TProxiesServicesLocauxUTI::TProxiesServicesLocauxUTI(TBaseXiUtilisateurs* ABase) {
  // Set before any service is created, so that the list already has it when they register.
  SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesBaseXi>(true, ABase).get()));
  Creer<TServiceGestionProxies>(this)->Recenser<IServiceGestionProxies>(cMasqueServiceServeurSeul);
  // Each service registers itself; the list keeps it through its proxy.
  Creer<TServiceAffectationUtilisateur>(this, ABase);
  Creer<TServiceUtilisateur>(this, ABase);
  Creer<TServiceProfilServeur>(this, ABase);
  Creer<TServiceGroupeUtilisateurs>(this, ABase);
  Creer<TServiceImportBaseUtilisateurs>(this, ABase);
  // Like the others, it receives the raw base pointer, so the base must stay alive while the
  // service does.
  Creer<TServiceDozeZod>(this, ABase);
}

}  // namespace qv
