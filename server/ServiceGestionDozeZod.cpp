#include "server/ServiceGestionDozeZod.h"

#include "core/base/Exception.h"
#include "core/objets/DictionnaireExtensions.h"
#include "server/ServiceInfosServeur.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceGestionDozeZodVT, TServiceInvocable)

TRef<IGestionSSODozeZod> GetGestionSSODozeZod() {
  return Supports<IGestionSSODozeZod>(TSingletonDictionnaireExtensions::GetExtension(IGestionSSODozeZod::IID));
}

void TServiceGestionDozeZodVT::GetInfos(TypeInfosDozeZod& AInfos) {
  VerifierConnexionAppelante();
  AInfos = {};
  if (const TRef<IInfosDozeZod> Infos = GetInfosDozeZod()) Infos->GetInfos(AInfos);
}

void TServiceGestionDozeZodVT::DemandeUrlConnexionUtilisateurConnecte(Cardinal AIdentConnexion, TypeUrlLive ATypeUrlLive) {
  // A client's request goes to its own connection only.
  const TypeClientIP* Appelant = VerifierConnexionAppelante();
  const Integer Connexion = Appelant ? Appelant->IdentConnexion : static_cast<Integer>(AIdentConnexion);
  const TRef<IGestionSSODozeZod> Gestion = GetGestionSSODozeZod();
  if (!Gestion) throw Exception(Texte(SConnexionDozeZodIndisponible));
  // The account name is the manager's to find from the connection's login.
  Gestion->DemanderUrlConnexion(ATypeUrlLive, std::make_unique<TDataDemandeUrlConnexionClientLourd>(Connexion, String()));
}

}  // namespace qv
