// The TCP transport of the server: it listens on the server's TCP port, accepts connections,
// keeps one TypeClientIP record per connection in the table of connected clients, reads each
// connection's bytes into its receive buffer and decodes them (CommunicationIp.h), writes frames
// to one, several or all connections, exchanges host records, gives connection identifiers to
// the clients that a relay carries, connects on its own to a list of machines, drops idle
// connections when asked to, and holds the server-wide states that the clients share: the
// exclusive mode, its lock and the long-processing flag.
//
// Sockets are Asio sockets on the main thread's event loop; each accept, read, write and close
// arrives there as a completion. The sender of an order is the connection its frame arrived on:
// the identifier written in the frame is replaced by it, except on a relay's connection, where
// it may also name a connection carried through that relay (frames naming any other connection
// are dropped). A peer whose frame breaks the decoding (version, format, size, compressed body)
// or whose send buffer passes CTailleMaxEnvoi is disconnected without order.
//
// Payloads sent by this transport (little-endian, packed):
//
//   0x40003 login answer: a Word.
//   0x40102 identification answer, 154 bytes:
//        0   1  GenreUtilisateur      1  3  zero        4  4  IdentUtilisateur
//        8  68  the stored Login for a connection carried by a relay, else zero
//       76   4  IdentEtendu          80  1  result (0 identified, 4 refused)       81 1 zero
//       82  72  a new 16-byte challenge ciphered under the identified credentials
//   0x40104 authentication answer, 342 bytes:
//        0   1  result (0 accepted, 3 refused)   1 1 GenreUtilisateur   2 2 zero
//        4   4  IdentUtilisateur       8  4  IdentEtendu
//       12  32  the 16 bytes of the server component hidden by MasquerDonnees (accepted)
//       44 122  TypeChaineCourte60: the session key text for a relay, else a random 60-char text
//      166   2  zero                 168  4  168, the size of the ciphered block
//      172 168  the session key text ciphered under the connection's stored credentials
//   0x60002, 0x60004, 0xC0002: one byte.
//   0x60005 exclusive mode changed, 8 bytes: scope, value, validation, action (a byte each),
//           then the requester's connection identifier (Integer).
//   0x60011 exclusive-mode lock changed, 2 bytes: scope, value.
//   0xC0003 long processing state, 403 bytes (TypeEtatTraitementLong): Active (Boolean) at 0,
//           InfosDemandeur (TypeChaineCourte200) at 1.
//   0x110002 a relay's connection identifier, 8 bytes: the relay's reference, the identifier.
//   The older 109-byte host record (net/CommunicationIp.h) answered to a 53-byte one.
//
// Received: CM_DEMANDER_IDENT_CONNEXION (0x110001), 4 or 20 bytes: the relay's 32-bit
// reference, then (20 bytes) the carried client's 16-byte socket address. Served only to a
// direct connection whose host record says GP_Relais, for at most CMaxConnexionsPorteesParRelais
// carried clients at a time; any other request is dropped.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "core/base/Asio.h"
#include "core/base/PasseTraitement.h"
#include "core/base/Timer.h"
#include "core/systeme/TraceSimple.h"
#include "core/objets/Version.h"
#include "net/BlackListageClientServeur.h"
#include "net/CommunicationIp.h"

