// The server component: the client/server component of the server side. It owns the UDP
// presence transport, the TCP transport and the black-lister they share; it identifies and
// authenticates each connection against the users base, logs it in, authorises and routes the
// network orders that arrive on TCP under the identity of the connection's user, holds the
// exclusive mode, and sends the users base's changes to the logged-in users-base clients.
//
// The life of a connection (orders of the TCP transport's table, data little-endian):
//
//   CM_DEMANDER_IDENTIFICATION (0x40101), 1 to 501 bytes: the TypeModeDeLogin (1 byte), then a
//     ciphered block (net/ChiffreurClientServeur.h) whose clear text is the peer's 16-byte mask,
//     ciphered under the key of its login (a person: its login and the empty login; a process:
//     "INV" and its login). Answered 0x40102 (result 0 or 4) with a new challenge ciphered
//     under the credentials found. A connection that failed 10 times is refused at once, and
//     so is one that passed its authentication or is logged in, left as it is (its client
//     cancels its login first).
//   CM_DEMANDER_AUTHENTIFICATION (0x40103), 0 to 800 bytes: a ciphered block, under the key of
//     the credentials with their passwords, of 48 clear bytes: the challenge hidden at the
//     places of the mask (32 bytes), then 16 bytes of the peer's. Answered 0x40104 (result 0
//     or 3) with the session key text; from then on both directions are ciphered with it.
//     Refused (3), the connection left as it is, once it passed an authentication or is
//     logged in.
//   CM_DEMANDER_LOGIN (0x40001), 8 bytes: the identifier of the server profile asked for
//     (Cardinal), the status asked for (TypeStatutConnection, 1 byte), 3 bytes not read.
//     Answered 0x40003: the status granted in the first byte, the TypeResultatReponseLogin in
//     the second.
//   CM_ANNULER_LOGIN (0x40002), no data: back to a clear, unidentified connection; no answer.
//   CM_DEMANDER_MODE_EXCLUSIF (0x60001), 1 byte (the action): answered 0x60002 (1 granted).
//   CM_QUITTER_MODE_EXCLUSIF (0x60003), 2 bytes (byte 0: validate): answered 0x60004.
//
// Before a connection is logged in only the presence, host, identification, authentication,
// login and disconnection orders, and the connection-test and connection-identifier network
// orders, are served; every other network order needs a logged-in connection whose frames are
// ciphered both ways.
//
// Everything runs on the main thread's event loop.
#pragma once

#include <functional>
#include <memory>

#include "core/base/I_BaseDeDonnees.h"
#include "core/base/ResourceString.h"
#include "net/BlackListageClientServeur.h"
#include "net/ClientServeur.h"
#include "services/DefinitionProtocole.h"
#include "net/InterlocuteurReseau.h"

