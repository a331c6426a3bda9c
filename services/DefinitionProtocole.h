// The vocabulary of the client/server protocol shared by the transports, the server component
// and the security code: enumerations, the small wire records, the order-table entry and its
// table, the records and tables of the peers known to the server, the server's event publisher
// and the getter of the server interface. No protocol behaviour lives here.
//
// Wire records (little-endian, packed):
//
//   TypeInfosEchange, 5 bytes
//     0   4  IdentConnexion   the connection concerned (signed)
//     4   1  Genre            TypeGenreEchange: who the exchange is addressed to
//
//   TypeInfosFluxDonnees, 256 bytes: the cipher context of one connection, two entries of 128
//   bytes, entry 0 for what is sent to the peer, entry 1 for what is received from it:
//     0   1  Format   1 clear (0 is read as clear), 2 ciphered
//     1 122  Cle      TypeChaineCourte60: the key text of the connection
//   123   5  padding, zero
//
// Every enumeration is one byte wherever a record holds it.
#pragma once

#include <netinet/in.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "core/objets/InfoType.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/base/Interface.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "services/BufferDynamique.h"
#include "store/NetDatabaseFormatter.h"
#include "store/Type_ChaineCourte.h"
#include "tables/PublishSubscribe.h"
#include "tables/Xi.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"

namespace qv {

class TTimer;
class TClientSocket;  // the transport's client socket component

// ---------------------------------------------------------------------------------------------
// Enumerations (a value named ...Reserve keeps its ordinal and is never produced)

QV_ENUMERATION(TypeDefinitionProtocole, UDP, TCP)
QV_ENUMERATION(TypeGenreProcess, GP_Inconnu, GP_Controleur, GP_Serveur, GP_Client, GP_ServeurHttp, GP_Relais,
               GP_ServiceWeb)
QV_ENUMERATION(TypeStatutConnection, AutoriseModif, AutoriseModifRestreinte, AutoriseConsult, DemandeModif,
               DemandeModifRestreinte, DemandeConsult, NonAutorise, DemandeInvite, DemandeAdmin, DemandeAutomatique)
QV_ENUMERATION(TypeModeDeconnexionApplicatif, MDA_Aucun, MDA_Silencieux, MDA_DeconnexionParAdministrateur, MDA_Reserve3,
               MDA_ArretFonctionServeur, MDA_VersionsIncompatibles, MDA_AdresseIpInterdite,
               MDA_AdresseIpInterditeACeTypeDeClient, MDA_AdresseIpBlacklistee,
               MDA_DeconnexionParAdministrateurAvantRedemarrage)
// 6: a consultation login refused to a user of a restricted-modification group.
QV_ENUMERATION(TypeResultatReponseLogin, LoginOk, UtilisateurDejaLogue, LoginDejaConnecte, MotDePasseIncorrect,
               LoginInconnu, GroupeInconnu, ConsultationRefuseeGroupeModifRestreinte, ConnexionInternetInterdite,
               ConnexionRefusee, ReponseLoginReserve9)
QV_ENUMERATION(TypeGenreBaseDemandee, GBD_Nul, GBD_BasePubliee, GBD_BaseAnneePrecedente, GBD_BaseArchive,
               GBD_BaseSauvegarde)
QV_ENUMERATION(TypeModeDeLogin, ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire)
QV_ENUMERATION(TypeGenreEchange, GE_TousConnectes, GE_TousLogues, GE_Unique, GE_TousConnectesSauf, GE_TousLoguesSauf,
               GE_Diffusion, GE_TousLoguesAvecBasePublieeDemandee)
QV_ENUMERATION(TypeEvenementServeur, ES_OnRefusActivation, ES_QueryDesactivation, ES_OnChangementActivationTcp,
               ES_OnChangementsBasesUtilisateurs, ES_Reserve4, ES_OnChangementModeExclusif, ES_OnAvantExecutionRequete,
               ES_OnApresExecutionRequete, ES_OnErreurSocketTCP, ES_OnChangementClientsPresents,
               ES_OnChangementClientsConnectes, ES_OnChangementClientsAContacter, ES_OnChargementBase)

// "UDP", "TCP".
extern const std::array<const char16_t*, 2> CNomsProtocoles;
// "Inconnu", "Controleur", "Serveur", "Client", "ServeurHttp", "Relais", "ServiceWeb".
extern const std::array<const char16_t*, 7> CNomsGenresProcess;

QV_RESOURCESTRING(SStatutConnecteModification, u"Connecté en modification")
QV_RESOURCESTRING(SStatutConnecteConsultation, u"Connecté en consultation")
QV_RESOURCESTRING(SStatutConnexionEnCours, u"Connexion en cours")

// The display text of a connection status in the list of connected clients.
String LibelleStatutConnexion(TypeStatutConnection AStatut);
// The first three statuses mean logged in.
inline bool EstStatutLogue(TypeStatutConnection AStatut) { return AStatut <= AutoriseConsult; }

// ---------------------------------------------------------------------------------------------
// Small records

// The peer's IPv4 socket address (16 bytes), compared byte by byte.
struct TypeAdresseSocket : sockaddr_in {
  friend bool operator==(const TypeAdresseSocket& A, const TypeAdresseSocket& B);
};
Integer ComparerAdressesSocket(const TypeAdresseSocket& A, const TypeAdresseSocket& B);
inline bool operator==(const TypeAdresseSocket& A, const TypeAdresseSocket& B) { return ComparerAdressesSocket(A, B) == 0; }
TypeAdresseSocket AdresseSocketIPv4(Cardinal AAdresseHote, Word APortHote);
// The dotted text of the address ("192.0.2.4").
String TexteAdresseSocket(const TypeAdresseSocket& AAdresse);

struct TypeInfosEchange {
  static constexpr size_t TailleOctets = 5;
  Integer IdentConnexion = 0;
  TypeGenreEchange Genre = GE_TousConnectes;
  // A broadcast to the logged-in administrators' connections only (with GE_TousLogues). Kept
  // on the server: not written in the 5 bytes.
  bool AdministrateursSeulement = false;