namespace qv {

constexpr Cardinal CM_REPONSE_MODE_EXCLUSIF = 0x60002;
constexpr size_t CMaxConnexionsPorteesParRelais = 1024;
constexpr Cardinal CM_REPONSE_QUITTER_MODE_EXCLUSIF = 0x60004;
constexpr Cardinal CM_CHANGEMENT_MODE_EXCLUSIF = 0x60005;
constexpr Cardinal CM_CHANGEMENT_VERROU_MODE_EXCLUSIF = 0x60011;
constexpr Cardinal CM_DEBUT_REQUETE = 0x70010;
constexpr Cardinal CM_FIN_REQUETE = 0x70011;
constexpr Cardinal CM_REPONSE_TRAITEMENT_LONG = 0xC0002;
constexpr Cardinal CM_ETAT_TRAITEMENT_LONG = 0xC0003;
constexpr Cardinal CM_ENVOYER_IDENT_CONNEXION = 0x110002;

// The largest send buffer of a connection: past it the connection is dropped.
constexpr size_t CTailleMaxEnvoi = 0xC800000;
constexpr Cardinal CDelaiInactiviteMs = 120000;
constexpr Cardinal CDelaiContactMs = 10000;
constexpr Cardinal CDelaiKeepAliveMs = 60000;
// The pause of the accepting after an accept that failed for want of descriptors or memory.
constexpr Cardinal CDelaiPauseAcceptationMs = 500;
constexpr size_t CTailleBlocBuffer = 512;
// The room for a connection's frames held in a pass that is kept from one pass to the next.
constexpr size_t CTailleMaxPasseGardee = 1 << 20;
// How long a pass keeps taking in the orders that arrive while it runs (ms): past it, it ends
// after the round under way.
constexpr Cardinal CDureeMaxPasseMs = 2;

QV_RESOURCESTRING(SReponseForceeNonAutorisee, u" Réponse forcée sur requete non autorisée")
QV_RESOURCESTRING(SEvenementConnexion, u"Connexion")
QV_RESOURCESTRING(SRaisonConnexionClient, u"Connexion Client")
QV_RESOURCESTRING(SRaisonConnexionClientRefusee, u"Connexion Client (?)")
QV_RESOURCESTRING(SRaisonConnexionContact, u"Connexion")
QV_RESOURCESTRING(SRaisonConnexionContactRefusee, u"Connexion (?)")
QV_RESOURCESTRING(SEvenementIdentificationMachine, u"IdentificationMachine")
QV_RESOURCESTRING(SRaisonIdentificationMachine, u"Identification machine")
QV_RESOURCESTRING(SClientInactif, u"Le client #%d n'est pas actif. On le déconnecte.")
QV_RESOURCESTRING(SVerifierParametresCommunication,
                  u"Vérifier les paramètres de communication et l'état des applications.")
QV_RESOURCESTRING(SErreurGenerale, u"Erreur générale")
QV_RESOURCESTRING(SErreurEnvoi, u"Erreur d'envoi")
QV_RESOURCESTRING(SErreurLecture, u"Erreur de lecture")
QV_RESOURCESTRING(SErreurConnexion, u"Connexion impossible")
QV_RESOURCESTRING(SErreurFermeture, u"Erreur fermeture de connexion")
QV_RESOURCESTRING(SErreurAcceptation, u"Problème acceptation connexion cliente")
QV_RESOURCESTRING(SErreurInconnue, u"Erreur inconnue")
QV_RESOURCESTRING(SPauseAcceptation,
                  u"Acceptation des connexions suspendue %d ms (%d échec(s) d'acceptation consécutif(s)).")
QV_RESOURCESTRING(SJournalModeExclusif,
                  u"GenreProcess = %s, IdentConnexion = %d, Valeur = %s, Validation = %s, Action = %s, "
                  u"IdentDemandeur = %d")
QV_RESOURCESTRING(SSourceModeExclusif, u"Changement mode exclusif")
QV_RESOURCESTRING(STraceModeExclusif,
                  u"Changement mode exclusif du %s #%d, Valeur = %s, Validation = %s, Action = %s, IdentDemandeur = %d")
QV_RESOURCESTRING(SJournalVerrou, u"GenreProcess = %s, IdentConnexion = %d, Valeur = %s, Reste %d verrou(s).")
QV_RESOURCESTRING(SSourceVerrou, u"Changement de verrou mode exclusif")
QV_RESOURCESTRING(STraceVerrou, u"Changement de verrou mode exclusif du %s #%d, Valeur = %s, Reste %d verrou(s).")
QV_RESOURCESTRING(SVrai, u"VRAI")
QV_RESOURCESTRING(SFaux, u"FAUX")

QV_ENUMERATION(TypeGenreChangementClientsConnectes, GCCC_Initialisation, GCCC_Finalisation, GCCC_Creation,
               GCCC_Modification, GCCC_Suppression)

// The state of a long processing (403 bytes on the wire).
struct TypeEtatTraitementLong {
  static constexpr size_t TailleOctets = 403;
  bool Active = false;
  TypeChaineCourte200 InfosDemandeur;
  void EcrireOctets(Byte* ADestination) const;
  void LireOctets(const Byte* ASource);
};

// Fills 32 bytes with random bytes, then writes the i-th of the 16 bytes at (mask[i] AND 31),
// in order (a later byte overwrites an earlier one at the same place).
void MasquerDonnees(const Byte* ADonnees, const TypeMasqueCryptage& AMasque, Byte* AResultat);
// True when for every i the byte at (mask[i] AND 31) is the i-th byte.
bool VerifierDonneesMasquees(const Byte* ADonnees, const TypeMasqueCryptage& AMasque, const Byte* AMasquees);

// The class name and the synchronous flag at the head of an order's request bytes (the name
// written by the binary formatter, then the flag); false when the bytes do not hold them.
bool LireEnteteRequete(const Byte* AOrdre, size_t ATaille, String& ANomClasse, bool& ASynchrone);

class TConnexionTcp;
class TEcouteTcp;

// The TCP part common to both ends of a connection: the server-wide states, the events and the
// table of connected clients.
class TCommunicationTcp : public TCommunicationIp {
 public:
  TCommunicationTcp();
  ~TCommunicationTcp() override;

