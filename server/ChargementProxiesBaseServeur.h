// The service list of the server application and the diffusion interlocutors per client kind.
//
// A client program calls the server's application services through the interlocutor of its
// kind, whose own list (the null list identifier) is a TListeProxiesServicesApplicatifServeur.
// Every such list holds the proxy-management service, through which the client fetches the
// proxies of the services offered to its kind; that service's proxy is server-only (mask
// 0x80000000), so it gives itself to no client, yet it is the one server-only proxy that a
// client may call.
#pragma once

#include <memory>
#include <vector>

#include "core/ordres/ServiceInvocable.h"
#include "net/InterlocuteurReseau.h"
#include "services/ServiceGestionProxies.h"

namespace qv {

// A list that holds its proxy-management service from its creation.
class TListeProxiesServicesApplicatifServeur : public TListeProxiesServicesInvocables {
 public:
  TListeProxiesServicesApplicatifServeur();
};

// A diffusion interlocutor on TCP that owns its list: the list is its own (the null list
// identifier) and is also registered under its network identifier.
class TInterlocuteurDiffusionTCPServeur : public TInterlocuteurDiffusionTCP {
 public:
  TInterlocuteurDiffusionTCPServeur(Integer ATypeClient, TRef<ICommuniquantReseau> ACommuniquant,
                                    std::unique_ptr<TListeProxiesServicesInvocables> AListeProxies);
};

// An interlocutor of kind AGenre over the server component, serving AListeProxies (none: no
// list of its own).
TRef<IInterlocuteur> CreerInterlocuteurDiffusionTCP(Integer AGenre, TRef<ICommuniquantReseau> AServeur,
                                                    std::unique_ptr<TListeProxiesServicesInvocables> AListeProxies);

// The client kinds of the server's diffusion interlocutors.
inline constexpr Integer CGenreInterlocuteurProgrammes = 1;
inline constexpr Integer CGenreInterlocuteurServeurs = 2;
inline constexpr Integer CGenreInterlocuteurServeursHttp = 4;
inline constexpr Integer CGenreInterlocuteurBaseUtilisateurs = 8;

// The four interlocutors of the server registered with the published interlocutors manager:
// kinds 1 and 8 each with an application list (kind 1's also holding the published base's
// service, IServiceBasePubliee, then the server's information, DozeZod, messages and previous-year
// bases services),
// kinds 2 and 4 without. Nothing without a manager.
void EnregistrerInterlocuteursServeur(TRef<ICommuniquantReseau> AServeur);

}  // namespace qv