namespace qv {

class TBaseXiUtilisateurs;

QV_RESOURCESTRING(SOrdreNonRetransmis,
                  u"Impossible de retransmettre l'ordre réseau au destinataire approprié (non actif) !")
QV_RESOURCESTRING(SRaisonConnexionPerdueIdentification, u"Connexion perdue (?) lors de l'identification")
QV_RESOURCESTRING(SRaisonIdentification, u"Identification")
QV_RESOURCESTRING(SRaisonAuthentificationInconnue, u"cas bizarre ...")
QV_RESOURCESTRING(SRaisonTailleAuthentification, u"Taille erronée des paramètres d'authentification")
QV_RESOURCESTRING(SRaisonAuthentification, u"Authentification")
QV_RESOURCESTRING(SRaisonAuthentificationReussie, u"Authetification")
QV_RESOURCESTRING(SRaisonLoginInvite, u"Login en tant qu'invité")
QV_RESOURCESTRING(SRaisonBlocIdentification, u"Bloc chiffré d'identification erroné : %s")
QV_RESOURCESTRING(SRaisonBlocAuthentification, u"Bloc chiffré d'authentification erroné : %s")

// The login of the guest, which a peer identified as a process carries.
inline constexpr StringView CLoginInvite = u"INV";

// The client-type of the users-base clients: the interlocutor kind that the users base's
// changes are sent through.
constexpr Integer CTypeClientBaseUtilisateurs = 8;
// The interlocutor kind of the relays (the base-loading command goes through it).
constexpr Integer CTypeClientRelais = 16;

// The identity under which the main thread processes an order: the connected user's.
struct TypeIdentiteConnectee {
  TypeStatutConnection Statut = NonAutorise;
  Byte GenreUtilisateur = 0;
  Cardinal IdentEtendu = 0;
  Cardinal IdentUtilisateur = 0;
  friend bool operator==(const TypeIdentiteConnectee&, const TypeIdentiteConnectee&) = default;
};

// What an identification finds: the credentials and the identity of the peer.
struct TypeIdentificationClient {
  TypeModeDeLogin ModeDeLogin = ML_ModeAdministratif;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  TypeLoginCrypte LoginEtendu;
  TypeMotDePasseCrypte MotDePasseEtendu;
  Byte GenreUtilisateur = 0;
  Cardinal IdentUtilisateur = 0;
  Cardinal IdentEtendu = 0;
  String StrIdentiteClient = u"???";
  TypeMasqueCryptage Masque{};
};

// The guest login of a peer (its extended identifier): true grants; AResultCnx the code of a
// refusal.
using TOnVerifierAccesInvite = std::function<bool(Cardinal AIdentEtendu, TypeResultatReponseLogin& AResultCnx)>;
using TOnVerifierAccesEtendu = std::function<bool(Cardinal AIdentEtendu, const TypeLoginCrypte& ALoginEtendu,
                                                  TypeResultatReponseLogin& AResultCnx)>;
// The identification of a client in an extended login mode (teacher, staff): ABloc is the
// ciphered block; AIdentification holds the guest's login and identifier and receives the
// mask and the credentials of the first match. Gives the number of persons the block matched.
using TOnIdentifierClientEtendu = std::function<Cardinal(const Byte* ABloc, Cardinal ATaille, TypeModeDeLogin AMode,
                                                         TypeIdentificationClient& AIdentification)>;

class TQvServeur : public TQvClientServeur, public virtual IServeur {
  QV_INTERFACES(TQvClientServeur, IServeur)
 public:
  TQvServeur();
  ~TQvServeur() override;