  TXiClientConnecte* ClientsConnectes() const { return FClientsConnectes.get(); }

  bool GetModeExclusif() const { return FModeExclusif; }
  bool ModeExclusifVerrouille() const { return FModeExclusifVerrouille; }
  bool TraitementLongEnCours() const { return FTraitementLongEnCours; }
  bool KeepSocketTcpAlive() const { return FKeepSocketTcpAlive; }
  void SetKeepSocketTcpAlive(bool AValeur);

  // The connection's GenreClient, GP_Inconnu when unknown.
  TypeGenreProcess GenreClient(Integer AIdentConnexion) const;
  static TypeInfosEchange AdresseTousLogues() { return {0, GE_TousLogues}; }
  static TypeInfosEchange AdresseTousLoguesBasePubliee() { return {0, GE_TousLoguesAvecBasePublieeDemandee}; }
  static TypeInfosEchange AdresseTousConnectes() { return {0, GE_TousConnectes}; }
  static TypeInfosEchange AdresseConnexion(Integer AIdent) { return {AIdent, GE_Unique}; }
  // A connection's cipher context; false when the connection is unknown.
  bool LireFluxDonnees(Integer AIdentConnexion, TypeInfosFluxDonnees& AFlux) const;
  bool EcrireFluxDonnees(Integer AIdentConnexion, const TypeInfosFluxDonnees& AFlux);

  // -- Events
  std::function<void(TCommunicationTcp*, Integer AIdentConnexion, Integer)> SurConnexionClient;
  std::function<void(TCommunicationTcp*, Integer AIdentConnexion, Integer AIdentConnexionServeur)> SurDeconnexionClient;
  std::function<void(TCommunicationTcp*, Integer AReference, Integer AIdentConnexion)> SurIdentConnexion;
  std::function<void(TCommunicationTcp*, Integer AIdentConnexion, TypeModeDeconnexionApplicatif, TDateTime)>
      OnDeconnexionApplicatif;
  std::function<void(TCommunicationTcp*, bool AModeExclusif, TypeGenreProcess AGenreProc, Integer AIdentConnexion,
                     bool AValider, TypeActionExclusive AAction, Integer AIdentDemandeur)>
      SurChangementModeExclusif;
  std::function<void(TCommunicationTcp*, bool AVerrou, TypeGenreProcess AGenreProc, Integer AIdentConnexion)>
      SurChangementVerrouModeExclusif;
  std::function<void(TCommunicationTcp*, bool AEnCours, TypeGenreProcess AGenreProc, Integer AIdentConnexion)>
      SurChangementTraitementLong;
  // Replaces the default handling of socket errors (the error kind, the connection).
  std::function<void(TCommunicationTcp*, Integer AIdentConnexion, TypeErreurSocket, Integer& ACodeErreur)> SurErreurSocket;
  // Shows a socket error to the operator (title, text); none: written on the standard error.
  std::function<void(const String& ATexte)> AfficherErreur;

  String IpServeur;
  Integer CodeErreur = 0;
  TypeErreurSocket ErreurEvenement = eeGeneral;
  Byte ActionModeExclusif = 0;
  Integer IdentDemandeurModeExclusif = 0;
  bool ValidationModeExclusif = false;