  void EcrireOctets(Byte* ADestination) const;
  void LireOctets(const Byte* ASource);
  friend bool operator==(const TypeInfosEchange&, const TypeInfosEchange&) = default;
};

struct TypeInfosReceptionFichier {
  Cardinal Taille = 0;
  Cardinal NbRecu = 0;
  friend bool operator==(const TypeInfosReceptionFichier&, const TypeInfosReceptionFichier&) = default;
};
using TypeInfosEmissionFichier = TypeInfosReceptionFichier;

using TypeIndiceChallenge = Byte;  // 0 .. 15
using TypeChallenge = std::array<Byte, 16>;
using TypeMasqueCryptage = std::array<Byte, 16>;

// The two entries of the cipher context.
constexpr Integer CFluxEmission = 0;
constexpr Integer CFluxReception = 1;
constexpr Byte CFormatFluxClair = 1;
constexpr Byte CFormatFluxChiffre = 2;

struct TypeInfosFluxDonnees {
  static constexpr size_t TailleOctets = 256;
  static constexpr size_t TailleEntree = 128;
  std::array<Byte, TailleOctets> Format{};

  // Both entries clear, key texts empty (the state of a new connection).
  void InitialiserClair();
  Byte FormatEntree(Integer AEntree) const { return Format[TailleEntree * static_cast<size_t>(AEntree)]; }
  bool EstChiffre(Integer AEntree) const { return FormatEntree(AEntree) == CFormatFluxChiffre; }
  // The key text of the entry; "" when the stored length is damaged.
  String Cle(Integer AEntree) const;
  void DefinirEntree(Integer AEntree, Byte AFormat, StringView ACle);
  // Both entries ciphered with one key text (the state after an authentication).
  void DefinirChiffre(StringView ACle) {
    DefinirEntree(CFluxEmission, CFormatFluxChiffre, ACle);
    DefinirEntree(CFluxReception, CFormatFluxChiffre, ACle);
  }
  friend bool operator==(const TypeInfosFluxDonnees&, const TypeInfosFluxDonnees&) = default;
};

// The socket layer's error kinds.
QV_ENUMERATION(TypeErreurSocket, eeGeneral, eeSend, eeReceive, eeConnect, eeDisconnect, eeAccept, eeLookup)

struct TypeMsgErreurSocketTCP {
  TypeErreurSocket ErrorEvent = eeGeneral;
  String Adresse;
  friend bool operator==(const TypeMsgErreurSocketTCP&, const TypeMsgErreurSocketTCP&) = default;
};

// Whether an exception asks the server to stop (it offers IArretServeurNecessaire): such an
// exception leaves the processing of an order and the transport, up to the event loop.
bool EstArretServeurNecessaire(const std::exception& AException);

// ---------------------------------------------------------------------------------------------
// The order table

// The handler of an order: the peer's address, the addressing of the order record, the code,
// the data and their count; true lets the decoding of the buffer go on.
using TypeTraitementOrdre = std::function<bool(const TypeAdresseSocket& AAdresseDistant,
                                               const TypeInfosEchange& AInfosEchange, Cardinal AOrdreId,
                                               const Byte* AParametre, Cardinal ATaille)>;

// The largest data of an order, and of a frame's body: 209,715,200 bytes.
constexpr Cardinal CTailleMaxOrdre = 0xC800000;

struct TypeOrdreReseau {
  Cardinal OrdreID = 0;
  String Nom;
  Cardinal TailleMin = 0;
  Cardinal TailleMax = 0;
  TypeTraitementOrdre TraitementOrdre;
  // Handlers compare by presence only.
  friend bool operator==(const TypeOrdreReseau& A, const TypeOrdreReseau& B) {
    return A.OrdreID == B.OrdreID && A.Nom == B.Nom && A.TailleMin == B.TailleMin && A.TailleMax == B.TailleMax &&
           static_cast<bool>(A.TraitementOrdre) == static_cast<bool>(B.TraitementOrdre);
  }
};

class TXiOrdreReseau : public TXi<TypeOrdreReseau> {
 public:
  TXiOrdreReseau();