  // -- IServeur
  bool EstActif() override { return TQvClientServeur::EstActif(); }
  void SetNomApplication(const String& ANom) override { TQvClientServeur::SetNomApplication(ANom); }
  TPublisherServeur* GetPublisherServeur() override { return FPublisherServeur.get(); }
  Cardinal GetIdentProfilServeur() override { return TQvClientServeur::GetIdentProfilServeur(); }
  void SetIdentProfilServeur(Cardinal AIdent) override { TQvClientServeur::SetIdentProfilServeur(AIdent); }
  bool ModeExclusif() override { return TQvClientServeur::ModeExclusif(); }
  bool ModeExclusifVerrouille() override { return TQvClientServeur::ModeExclusifVerrouille(); }
  // The server-wide lock follows.
  void DeverrouillerModeExclusif(Integer AIdentConnexion) override {
    Tcp()->ChangerVerrouClients(false, AIdentConnexion);
    Tcp()->RecalculerModeExclusif(false, true);
  }
  bool GetDeconnexionClientsTcpMorts() override { return Tcp()->DeconnexionClientsTcpMorts; }
  void SetDeconnexionClientsTcpMorts(bool AValeur) override { Tcp()->DeconnexionClientsTcpMorts = AValeur; }
  bool GetAvecUdp() override { return FAvecUdp; }
  void SetAvecUdp(bool AValeur) override { FAvecUdp = AValeur; }
  bool GetAvecTcp() override { return FAvecTcp; }
  void SetAvecTcp(bool AValeur) override { FAvecTcp = AValeur; }
  String GetPortUdpLocal() override { return Udp()->FPortLocal; }
  void SetPortUdpLocal(const String& APort) override { Udp()->FPortLocal = APort; }
  String GetPortTcpLocal() override { return Tcp()->FPortLocal; }
  void SetPortTcpLocal(const String& APort) override { Tcp()->FPortLocal = APort; }
  // The local port; setting a non-empty one records it as the configured port when none is yet.
  String GetPortUdpServeur() override { return GetPortUdpLocal(); }
  void SetPortUdpServeur(const String& APort) override;
  String GetPortTcpServeur() override { return GetPortTcpLocal(); }
  void SetPortTcpServeur(const String& APort) override;
  TXiClientConnecte* ClientsConnectes() override { return Tcp()->ClientsConnectes(); }
  const TXiClientPresent* ClientsPresents() override { return Udp()->ClientsPresents(); }
  TXiClientAContacter* ClientsAContacter() override { return Tcp()->ClientsAContacter(); }
  void AjouterClientAContacter(const TypeClientAContacter& AClient) override { Tcp()->AjouterClientAContacter(AClient); }
  void EffacerBlacklist() override { FBlackListage->EffacerBlacklist(); }
  // Starts UDP then TCP as AvecUdp and AvecTcp ask; a TCP start that fails stops UDP again; an
  // exception stops both and goes on.
  bool Activer() override;
  void Desactiver(Integer AMode = 0, bool AUdp = true, bool ATcp = true, bool AForcer = false) override {
    TQvClientServeur::Desactiver(AMode, AUdp, ATcp, AForcer);
  }
  void AppliquerPortsConfigures() override;
  void DeconnecterClient(Integer AIdentConnexion, TypeModeDeconnexionApplicatif AMode) override {
    Tcp()->DeconnecterConnexion(AIdentConnexion, AMode);
  }
  void SetIdentProfilServeurClient(Integer AIdentConnexion, Cardinal AIdentProfil) override;
  Cardinal ChercherClient(Integer AIdentConnexion, TypeClientIP& AClient) override {
    return Tcp()->ChercherClient(AIdentConnexion, AClient);
  }
  bool EstUtilisateurConnecte(Cardinal AIdentUtilisateur) override {
    return Tcp()->UtilisateurConnecte(0, AIdentUtilisateur, (1u << AutoriseModif) | (1u << AutoriseModifRestreinte) |
                                                                (1u << AutoriseConsult));
  }
  void SignalerChargementBase(Integer AIdentConnexion, TypeGenreBaseDemandee AGenre, const String& ABase) override;
  void ValiderModeExclusif(bool AValeur) override {
    if (AValeur) Tcp()->ValidationModeExclusif = true;
  }

  TClassBlackListageClientServeur& BlackListage() { return *FBlackListage; }

  // -- Messages
  // To one connection: genre, parameter and text (cut to its capacity).
  void EnvoyerMessage(Integer AIdentConnexion, TypeGenreMessageCS AGenre, Cardinal AParametre, const String& ATexte);
  void EnvoyerMessageTexte(Integer AIdentConnexion, const String& ATexte) { EnvoyerMessage(AIdentConnexion, GM_Libre, 0, ATexte); }
  // To every connected client whose login is not the sender's.
  void DiffuserMessage(const TypeLoginCrypte& AEmetteur, const String& ATexte);

  // -- The connected user's identity around each order received on TCP (the data module
  // wires them to the connected-user manager); none: nothing saved or set.
  std::function<TypeIdentiteConnectee()> LireIdentiteConnectee;
  std::function<void(const TypeIdentiteConnectee&)> DefinirIdentiteConnectee;