 protected:
  // Exclusive mode of the server (scope GP_Serveur) or of one connection (GP_Client).
  void ChangerModeExclusif(bool AValeur, TypeGenreProcess AGenre, Integer AIdentConnexion, bool AValidation = false,
                           TypeActionExclusive AAction = AE_ChangementManuelMode, Integer AIdentDemandeur = 0);
  void ChangerVerrouModeExclusif(bool AValeur, TypeGenreProcess AGenre, Integer AIdentConnexion);
  // The server's flag recomputed from the logged-in connections; notified when it changes.
  void RecalculerTraitementLong();
  void ChangerTraitementLongServeur(bool AValeur);
  void DebutActivation();
  void FinDesactivation();
  // The journal and trace texts of a kind of process ("Serveur" for the server-wide scope).
  String NomGenre(TypeGenreProcess AGenre, Integer AIdentConnexion) const;
  void Journaliser(const String& ATexte, const String& ASource) const;

  std::unique_ptr<TXiClientConnecte> FClientsConnectes;
  std::unique_ptr<TTraceSimple> FTraceDebugME;
  bool FModeExclusif = false;
  bool FModeExclusifVerrouille = false;
  bool FTraitementLongEnCours = false;
  bool FKeepSocketTcpAlive = false;
  TTimer FTimerKeepAlive;
};

class TCommunicationTcpServeur : public TCommunicationTcp {
 public:
  // Sockets run on AContexte (the main thread's event loop).
  explicit TCommunicationTcpServeur(asio::io_context& AContexte);
  ~TCommunicationTcpServeur() override;

  String GetPortLocal() const override { return FPortLocal; }
  // The listening socket's port (the one chosen by the system for port "0").
  Word PortServeur() const;

  // -- Clients
  Cardinal ChercherClient(Integer AIdentConnexion, TypeClientIP& AClient) const;
  // The connection's record where the table keeps it (nil for an unknown connection), for the
  // order that came on it: read in place, it stays valid until the table changes (a login, a
  // change of the record, a disconnection), so it is read before the order is run.
  const TypeClientIP* ClientConnecte(Integer AIdentConnexion) const;
  // Follows IdentConnexionParent up to a direct connection; 0 when the chain is broken.
  Integer ChercherConnexionRacine(Integer AIdentConnexion) const;
  bool ModifierClient(Cardinal ANumero, const TypeClientIP& AClient, bool ANotifier);
  bool ModifierBaseDemandee(Integer AIdentConnexion, TypeGenreBaseDemandee AGenre, const String& ATexte);
  // The client types the connection declared (TypeClientIP.TypesClientDeclares); 0 for an
  // unknown connection.
  Cardinal TypesClientDeclares(Integer AIdentConnexion) const;
  // Adds ATypes to them, unnotified; false for an unknown connection.
  bool AjouterTypesClientDeclares(Integer AIdentConnexion, Cardinal ATypes);
  // The value a service keeps for the connection (TypeClientIP.ValeursServices); 0 when none or
  // for an unknown connection. Setting it is unnotified; false for an unknown connection.
  Cardinal ValeurService(Integer AIdentConnexion, const TGUID& AService) const;
  bool ModifierValeurService(Integer AIdentConnexion, const TGUID& AService, Cardinal AValeur);
  // Whether a connection of that user has one of the statuses (a set of TypeStatutConnection
  // bits, 1 << status).
  bool UtilisateurConnecte(Byte AGenreUtilisateur, Cardinal AIdentUtilisateur, Cardinal AStatuts) const;
  // CM_DECONNEXION with the mode first (mode not 0), then the socket of a direct connection is
  // closed; the record goes when the close is seen.
  void DeconnecterClient(Cardinal ANumero, TypeModeDeconnexionApplicatif AMode, TDateTime ADateLiberation = 0);
  void DeconnecterConnexion(Integer AIdentConnexion, TypeModeDeconnexionApplicatif AMode, TDateTime ADateLiberation = 0);
  // A connection carried by a relay leaves: its record and those of the connections it
  // carries are removed (notified); false for a direct or unknown connection.
  bool RetirerConnexionPortee(Integer AIdentConnexion);
  size_t NombreConnexions() const { return FConnexions.size(); }

  // -- Machines to contact
  void AjouterClientAContacter(const TypeClientAContacter& AClient);
  TXiClientAContacter* ClientsAContacter() const { return FClientsAContacter.get(); }
  // One tick of the contact timer (public for the tests).
  void ContacterClients();

