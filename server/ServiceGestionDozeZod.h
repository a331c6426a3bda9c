// The DozeZod service on the client programs' list: the online account service's settings, and
// the request of a sign-on address for the calling user, which the published sign-on manager
// (IGestionSSODozeZod) runs and answers to the calling connection. The request always names the
// connection the call came on, whatever connection the call names.
#pragma once

#include <memory>

#include "core/base/ResourceString.h"
#include "core/ordres/ServiceInvocable.h"
#include "server/ImplInfosDozeZodServeur.h"
#include "server/ServiceGestionDozeZod.interface.h"
#include "services/DefinitionProtocole.h"
#include "server/UtilitairesSSODozeZod.h"

namespace qv {

QV_RESOURCESTRING(SConnexionDozeZodIndisponible, u"La connexion DozeZod n'est pas disponible sur ce serveur")

// The sign-on manager, published by the server in the dictionary of extensions: it starts a
// request (taking its data) and, once the request has its result, delivers it to the request's
// connection.
struct IGestionSSODozeZod : virtual IInterface {
  static constexpr TGUID IID = GUID("{D3D46FBD-BE25-4CB6-BA69-2F4AD7428860}");
  virtual void DemanderUrlConnexion(TypeUrlLive ATypeUrlLive, std::unique_ptr<TDataDemandeUrlConnexionClientLourd> ADonnees) = 0;
  virtual void EnvoyerUrlConnexion(const TRef<IInfosDemandeUrlConnexion>& AInfos) = 0;
};

// The DozeZod account name of the user a connection's login names: a users-base user's, a
// teacher's or a staff member's account e-mail (the users base's accounts for the first, the
// current school base's for the others); empty without account or for anyone else.
String NomCompteDozeZodConnexion(const TypeClientIP& AClient);

// The published manager, nil when none.
TRef<IGestionSSODozeZod> GetGestionSSODozeZod();

// Over the published settings and manager, read at each call. Without settings GetInfos gives
// empty ones; without a manager a request raises "La connexion DozeZod n'est pas disponible sur
// ce serveur". A request names the calling user's account (NomCompteDozeZodConnexion).
class TServiceGestionDozeZodVT : public TServiceInvocable, public virtual IServiceGestionDozeZod {
  QV_CLASSE(TServiceGestionDozeZodVT)
  QV_INTERFACES(TServiceInvocable, IServiceGestionDozeZod)
 public:
  explicit TServiceGestionDozeZodVT(TListeProxiesServicesInvocables* AListeProxies) : TServiceInvocable(AListeProxies) {}

  void GetInfos(TypeInfosDozeZod& AInfos) override;
  void DemandeUrlConnexionUtilisateurConnecte(Cardinal AIdentConnexion, TypeUrlLive ATypeUrlLive) override;
};

}  // namespace qv