  // Adds an entry, each size limited to CTailleMaxOrdre first; false (nothing added) when the
  // code is already in the table.
  bool AjouterOrdre(Cardinal AOrdreID, const String& ANom, TypeTraitementOrdre ATraitement, Cardinal ATailleMax,
                    Cardinal ATailleMin);
  bool ChercherOrdre(Cardinal AOrdreID, TypeOrdreReseau& AOrdre) const;
  // The entry's handler with its arguments; false when it has none, and when it raises an
  // Exception (swallowed). What is not an Exception passes through, and so does an exception
  // that asks the server to stop (EstArretServeurNecessaire): it must reach the event loop.
  static bool AppelerTraitement(const TypeOrdreReseau& AOrdre, const TypeAdresseSocket& AAdresse,
                                const TypeInfosEchange& AInfos, const Byte* AParametre, Cardinal ATaille);

  TIndexComparaison<TypeOrdreReseau>* FIndexOrdreID;
};

// ---------------------------------------------------------------------------------------------
// Peers

// Counts the copies of the record that holds it: an order is handled over its connection's
// record where the table keeps it, and a test shows that it copies none. Moves are not counted;
// records compare equal whatever their counts.
struct TCompteurCopiesClient {
  static inline std::atomic<uint64_t> Copies{0};
  TCompteurCopiesClient() = default;
  TCompteurCopiesClient(const TCompteurCopiesClient&) noexcept { Copies.fetch_add(1, std::memory_order_relaxed); }
  TCompteurCopiesClient(TCompteurCopiesClient&&) noexcept = default;
  TCompteurCopiesClient& operator=(const TCompteurCopiesClient&) noexcept {
    Copies.fetch_add(1, std::memory_order_relaxed);
    return *this;
  }
  TCompteurCopiesClient& operator=(TCompteurCopiesClient&&) noexcept = default;
  friend bool operator==(const TCompteurCopiesClient&, const TCompteurCopiesClient&) noexcept { return true; }
};

// One peer of the server, connected by TCP or present by UDP (in memory only). The transport
// that creates the record owns its socket and its timer; the buffers are counted.
struct TypeClientIP {
  TypeAdresseSocket Adresse{};
  TypeGenreProcess GenreClient = GP_Inconnu;
  String Host;
  TypeNetVersion Version;
  int SocketClient = -1;
  bool ConnexionPrete = false;
  Integer IdentConnexion = 0;
  Integer IdentConnexionParent = 0;
  Integer IdentConnexionServeur = 0;
  Cardinal IdentEtendu = 0;
  Cardinal IdentProfilServeur = 0;
  TypeDefinitionProtocole Proto = UDP;
  TypeStatutConnection Statut = AutoriseModif;
  bool EnService = false;
  Byte GenreUtilisateur = 0;
  Cardinal IdentUtilisateur = 0;
  TypeModeDeLogin ModeDeLogin = ML_ModeAdministratif;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  TypeLoginCrypte LoginEtendu;
  TypeMotDePasseCrypte MotDePasseEtendu;
  TDateTime HeureConnexion = 0;
  TypeInfosReceptionFichier InfosReceptionFichier;
  TypeInfosEmissionFichier InfosEmissionFichier;
  bool ModeExclusif = false;
  bool ModeExclusifVerrouille = false;
  bool TraitementLongEnCours = false;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  String StrIdentiteClient;
  String StrBaseDemandee;
  std::array<TRefBufferDynamique, 2> BuffersCommunication;
  Cardinal NbEchecsConnexionConsecutifs = 0;
  Cardinal NbEchecsConnexionTotal = 0;
  TTimer* TimerInactivite = nullptr;
  TypeInfosFluxDonnees InfosFluxDonnees;
  TypeChallenge Challenge{};
  TypeMasqueCryptage Masque{};
  Integer NbRequetesHttpEnCours = 0;
  Integer NbReponsesHttpEnAttente = 0;
  bool PointsBlackListageConnexionARecuperer = false;
  // The client types the connection declared when it asked for its proxies (their union): the
  // services it may call are those whose client-type mask shares a bit with them.
  Cardinal TypesClientDeclares = 0;
  // The values the services keep for the connection, by service GUID (IConnexionAppelante).
  std::vector<std::pair<TGUID, Cardinal>> ValeursServices;
  // Who logged in (IConnexionAppelante): set when the login is granted, cleared when it ends.
  TypeIdentiteConnexion IdentiteConnectee;
  [[no_unique_address]] TCompteurCopiesClient CompteurCopies;
  friend bool operator==(const TypeClientIP&, const TypeClientIP&) = default;
};

// A peer that the server contacts itself.
struct TypeClientAContacter {
  TypeChaineCourte60 Adresse;
  TypeChaineCourte32 Port;
  TypeChaineCourte48 Nom;
  Cardinal IdentConnexion = 0;
  bool CnxEnCours = false;
  TClientSocket* Socket = nullptr;
  int WinSocket = -1;
  friend bool operator==(const TypeClientAContacter&, const TypeClientAContacter&) = default;
};

class TXiClientConnecte : public TXi<TypeClientIP> {
 public:
  TXiClientConnecte();