  // -- Orders sent
  void EnvoyerReponseLogin(Integer AIdentConnexion, Word AValeur);
  void EnvoyerIdentConnexion(Integer AIdentConnexion, Cardinal AReference, Cardinal AIdent);
  void EnvoyerReponseModeExclusif(Integer AIdentConnexion, bool AValeur);
  void EnvoyerReponseQuitterModeExclusif(Integer AIdentConnexion, bool AValeur);
  void EnvoyerReponseTraitementLong(Integer AIdentConnexion, bool AValeur);
  void SignalerDebutRequete() { EmettreTramePreparee(FTrameDebutRequete, CM_DEBUT_REQUETE); }
  void SignalerFinRequete() { EmettreTramePreparee(FTrameFinRequete, CM_FIN_REQUETE); }
  // The 154-byte answer; the new challenge of an identification is kept in the record, a refusal
  // carries no identity nor credentials and leaves the record as it is.
  void EnvoyerReponseIdentification(Integer AIdentConnexion, bool AIdentifie);
  // The 342-byte answer; gives the new session key text (empty when refused or unknown).
  String EnvoyerReponseAuthentification(Integer AIdentConnexion, bool AAccepte, const Byte* ADonnees16);

  // -- Server-wide states
  void ChangerModeExclusifClient(bool AValeur, Integer AIdentConnexion, bool AValidation = false,
                                 TypeActionExclusive AAction = AE_ChangementManuelMode, Integer AIdentDemandeur = 0) {
    ChangerModeExclusif(AValeur, GP_Client, AIdentConnexion, AValidation, AAction, AIdentDemandeur);
  }
  void ChangerModeExclusifServeur(bool AValeur) { ChangerModeExclusif(AValeur, GP_Serveur, 0); }
  void ChangerVerrouClients(bool AValeur, Integer AIdentConnexion) {
    ChangerVerrouModeExclusif(AValeur, GP_Client, AIdentConnexion);
  }
  void ChangerVerrouServeur(bool AValeur) { ChangerVerrouModeExclusif(AValeur, GP_Serveur, 0); }
  void RecalculerModeExclusif(bool AExclusif, bool AVerrou);

  // -- Settings and events
  bool DeconnexionClientsTcpMorts = false;
  // The largest send buffer of a connection (the tests lower it).
  size_t TailleMaxEnvoi = CTailleMaxEnvoi;
  // An accept that fails for want of resources (the process's descriptors, memory) would fail
  // again at once while the connection waits: the accepting pauses that long (ms), the open
  // connections being served meanwhile, and the failure is reported once per pause.
  Cardinal DelaiPauseAcceptationMs = CDelaiPauseAcceptationMs;
  std::function<void(Cardinal AIdentProfilServeur, TypeGenreChangementClientsConnectes, Integer AIdentConnexion)>
      SurChangementClientsConnectes;
  std::function<void()> SurChangementClientsAContacter;
  // Asked before an order class is processed for a connection; none: allowed.
  std::function<bool(Integer AIdentConnexion, const String& ANomClasse, Integer AGenreInterlocuteur,
                     Cardinal AAutorisationsSpeciales)>
      OrdreReseauAutorise;
  // Whether a logged-in connection is an administrator's, asked for each connection of a
  // broadcast to administrators only (TypeInfosEchange::AdministrateursSeulement). None: such a
  // broadcast reaches nobody.
  std::function<bool(const TypeClientIP& AClient)> EstClientAdministrateur;
  // The black-listing's check of an address (dotted address, machine identifier); false refuses,
  // with the release date of the address. None: allowed.
  std::function<bool(const String& AAdresse, const String& AIdentifiantMachine, TDateTime& ADateLiberation)>
      AutoriserAdresse;
  // The black-listing's list of the kinds of peers allowed for an address; none: allowed.
  std::function<bool(const String& AAdresse, TypeGenreProcess AGenre)> GenreAutorise;
  // The request and answer orders handed to the client/server component.
  std::function<void(const TypeInfosEchange& AInfos, const TypeEnteteRequeteOrdreReseau&, const Byte*, size_t)>
      SurReceptionRequete;
  std::function<void(const TypeInfosEchange& AInfos, const TypeEnteteReponseOrdreReseau&, const Byte*, size_t)>
      SurReceptionReponse;

