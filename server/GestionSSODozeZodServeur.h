// The server's DozeZod sign-on manager: for a client program's user it asks the online account
// service's credential endpoint for a sign-in ticket, builds the sign-in address from it and sends
// the address (or the error's text) to the asking connection.
//
// A request runs as a job of a small pool of its own (TTravailArrierePlan), never on the loop:
// the job gets copies of the settings of the moment and of the account name, makes the HTTPS
// exchange with the client certificate found in the server's private certificate folder (matched
// by SHA-1 thumbprint, else by the account's domain in its subject), with the endpoint's
// certificate verified; its result comes back to the loop, which sends it. A connection has at
// most one request at a time: another one while it runs is refused.
//
// The outside service's host names, target addresses and namespaces are configuration: the
// registry's key "SOFTWARE\Quorvale\Serveur\DozeZod" (LireConfigurationSSODozeZod), none built in.
#pragma once

#include <memory>
#include <map>

#include "core/base/TravailArrierePlan.h"
#include "core/systeme/ClientHttp.h"
#include "server/ServiceGestionDozeZod.h"

namespace qv {

QV_RESOURCESTRING(SCertificatLiveEduIntrouvable, u"Certificat Live@Edu introuvable")
QV_RESOURCESTRING(STypeUrlLiveNonConnu, u"Type non connu")
QV_RESOURCESTRING(SDemandeUrlConnexionEnCours, u"Une demande de connexion DozeZod est déjà en cours pour cette connexion")
QV_RESOURCESTRING(SServiceDozeZodNonConfigure, u"Le service de connexion DozeZod n'est pas configuré sur ce serveur")

// Where the outside service answers, and the server's certificates.
struct TypeConfigurationSSODozeZod {
  // The credential endpoint's host (HTTPS) and port (0: 443).
  String HoteIdentification;
  Word PortIdentification = 0;
  // The sign-in endpoint's host (HTTPS), of the address built.
  String HoteConnexion;
  // The target addresses, one per TypeUrlLive, whole ("https://…/edu").
  String UrlMessagerie;
  String UrlStockage;
  String UrlBureautique;
  // The credential service's namespaces: its own, its SOAP header's and its site token's.
  String EspaceNomsService;
  String EspaceNomsEnteteSoap;
  String EspaceNomsJetonSite;
  // The private folder of the client certificates (CertificatsClient.h).
  String DossierCertificats;
  // The authorities the endpoint's chain is verified against; empty: the system's.
  String FichierAutorites;
};

// The configuration in the server's registry; the certificates' folder defaults to
// "Certificats" in the server's configuration folder.
TypeConfigurationSSODozeZod LireConfigurationSSODozeZod();

// The manager's declaration: both operations are the server's (or a test's) to give.
class TGestionSSODozeZod : public TObjetInterfacable, public virtual IGestionSSODozeZod {
  QV_INTERFACES(TObjetInterfacable, IGestionSSODozeZod)
 public:
  TGestionSSODozeZod() : TObjetInterfacable(true) {}
};

// One request's exchange, run on the pool: every field is its own copy.
class TThreadDozeZod {
 public:
  TThreadDozeZod(const TypeInfosDozeZod& AInfosDozeZod, TypeConfigurationSSODozeZod AConfiguration, String AWindowsLiveID,
                 TypeUrlLive ATypeUrlLive);

  // The sign-in address; raises with the error's text.
  String Executer(const TAvancementTravail* AAvancement = nullptr);

  // The steps, public for their tests.
  String FormaterRequeteTicket() const;
  String EnvoyerRequeteTicket(const TAvancementTravail* AAvancement);
  String LireTicket(const String& AReponse) const;
  String ConstruireUrl(const String& ATicket) const;
  TypeCertificatClient AjouterCertificat() const;
  // The part of the account name after its first "@"; empty without one.
  String Domaine() const;

 private:
  TypeConfigurationSSODozeZod FConfiguration;
  String FWindowsLiveID;
  String FEmpreinteCertificat;
  String FCodeSiteID;
  TypeUrlLive FTypeUrlLive;
  String FLCID = u"1036";
};

class TGestionSSODozeZodServeur : public TGestionSSODozeZod {
 public:
  // AInfosDozeZod: the settings read at each request; ANombreFils: the pool's threads.
  TGestionSSODozeZodServeur(TRef<IInfosDozeZod> AInfosDozeZod, TypeConfigurationSSODozeZod AConfiguration,
                            std::size_t ANombreFils = 2);
  void DemanderUrlConnexion(TypeUrlLive ATypeUrlLive, std::unique_ptr<TDataDemandeUrlConnexionClientLourd> ADonnees) override;
  // Sends the result to the request's connection through the client programs' interlocutor;
  // nothing without one, or when the connection has gone.
  void EnvoyerUrlConnexion(const TRef<IInfosDemandeUrlConnexion>& AInfos) override;

  // The requests whose result has not been sent yet.
  std::size_t DemandesEnCours() const { return FDemandesEnCours.size(); }

 private:
  TRef<IInfosDozeZod> FInfosDozeZod;
  TypeConfigurationSSODozeZod FConfiguration;
  // The requests running, by connection.
  std::map<Integer, TRef<IInfosDemandeUrlConnexion>> FDemandesEnCours;
  // Last: freed first, so that no job's result reaches a manager being freed.
  std::unique_ptr<TTravailArrierePlan> FTravaux;
};

// Publishes the server's manager over the published settings and the registry's configuration
// (the server's start); removes it (its stop).
void PublierGestionSSODozeZodServeur();
void RetirerGestionSSODozeZodServeur();

}  // namespace qv