  // -- Events
  TOnVerifierAccesInvite SurVerifierAccesServeur, SurVerifierAccesServeurHttp, SurVerifierAccesRelais;
  TOnVerifierAccesEtendu SurVerifierAccesEtendu, SurVerifierAccesRestreint;
  TOnIdentifierClientEtendu SurIdentifierClientEtendu;
  std::function<void()> SurChangementClientsPresents;
  std::function<void(Cardinal AIdentProfilServeur, TypeGenreChangementClientsConnectes, Integer AIdentConnexion)>
      SurChangementClientsConnectes;
  std::function<void()> SurChangementClientsAContacter;
  std::function<void(Integer AIdentConnexion, TypeEnvoiHostServeur& AHost)> RemplirHost;
  std::function<void(Integer AIdentConnexion, const TypeEnvoiHostClient& AHost)> SurReceptionHostClient;
  std::function<void()> SurDebutRequete, SurFinRequete;
  // Asked for every network order of a logged-in connection, after the checks of this
  // component (connection, login, ciphering); none: allowed unless a request comes during the
  // exclusive mode.
  std::function<bool(Integer AIdentConnexion, const String& ANomOrdre, Integer AAutorisationsSpeciales,
                     Integer AIdentifiantInterlocuteur)>
      SurTraitementOrdreReseauAutorise;

 protected:
  // -- Identification, authentication, login
  bool TraiterIdentification(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal);
  bool TraiterAuthentification(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal);
  bool TraiterLogin(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal);
  bool TraiterAnnulerLogin(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal);
  bool TraiterDemandeModeExclusifOrdre(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal);
  bool TraiterSortieModeExclusifOrdre(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal);
  // The credentials that the block matches, for a peer of that kind on that profile; false
  // when none or more than one. EExceptionChiffrement for a block whose sizes disagree.
  bool IdentifierClient(TypeGenreProcess AGenre, Cardinal AIdentProfil, TypeModeDeLogin AMode, const Byte* ABloc,
                        Cardinal ATaille, TypeIdentificationClient& AIdentification);
  // Whether the network order may be processed for the connection.
  bool AutoriserRequete(Integer AIdentConnexion, const String& ANomClasse, Integer AGenreInterlocuteur,
                        Cardinal AAutorisationsSpeciales);

  // -- Exclusive mode (granted by the data server only)
  virtual bool TraiterDemandeModeExclusif(Integer /*AIdentConnexion*/, Byte /*AAction*/) { return true; }
  virtual bool TraiterSortieModeExclusif(Integer /*AIdentConnexion*/, const Byte* /*ADonnees*/) { return true; }

  // -- Hooks around a request
  virtual void DebutRequete() {
    if (SurDebutRequete) SurDebutRequete();
  }
  virtual void AvantRequete() {}
  virtual void FinRequete() {
    if (SurFinRequete) SurFinRequete();
  }
  virtual void ApresRequete() {}
  void AvantTraitementOrdre(TOrdreReseau* AOrdre) override;
  void ApresTraitementOrdre(TOrdreReseau* AOrdre) override;

  // -- Receptions
  void ReceptionRequeteTcp(const TypeInfosEchange&, const TypeEnteteRequeteOrdreReseau&, const Byte*, size_t) override;
  void ReceptionReponseTcp(const TypeInfosEchange&, const TypeEnteteReponseOrdreReseau&, const Byte*, size_t) override {}
  void ReceptionRequeteUdp(const TypeInfosEchange&, const TypeEnteteRequeteOrdreReseau&, const Byte*, size_t) override;
  void ReceptionReponseUdp(const TypeInfosEchange&, const TypeEnteteReponseOrdreReseau&, const Byte*, size_t) override {}
  // An exception out of an order received by TCP (or out of the end of its pass): one that
  // asks the server to stop deactivates it; another is journalled as ignored.
  void GererExceptionOrdreTcp(const std::exception& AException, const String& AOrigine);
  // The order processed under the identity of the sender's user; false when no interlocutor
  // serves its kind.
  bool ReceptionOrdreServeurTcp(const TypeInfosEchange& AInfos, const TypeEnteteRequeteOrdreReseau& AEntete,
                                const Byte* AOrdre, size_t ATaille);