  // -- Steps of the base
  void EmettreTrame(const TypeInfosEchange& AInfos, const TBytes& ATrame) override;
  // A connected peer EmettreTrame would write to (one connection's root, or a broadcast's
  // connections that its kind and marks select).
  bool AUnDestinataire(const TypeInfosEchange& AInfos) const override;
  bool TraiterEnvoyerHost(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal) override;
  bool TraiterDemanderHost(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal) override;
  bool TraiterDeconnexion(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal) override;
  bool ActiverCommunication() override;
  bool DesactiverCommunication(Integer AMode) override;
  void ReceptionRequeteOrdreReseau(const TypeAdresseSocket&, const TypeInfosEchange&, const TypeEnteteRequeteOrdreReseau&,
                                   const Byte*, size_t) override;
  void ReceptionReponseOrdreReseau(const TypeAdresseSocket&, const TypeInfosEchange&, const TypeEnteteReponseOrdreReseau&,
                                   const Byte*, size_t) override;
  bool AttribuerExpediteur(TypeInfosEchange& AInfos) override;
  void ErreurDecodage(const TypeAdresseSocket& AAdresse) override;
  // The context of the connection being decoded, from its record.
  void RelireFluxReception(TypeInfosFluxDonnees& AFlux) override;
  TChiffreurFlux* ChiffreurReception() override;
  void Planifier(std::function<void()> AAction) override;
  void ReprendreReception(TBufferDynamique& ABuffer, const TypeAdresseSocket&, const TypeInfosFluxDonnees&,
                          const String&) override;
  void DebutOrdreRecu() override;
  void FinOrdreRecu(std::function<void(const std::exception&)> ARepondreEnErreur) override;

  // -- Passes
  // The bytes a connection receives are processed in a pass of the event loop
  // (core/base/PasseTraitement.h): the first read of a pass opens it, and it ends in a handler
  // posted then, after the completions that were ready with that read. When other connections'
  // reads came with it, the sockets are looked at again before the end, round after round while
  // reads keep joining, for at most CDureeMaxPasseMs, as long as the pass holds frames for
  // connections that sent nothing in it: the orders that arrive while the pass runs join it and
  // their frames leave with its frames, one write per connection. The frames of the pass
  // are held and leave together once its durability steps (the served base's flush) are done;
  // when one fails, what the orders of the pass produced does not leave and each order is
  // answered with the failure. The failure is then given to SurEchecPasse (none: raised to the
  // event loop).
  std::function<void(std::exception_ptr AEchec)> SurEchecPasse;

 private:
  friend class TConnexionTcp;
  friend class TEcouteTcp;

  bool TraiterDemandeIdentConnexion(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal);
  bool TraiterTraitementLong(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal);
  // A socket connected (accepted, or a machine contacted); false when it was refused.
  Integer CreerConnexion(asio::ip::tcp::socket ASocket, bool AContact);
  void Recevoir(TConnexionTcp& AConnexion, const Byte* AOctets, size_t ATaille);
  // Decodes what the connection's receive buffer holds, with the connection's context.
  void DecoderReception(TConnexionTcp& AConnexion);
  // Inside a pass the frame is held for the pass's end; otherwise appended and written at the
  // end of this loop pass.
  void Ecrire(TConnexionTcp& AConnexion, const TBytes& ATrame);
  void Ajouter(TConnexionTcp& AConnexion, const TBytes& ATrame);
  void Ajouter(TConnexionTcp& AConnexion, const Byte* AOctets, size_t ATaille);
  // AExpediteur: the connection whose read opens or joins the pass (nil for a step of an
  // inflation).
  void OuvrirPasse(TConnexionTcp* AExpediteur);
  void ProgrammerFinPasse();
  void TerminerPasse();
  void EnvoyerPasse(const std::exception_ptr& AEchec);
  void SocketFerme(TConnexionTcp& AConnexion);
  void RetirerClient(Cardinal ANumero, bool ANotifier);
  void Notifier(TypeGenreChangementClientsConnectes AGenre, Integer AIdentConnexion, Cardinal AProfil = 0);
  // AComplement: a line added to the message shown.
  void ErreurSocket(TConnexionTcp* AConnexion, TypeErreurSocket AErreur, Integer ACode,
                    const String& AComplement = u"");
  // A failed accept; true when the accepting pauses (the pause timer accepts again).
  bool EchecAcceptation(Integer ACode);
  void Inactivite(Integer AIdentConnexion);
  bool AutoriserAdresseSocket(const TypeAdresseSocket& AAdresse, const String& AMachine, TDateTime& ALiberation) const;
  void EchecBlackListage(const String& AEvenement, const TypeAdresseSocket& AAdresse, const String& ARaison,
                         const String& AMachine = u"");
  TConnexionTcp* Connexion(Integer AIdentConnexion) const;
  // The connection's record where the table keeps it (nil when it has none), valid until the
  // table changes.
  const TypeClientIP* ClientDe(TConnexionTcp& AConnexion) const;
  // Calls AFaire(client, connection) for each destination of AInfos until it answers false;
  // whether there was one.
  template <class F>
  bool PourChaqueDestinataire(const TypeInfosEchange& AInfos, F&& AFaire) const;
  void MarquerContactSansTentative(Integer AIdentConnexion);
  // A clear frame built once and sent many times, with the digest of its bytes once a ciphered
  // connection has needed it.
  struct TTramePreparee {
    TBytes Claire;
    std::optional<std::array<Byte, 16>> Empreinte;
  };
  // ATrame to the destinations of AInfos; AEmpreinte holds the clear frame's digest once taken,
  // so that a frame sent again (or to many peers) is digested once.
  void EmettreTrame(const TypeInfosEchange& AInfos, const TBytes& ATrame, std::optional<std::array<Byte, 16>>& AEmpreinte);
  // An order without data to every logged-in connection, its clear frame built at the first
  // send and kept in ATrame with its digest.
  void EmettreTramePreparee(TTramePreparee& ATrame, Cardinal ACode);

