// The server's information service on the client programs' list: the connected TCP clients as
// displayed, the disconnection of one of them, their counts and the server's exclusive mode.
//
// Who may call, for this service and the other services of that list that depend on no base
// (the messages, the DozeZod settings): a logged-in TCP connection (a UDP peer reaches the list
// too, and is refused); a disconnection only an administrator's connection that may change data.
// The server's own calls are not checked.
#pragma once

#include "core/ordres/ServiceInvocable.h"
#include "server/ServiceInfosServeur.interface.h"
#include "server/TableAff_UtilisateursConnectes.h"

namespace qv {

// The calling connection's record, checked: nil (nothing checked) for the server's own calls;
// otherwise "Droits insuffisants" unless it is a logged-in TCP connection, also logged in to
// change data when AModification, also an administrator's when AAdministrateur. Valid during
// the call.
const TypeClientIP* VerifierConnexionAppelante(bool AModification = false, bool AAdministrateur = false);

// The counts of NombreClientsConnectes over the connected clients: guests ("Invité") counted
// nowhere, a relay as a relay only, a client without host name as direct, otherwise direct or
// via relay by its parent; ADemandeurViaRelais when the non-zero asker is one of those via relay.
void CompterClientsConnectes(const TXiClientConnecte& AConnectes, Cardinal AIdentConnexionDemandeur,
                             Cardinal& ANbClientDirects, Cardinal& ANbClientViaRelais, Cardinal& ANbRelais,
                             Boolean& ADemandeurViaRelais);

// Over the server given, else the published one at each call.
class TServiceInfosServeur : public TServiceInvocable, public virtual IServiceInfosServeur {
  QV_CLASSE(TServiceInfosServeur)
  QV_INTERFACES(TServiceInvocable, IServiceInfosServeur)
 public:
  explicit TServiceInfosServeur(TListeProxiesServicesInvocables* AListeProxies, TRef<IServeur> AServeur = {})
      : TServiceInvocable(AListeProxies), FServeur(std::move(AServeur)) {}

  void GetInfosClientsConnectes(Boolean& AServeurModeExclusif, TAffUtilisateurConnecteDynArray& ATableau) override;
  void DeconnecterClientConnecte(Cardinal AIdentConnexion, TypeModeDeconnexionApplicatif AMode) override;
  void NombreClientsConnectes(Cardinal& ANbClientDirects, Cardinal& ANbClientViaRelais, Cardinal& ANbRelais,
                              Boolean& ADemandeurViaRelais, Cardinal AIdentConnexionDemandeur) override;
  void GetModeExclusifServeur(Boolean& AServeurModeExclusif) override;

 private:
  TRef<IServeur> Serveur() const;

  TRef<IServeur> FServeur;
};

}  // namespace qv