  // -- Users base, messages, connections
  void ProfilServeurModifie(Integer AGenre, Cardinal AIdent, void* ATable) override;
  void UtilisateurModifie(Integer AGenre, Cardinal AIdent, void* ATable) override;
  void GroupeUtilisateursModifie(Integer AGenre, Cardinal AIdent, void* ATable) override;
  void AffectationUtilisateurModifiee(Integer AGenre, Cardinal AIdent, void* ATable) override;
  bool TraiterMessage(const TypeAdresseSocket&, const TypeInfosEchange&, Cardinal, const Byte*, Cardinal) override;
  void IdentConnexionDonnee(Integer AReference, Integer AIdentConnexion) override;
  virtual void ClientsConnectesModifies(Cardinal AIdentProfil, TypeGenreChangementClientsConnectes AChangement,
                                        Integer AIdentConnexion);
  virtual void ClientHostRecu(Integer AIdentConnexion, const TypeEnvoiHostClient& AHost);

  // The connection is direct (not carried by a relay).
  static bool EstDirecte(const TypeClientIP& AClient) { return AClient.IdentConnexion == AClient.IdentConnexionParent; }
  // A failed or successful event of the black-listing for the connection's address.
  void EnregistrerEvenement(StringView AEvenement, const TypeAdresseSocket& AAdresse, const String& AMachine,
                            bool AEchec, const String& ARaison);

 private:
  void BrancherUdp();
  void BrancherTcp();
  // An order handler that calls a member.
  TypeTraitementOrdre Traitement(bool (TQvServeur::*AMembre)(const TypeAdresseSocket&, const TypeInfosEchange&,
                                                             const Byte*, Cardinal));
  void RemplirHostServeur(Integer AIdentConnexion, TypeEnvoiHostServeur& AHost);
  // Executes the order with the asynchronous behaviour, then frees it.
  static void ExecuterAsynchrone(TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales);
  // The connection's failures counted (up to 10) and stored.
  void CompterEchec(Cardinal ANumero, TypeClientIP& AClient);

  String FPortUdpServeurConfigure;
  String FPortTcpServeurConfigure;
  bool FAvecUdp = true;
  bool FAvecTcp = true;
  std::unique_ptr<TClassBlackListageClientServeur> FBlackListage;
  std::unique_ptr<TPublisherServeur> FPublisherServeur;
};

// The server component that the server data module places: it adds the published base (its
// network processing begun and ended around each request), the exclusive mode and the
// handling of connections carried by a relay.
class TQvServeurDonnees : public TQvServeur, public virtual IServeurDonnees {
  QV_INTERFACES(TQvServeur, IServeurDonnees)
 public:
  TQvServeurDonnees();
  ~TQvServeurDonnees() override;

  void SetBaseDeDonnees(TRef<IBaseDeDonnees> ABase) override { FBase = std::move(ABase); }
  TRef<IBaseDeDonnees> GetBaseDeDonnees() const { return FBase; }

 protected:
  bool TraiterDemandeModeExclusif(Integer AIdentConnexion, Byte AAction) override;
  bool TraiterSortieModeExclusif(Integer AIdentConnexion, const Byte* ADonnees) override;
  void DebutRequete() override;
  void AvantRequete() override { Tcp()->SignalerDebutRequete(); }
  void FinRequete() override;
  void ApresRequete() override { Tcp()->SignalerFinRequete(); }
  void ClientsConnectesModifies(Cardinal AIdentProfil, TypeGenreChangementClientsConnectes AChangement,
                                Integer AIdentConnexion) override;

 private:
  TRef<IBaseDeDonnees> FBase;
};

}  // namespace qv