  Cardinal NumeroDeIdentConnexion(Integer AIdent) const;
  Cardinal ChercherParIdentConnexion(Integer AIdent, TypeClientIP& AClient) const;
  // The record of the connection where the table keeps it (nil when unknown), valid until the
  // table changes.
  const TypeClientIP* ClientDeIdentConnexion(Integer AIdent) const;
  Cardinal ChercherParAdresse(const TypeAdresseSocket& AAdresse, TypeClientIP& AClient) const;
  Cardinal ChercherParSocket(int ASocket, TypeClientIP& AClient) const;
  // The connections whose parent is AIdent, the connection AIdent itself left out (and every
  // direct connection).
  TCardinalDynArray NumerosConnexionsFilles(Integer AIdent) const;

  TIndexComparaison<TypeClientIP>* FIndexIdentConnexion;
  TIndexComparaison<TypeClientIP>* FIndexUtilisateur;
  TIndexComparaison<TypeClientIP>* FIndexSocket;
  TIndexComparaison<TypeClientIP>* FIndexIdentConnexionServeur;
  TIndexComparaison<TypeClientIP>* FIndexParent;
  TIndexComparaison<TypeClientIP>* FIndexAdresse;
  TIndexComparaison<TypeClientIP>* FIndexGenreProfil;
};

class TXiClientPresent : public TXi<TypeClientIP> {
 public:
  TXiClientPresent();

  Cardinal NumeroDeAdresse(const TypeAdresseSocket& AAdresse) const;
  Cardinal NumeroDeIdentConnexion(Integer AIdent) const;

  TIndexComparaison<TypeClientIP>* FIndexAdresse;
  TIndexComparaison<TypeClientIP>* FIndexIdentConnexion;
};

class TXiClientAContacter : public TXi<TypeClientAContacter> {
 public:
  TXiClientAContacter();
  Cardinal NumeroDeSocket(int AWinSocket) const;

