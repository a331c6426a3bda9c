/*
 * Checks who is calling, then reports on or acts upon the server's connected clients. Each method
 * of the service begins with the check, so a refused caller gets an exception before the server is
 * touched. The methods then resolve the server anew and accept that there is none: the answers are
 * empty, zero or false, and a disconnection does nothing.
 */
#include "server/ServiceInfosServeur.h"

#include "core/ordres/OrdreInvocationService.h"
#include "net/ConnexionAppelanteIp.h"
#include "server/CommandesBaseServeur.h"
#include "services/ControleDroitsAppels.h"
#include "users/GestionnaireArticlesInitiauxUTI.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceInfosServeur, TServiceInvocable)

const TypeClientIP* VerifierConnexionAppelante(bool AModification, bool AAdministrateur) {
  if (!GetConnexionAppelante()) return nullptr;
  const TypeClientIP* Client = ClientConnexionAppelante();
  // The status is read only once the record is known to exist. The consultation status passes for
  // reading and fails when a change is asked for. The refusal has to leave by exception, since the
  // record returned below may otherwise be nil.
  if (!Client || !EstStatutLogue(Client->Statut) || (AModification && Client->Statut == AutoriseConsult) ||
      (AAdministrateur && !EstClientAdministrateur(*Client)))
    LeverDroitsInsuffisants();
  return Client;
}

void CompterClientsConnectes(const TXiClientConnecte& AConnectes, Cardinal AIdentConnexionDemandeur,
                             Cardinal& ANbClientDirects, Cardinal& ANbClientViaRelais, Cardinal& ANbRelais,
                             Boolean& ADemandeurViaRelais) {
  ANbClientDirects = ANbClientViaRelais = ANbRelais = 0;
  ADemandeurViaRelais = false;
  const String Invite = Texte(SNomInvite);
  TypeClientIP Client;
  // Example: relay 5, client 7 with a host name and parent 5, client 8 with a host name and itself
  // as parent. The counts are one relay, one via relay (7) and one direct (8); asker 7 sets the
  // flag, asker 8 leaves it false.
  for (Cardinal Numero : AConnectes.ListeNumeros()) {
    if (!AConnectes.LireArticle(Numero, Client) || Client.StrIdentiteClient == Invite) continue;
    if (Client.GenreClient == GP_Relais) {
      ++ANbRelais;
    } else if (Client.Host.empty()) {
      // A record with neither host name nor address text is counted nowhere.
      if (!TexteAdresseSocket(Client.Adresse).empty()) ++ANbClientDirects;
    } else if (Client.IdentConnexionParent == Client.IdentConnexion) {
      ++ANbClientDirects;
    } else {
      ++ANbClientViaRelais;
      if (AIdentConnexionDemandeur != 0 && static_cast<Cardinal>(Client.IdentConnexion) == AIdentConnexionDemandeur)
        ADemandeurViaRelais = true;
    }
  }
}

TRef<IServeur> TServiceInfosServeur::Serveur() const { return FServeur ? FServeur : GetServeur(); }

void TServiceInfosServeur::GetInfosClientsConnectes(Boolean& AServeurModeExclusif, TAffUtilisateurConnecteDynArray& ATableau) {
  VerifierConnexionAppelante();
  // The action subscribes to the server when built and unsubscribes when destroyed, so it is made
  // for this one call. True keeps the list to TCP clients.
  const auto Action = Creer<TActionUtilisateursConnectesServeur>(Serveur(), true);
  TAffichageListeUtilisateurConnecte Table;
  Action->Remplir(Table);
  ATableau = Table.Tous();
  AServeurModeExclusif = Table.ModeExclusifServeur;
}

void TServiceInfosServeur::DeconnecterClientConnecte(Cardinal AIdentConnexion, TypeModeDeconnexionApplicatif AMode) {
  VerifierConnexionAppelante(true, true);
  if (const TRef<IServeur> S = Serveur()) S->DeconnecterClient(static_cast<Integer>(AIdentConnexion), AMode);
}

void TServiceInfosServeur::NombreClientsConnectes(Cardinal& ANbClientDirects, Cardinal& ANbClientViaRelais,
                                                  Cardinal& ANbRelais, Boolean& ADemandeurViaRelais,
                                                  Cardinal AIdentConnexionDemandeur) {
  VerifierConnexionAppelante();
  // Set here as well, because the counting function is not reached without a server or its table.
  ANbClientDirects = ANbClientViaRelais = ANbRelais = 0;
  ADemandeurViaRelais = false;
  const TRef<IServeur> S = Serveur();
  if (TXiClientConnecte* Connectes = S ? S->ClientsConnectes() : nullptr)
    CompterClientsConnectes(*Connectes, AIdentConnexionDemandeur, ANbClientDirects, ANbClientViaRelais, ANbRelais,
                            ADemandeurViaRelais);
}

void TServiceInfosServeur::GetModeExclusifServeur(Boolean& AServeurModeExclusif) {
  VerifierConnexionAppelante();
  const TRef<IServeur> S = Serveur();
  AServeurModeExclusif = S && S->ModeExclusif();
}

}  // namespace qv