  asio::io_context& FContexte;
  std::shared_ptr<TEcouteTcp> FEcoute;
  std::map<Integer, std::shared_ptr<TConnexionTcp>> FConnexions;
  std::unique_ptr<TXiClientAContacter> FClientsAContacter;
  // Sockets of the machines being contacted, by their row.
  std::map<Cardinal, std::shared_ptr<asio::ip::tcp::socket>> FContacts;
  Integer FProchainNumero = 1;
  TTimer FTimerContact;
  TTimer FTimerPauseAcceptation;
  // Accepts failed in a row for want of resources.
  Cardinal FEchecsAcceptation = 0;
  // Held while the component lives: the completions of the contacts check it.
  std::shared_ptr<char> FJeton = std::make_shared<char>();
  // The connection whose bytes are being processed (0 outside a read).
  Integer FIdentReception = 0;
  // The clear frames of CM_DEBUT_REQUETE and CM_FIN_REQUETE, which carry no data.
  TTramePreparee FTrameDebutRequete;
  TTramePreparee FTrameFinRequete;
  // The ciphered copies of the frames written, built here: the room is kept from one frame to the
  // next, unless a frame made it large. A frame written while another one is (from a handler its
  // writing calls) has its own.
  TBytes FChiffree;
  bool FChiffreeOccupee = false;
  // The pass this transport opened, the connections it holds frames for, the orders being
  // processed in it and the error answers of its orders.
  std::unique_ptr<TPasseTraitement> FPasse;
  // The reads that joined the pass since its end was last posted, the rounds it has had and
  // when it opened.
  Integer FLecturesTour = 0;
  Cardinal FToursPasse = 0;
  TInstantStable FDebutPasse{};
  std::vector<Integer> FConnexionsPasse;
  // The pass's number (connections note the pass they sent in), and how many of the
  // connections it holds frames for sent nothing in it: a pass that holds only its senders'
  // answers does not wait for more reads.
  Cardinal FNumeroPasse = 0;
  Integer FDestinatairesNonExpediteurs = 0;
  Integer FOrdresEnCours = 0;
  std::vector<std::function<void(const std::exception&)>> FReponsesEnErreur;
};

// Plugs the black-lister into the TCP transport: the peer's address is asked at the accept
// and at every read (a refused peer is given the address's exit delay as its release date), a
// peer's announced kind is checked against the addresses allowed for that kind, and the failed
// events ("Connexion", "IdentificationMachine", "EchangeDonnées") are recorded.
void BrancherBlackListage(TCommunicationTcpServeur& ATransport, TClassBlackListageClientServeur& ABlackListage);

}  // namespace qv