  TIndexComparaison<TypeClientAContacter>* FIndexWinSocket;
};

// ---------------------------------------------------------------------------------------------
// Server events and the server interface

class TPublisherServeur : public TPublisher {
 public:
  // The one-element path of a server event: its value's name ("ES_OnChargementBase").
  static String EvenementServeur(TypeEvenementServeur AEvt);
  void NotifierEvenementServeur(TypeEvenementServeur AEvt, void* AArg) { Notifier({EvenementServeur(AEvt)}, AArg); }
};

// The server component's interface, published in the dictionary of extensions; its operations
// are the server component's (server/ServeurQv.h), all on the main thread.
struct IServeur : virtual IInterface {
  static constexpr TGUID IID = GUID("{4BB83311-72B8-4400-A065-56720087C40D}");
  // The UDP or the TCP transport is active.
  virtual bool EstActif() = 0;
  virtual void SetNomApplication(const String& ANom) = 0;
  virtual TPublisherServeur* GetPublisherServeur() = 0;
  // The server profile the server runs under (its identifier in the users base, 0 for none).
  virtual Cardinal GetIdentProfilServeur() = 0;
  virtual void SetIdentProfilServeur(Cardinal AIdent) = 0;
  // The TCP transport's server-wide states.
  virtual bool ModeExclusif() = 0;
  virtual bool ModeExclusifVerrouille() = 0;
  // Unlocks the connection's exclusive mode (0: every connection).
  virtual void DeverrouillerModeExclusif(Integer AIdentConnexion) = 0;
  virtual bool GetDeconnexionClientsTcpMorts() = 0;
  virtual void SetDeconnexionClientsTcpMorts(bool AValeur) = 0;
  // Which transports Activer starts.
  virtual bool GetAvecUdp() = 0;
  virtual void SetAvecUdp(bool AValeur) = 0;
  virtual bool GetAvecTcp() = 0;
  virtual void SetAvecTcp(bool AValeur) = 0;
  virtual String GetPortUdpLocal() = 0;
  virtual void SetPortUdpLocal(const String& APort) = 0;
  virtual String GetPortTcpLocal() = 0;
  virtual void SetPortTcpLocal(const String& APort) = 0;
  // The local ports; the first non-empty one set is kept as the configured one.
  virtual String GetPortUdpServeur() = 0;
  virtual void SetPortUdpServeur(const String& APort) = 0;
  virtual String GetPortTcpServeur() = 0;
  virtual void SetPortTcpServeur(const String& APort) = 0;
  virtual TXiClientConnecte* ClientsConnectes() = 0;
  // Nil while the UDP transport is inactive.
  virtual const TXiClientPresent* ClientsPresents() = 0;
  virtual TXiClientAContacter* ClientsAContacter() = 0;
  virtual void AjouterClientAContacter(const TypeClientAContacter& AClient) = 0;
  virtual void EffacerBlacklist() = 0;
  virtual bool Activer() = 0;
  virtual void Desactiver(Integer AMode, bool AUdp, bool ATcp, bool AForcer) = 0;
  // The local ports set back to the configured ones.
  virtual void AppliquerPortsConfigures() = 0;
  virtual void DeconnecterClient(Integer AIdentConnexion, TypeModeDeconnexionApplicatif AMode) = 0;
  // The connection's server profile, stored without notification.
  virtual void SetIdentProfilServeurClient(Integer AIdentConnexion, Cardinal AIdentProfil) = 0;
  // The connection's record; 0 when unknown.
  virtual Cardinal ChercherClient(Integer AIdentConnexion, TypeClientIP& AClient) = 0;
  // A connection of that users-base user is logged in.
  virtual bool EstUtilisateurConnecte(Cardinal AIdentUtilisateur) = 0;
  // The connection now works on that kind of base (a relay is told for a connection it carries).
  virtual void SignalerChargementBase(Integer AIdentConnexion, TypeGenreBaseDemandee AGenre, const String& ABase) = 0;
  // True sets the validation of the exclusive mode.
  virtual void ValiderModeExclusif(bool AValeur) = 0;
};
// The published server, nil when none.
TRef<IServeur> GetServeur();

// The IPv4 addresses of the machine's interfaces (loopback included), in host order.
std::vector<Cardinal> ListerAdressesLocales();

// ---------------------------------------------------------------------------------------------
// Host names and services

QV_RESOURCESTRING(SEchecNomMachineLocale, u"Winsock Get Host Name failed")
// The local host name; raises Exception "Winsock Get Host Name failed" when the system
// cannot give it.
String NomMachineLocale();
// The port of a service name for a protocol ("tcp", "udp") from the system's services
// database; false when unknown.
bool PortDeService(const String& ANomService, const char* AProtocole, Word& APort);
// A port text: a decimal number up to 65535, else the service of that name for AProtocole;
// false when neither.
bool PortDeTexte(const String& ATexte, const char* AProtocole, Word& APort);

}  // namespace qv
