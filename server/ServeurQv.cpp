/*
 * Runs the server end of the client/server link: it wires the UDP and TCP transports to their
 * handlers, takes a connection through identification, authentication and login, then filters and
 * runs its network orders. The state shared by these steps is the connection's record in the TCP
 * transport: identification stores credentials there, authentication checks them and turns
 * ciphering on, and login sets the status that the order filter reads. Handlers work on a copy of
 * the record, so a change counts once ModifierClient has stored it. Changes of the users base go
 * out to the clients as asynchronous orders. The data server built on top adds the exclusive mode
 * and encloses requests in its base's network processing.
 */
#include "server/ServeurQv.h"

#include <cstring>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/AuFinal.h"
#include "core/base/Collation.h"
#include "core/base/OctetsLE.h"
#include "core/base/Verification.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/ListeMetaInfo.h"
#include "core/ordres/ComportementAsynchrone.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/OrdreDeclencherException.h"
#include "core/ordres/RequeteReseau.h"
#include "net/ChiffreurClientServeur.h"
#include "server/CommandesBaseServeur.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/OrdresModificationBaseUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

namespace {

// Once a record holds ten consecutive failures, TraiterIdentification refuses without trying the
// block, and CompterEchec stops counting.
constexpr Cardinal CEchecsConnexionMax = 10;
// Clear size of an identification block: a block that would decipher to another size is refused
// before any user is tried.
constexpr size_t CTailleMasque = 16;
// Clear size of an authentication block. TraiterAuthentification deciphers into a buffer of
// exactly this size and uses what starts at byte 32 for its answer.
constexpr size_t CTailleAuthentification = 48;
// The special authorisations of the users-base change orders: to the logged-in connections.
constexpr Integer CAutorisationsClientsLogues = 64;

// The network orders that a connection may send before it is logged in (class names compare
// upper-cased, as they travel).
constexpr StringView COrdresAvantLogin[] = {u"TCOMMANDETESTCONNEXION", u"TORDREIDENTIFIANTCONNEXION"};

// The name is folded to upper case but the table entries are not, so an entry added in mixed case
// would never match.
bool EstOrdreAvantLogin(const String& ANomClasse) {
  const String Nom = MajusculesFr(ANomClasse);
  for (StringView Avant : COrdresAvantLogin)
    if (Nom == Avant) return true;
  return false;
}

// Formats 2 and 3 count as ciphered, any other value as clear.
bool EntreeChiffree(const TypeInfosFluxDonnees& AFlux, Integer AEntree) {
  const Byte Format = AFlux.FormatEntree(AEntree);
  return Format == 2 || Format == 3;
}

// Both directions of the connection are ciphered.
bool FluxChiffres(const TypeInfosFluxDonnees& AFlux) {
  // Stricter than IdentiteEtablie, where one ciphered direction is enough: a connection with a
  // single ciphered direction can neither identify again nor log in until it cancels its login.
  return EntreeChiffree(AFlux, CFluxEmission) && EntreeChiffree(AFlux, CFluxReception);
}

// The connection passed its authentication (a direction is ciphered) or is logged in: its
// identity holds until the client cancels its login. Another identification or authentication
// would otherwise give it the identity of a user whose password it never showed (a person's
// identification needs only his login) while it keeps its status and its session key.
bool IdentiteEtablie(const TypeClientIP& AClient) {
  return EstStatutLogue(AClient.Statut) || EntreeChiffree(AClient.InfosFluxDonnees, CFluxEmission) ||
         EntreeChiffree(AClient.InfosFluxDonnees, CFluxReception);
}

// The class of a network order by its meta-information name; nil when unknown.
const TClasse* ClasseOrdre(const String& ANom) {
  const TRef<IMetaInfoClasse> Meta = Supports<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(ANom));
  return Meta ? Meta->GetClasse() : nullptr;
}

TypeLoginCrypte LoginVide() {
  TypeLoginCrypte L;
  L.SetValeur(u"");
  return L;
}
TypeMotDePasseCrypte MotDePasseVide() {
  TypeMotDePasseCrypte M;
  M.SetValeur(u"");
  return M;
}
// A process identifies with this login in first place and its user's own login in second place;
// ChercherUtilisateur builds the key and the credentials that way.
TypeLoginCrypte LoginInvite() {
  TypeLoginCrypte L;
  L.SetValeur(CLoginInvite);
  return L;
}

// Also serves to wipe a half-filled identification after a failure, since IdentifierClient may
// have written a first match before it refuses.
void ViderIdentification(TypeIdentificationClient& AId) {
  AId = TypeIdentificationClient{};
  AId.Login = LoginVide();
  AId.MotDePasse = MotDePasseVide();
  AId.LoginEtendu = LoginVide();
  AId.MotDePasseEtendu = MotDePasseVide();
}

// The record's credentials and identity from an identification.
void AppliquerIdentification(TypeClientIP& AClient, const TypeIdentificationClient& AId) {
  // Credentials and identity are overwritten together, so applying an emptied identification also
  // erases what an earlier attempt left in the record.
  AClient.ModeDeLogin = AId.ModeDeLogin;
  AClient.Login = AId.Login;
  AClient.MotDePasse = AId.MotDePasse;
  AClient.GenreUtilisateur = AId.GenreUtilisateur;
  AClient.IdentUtilisateur = AId.IdentUtilisateur;
  AClient.LoginEtendu = AId.LoginEtendu;
  AClient.MotDePasseEtendu = AId.MotDePasseEtendu;
  // The mask recovered from the identification block; TraiterAuthentification later checks the
  // second block against it and the challenge.
  AClient.Masque = AId.Masque;
  AClient.IdentEtendu = AId.IdentEtendu;
  AClient.StrIdentiteClient = AId.StrIdentiteClient;
}

// The connection holds an identified user (an authentication needs one).
bool EstIdentifie(const TypeClientIP& AClient) {
  // Either login is enough. A failed identification and a cancelled login empty both, which makes
  // this false again.
  return !AClient.Login.GetValeur().empty() || !AClient.LoginEtendu.GetValeur().empty();
}

// Who a granted login names: a teacher logged in by his own login (a client in teachers' mode),
// a staff member logged in by his (a client in the school-life mode), a user of the users base
// for any other logged-in connection; nobody otherwise.
TypeIdentiteConnexion IdentiteDeLogin(const TypeClientIP& AClient) {
  if (!EstStatutLogue(AClient.Statut)) return {};
  if (AClient.GenreClient == GP_Client && AClient.GenreUtilisateur != 0) {
    // A client with a non-zero user kind never falls through to the users-base case at the end.
    // For example, kind 1 in ML_ModeEnseignant with number 12 gives {Professeur, 12}, while kind 2
    // in that same mode gives nobody.
    if (AClient.IdentEtendu == 0) return {};
    if (AClient.ModeDeLogin == ML_ModeEnseignant && AClient.GenreUtilisateur == 1)
      return {TGenreIdentiteConnexion::Professeur, AClient.IdentEtendu};
    if (AClient.ModeDeLogin == ML_VieScolaire && AClient.GenreUtilisateur == 2)
      return {TGenreIdentiteConnexion::Personnel, AClient.IdentEtendu};
    return {};
  }
  // No number is carried for a users-base user; the record's IdentUtilisateur holds it.
  return {TGenreIdentiteConnexion::UtilisateurBase, 0};
}

// The users of the candidates, in ascending number, whose login key deciphers the block; stops
// at the second one. The first one fills AId. A user without a password (the built-in ones until
// it is set) is never a candidate: his login alone would open the connection.
Cardinal ChercherUtilisateur(bool ACommeProcessus, const std::function<bool(Cardinal, const TypeUtilisateur&)>& ACandidat,
                             const Byte* ABloc, Cardinal ATaille, TypeIdentificationClient& AId) {
  // The block itself tells who the user is: the peer ciphers a mask with a key made from the
  // login, and each candidate's key is tried until one fits. The password plays no part here; it
  // is checked at authentication.
  TXiUtilisateur* Table = GetTableUtilisateurs();
  if (!Table) return 0;
  Cardinal Nombre = 0;
  const TypeLoginCrypte Vide = LoginVide();
  const TypeLoginCrypte Invite = LoginInvite();
  for (Cardinal Numero : Table->ListeNumeros()) {
    if (Table->EstInvite(Numero)) continue;
    TypeUtilisateur U;
    // The order of the tests matters: the record must have been read before its password is looked
    // at or the candidate filter sees it.
    if (!Table->LireSiExiste(Numero, U) || U.MotDePasse.GetValeur().empty() || !ACandidat(Numero, U)) continue;
    // A process is keyed by the pair (guest login, user's login), a client by (user's login, empty
    // login). The same user therefore gives two different keys, and a block made for one role does
    // not open in the other.
    TChiffreurClientServeur Chiffreur = ACommeProcessus ? TChiffreurClientServeur(Invite, U.LoginUtilisateur)
                                                        : TChiffreurClientServeur(U.LoginUtilisateur, Vide);
    TypeMasqueCryptage Masque{};
    // A key that does not fit is the normal case while searching, so it moves on to the next user
    // without an error.
    if (!Chiffreur.TryDechiffrer(ABloc, ATaille, Masque.data(), Masque.size())) continue;
    // Callers accept a count of exactly 1, so a second match settles the refusal and the rest of
    // the table need not be tried. Leaving before the assignments keeps the first match in AId,
    // which the caller must then discard.
    if (++Nombre >= 2) break;
    AId.Masque = Masque;
    AId.GenreUtilisateur = 0;
    AId.IdentEtendu = 0;
    AId.IdentUtilisateur = U.Ident;
    AId.StrIdentiteClient = Format(u"%s (%s)", {U.NomUtilisateur, U.LoginUtilisateur.GetValeur()});
    // The four credentials are laid out in the order that TraiterAuthentification passes them to
    // the cipher. For a process the user's login and password go to the extended pair and the main
    // login is the guest's; for a client it is the main pair that is filled.
    if (ACommeProcessus) {
      AId.Login = Invite;
      AId.LoginEtendu = U.LoginUtilisateur;
      AId.MotDePasse = MotDePasseVide();
      AId.MotDePasseEtendu = U.MotDePasse;
    } else {
      AId.Login = U.LoginUtilisateur;
      AId.LoginEtendu = Vide;
      AId.MotDePasse = U.MotDePasse;
      AId.MotDePasseEtendu = MotDePasseVide();
    }
  }
  return Nombre;
}

// The users-base user of a login: its number and record; 0 when none.
Cardinal UtilisateurDeLogin(const TypeLoginCrypte& ALogin, TypeUtilisateur& AUtilisateur) {
  TXiUtilisateur* Table = GetTableUtilisateurs();
  if (!Table) return 0;
  const Cardinal Numero = Table->ChercherParLogin(ALogin);
  // Number 0 stands for not found, so the record is read only for a real number; when the result
  // is 0, AUtilisateur must not be used.
  return Numero && Table->LireSiExiste(Numero, AUtilisateur) ? Numero : 0;
}

// The peers that need a user flagged AdminPotentiel when they ask for a guest login. A web service
// is among them, although IdentifierClient looks its user up with the client form of the key.
bool EstGenreProcessus(TypeGenreProcess AGenre) {
  return AGenre == GP_Serveur || AGenre == GP_ServeurHttp || AGenre == GP_Relais || AGenre == GP_ServiceWeb;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

TQvServeur::TQvServeur()
    : FBlackListage(std::make_unique<TClassBlackListageClientServeur>()),
      FPublisherServeur(std::make_unique<TPublisherServeur>()) {
  // The order counts: the black-lister exists since the initialiser list, the transports are
  // created next, and only then can BrancherUdp and BrancherTcp run, as both dereference the
  // transports and hand them the black-lister.
  SetGenreApplication(GP_Serveur);
  DeclarerCommandesBaseServeur();
  FBlackListage->DeclarerEvenementsInitiaux();
  SetUdp(std::make_unique<TCommunicationUdpServeur>());
  SetTcp(std::make_unique<TCommunicationTcpServeur>(ContexteReseau()));
  BrancherUdp();
  BrancherTcp();
  AppliquerPortsConfigures();
}

TQvServeur::~TQvServeur() {
  // The transports go first: they hold the black-lister's handlers.
  if (Udp()) Udp()->Desactiver(0, true);
  if (Tcp()) Tcp()->Desactiver(0, true);
  // Destroying the transports inside this body is early enough for FBlackListage, a member that is
  // released only once the body has ended.
  SetTcp(nullptr);
  SetUdp(nullptr);
}

void TQvServeur::BrancherUdp() {
  TCommunicationUdpServeur& U = *Udp();
  BrancherBlackListage(static_cast<TCommunicationIp&>(U), *FBlackListage);
  U.RemplirHost = [this](TCommunicationIp*, Integer AIdent, TypeEnvoiHostServeur& AHost) { RemplirHostServeur(AIdent, AHost); };
  // The server's own handler is looked up at each call, so one that is assigned after construction
  // is still used, and having none is allowed.
  U.SurChangementClientsPresents = [this] {
    if (SurChangementClientsPresents) SurChangementClientsPresents();
  };
}

// Turns a member function into a transport handler, dropping the Cardinal argument that these
// handlers have no use for. The result captures this, so it must not outlive the server.
TypeTraitementOrdre TQvServeur::Traitement(bool (TQvServeur::*AMembre)(const TypeAdresseSocket&, const TypeInfosEchange&,
                                                                     const Byte*, Cardinal)) {
  return [this, AMembre](const TypeAdresseSocket& A, const TypeInfosEchange& I, Cardinal, const Byte* D, Cardinal N) {
    return (this->*AMembre)(A, I, D, N);
  };
}

void TQvServeur::BrancherTcp() {
  TCommunicationTcpServeur& T = *Tcp();
  BrancherBlackListage(T, *FBlackListage);
  // Broadcasts to administrators only: a user administering the connection's server profile.
  T.EstClientAdministrateur = [](const TypeClientIP& AClient) { return EstClientAdministrateur(AClient); };
  T.EnregistrerOrdre(CM_DEMANDER_IDENTIFICATION, u"CM_DEMANDER_IDENTIFICATION",
                     Traitement(&TQvServeur::TraiterIdentification), 501, 1);
  T.EnregistrerOrdre(CM_DEMANDER_AUTHENTIFICATION, u"CM_DEMANDER_AUTHENTIFICATION",
                     Traitement(&TQvServeur::TraiterAuthentification), 800, 0);
  T.EnregistrerOrdre(CM_DEMANDER_LOGIN, u"CM_DEMANDER_LOGIN", Traitement(&TQvServeur::TraiterLogin), 8, 8);
  T.EnregistrerOrdre(CM_ANNULER_LOGIN, u"CM_ANNULER_LOGIN", Traitement(&TQvServeur::TraiterAnnulerLogin),
                     0, 0);
  T.EnregistrerOrdre(CM_DEMANDER_MODE_EXCLUSIF, u"CM_DEMANDER_MODE_EXCLUSIF",
                     Traitement(&TQvServeur::TraiterDemandeModeExclusifOrdre), 1, 1);
  T.EnregistrerOrdre(CM_QUITTER_MODE_EXCLUSIF, u"CM_QUITTER_MODE_EXCLUSIF",
                     Traitement(&TQvServeur::TraiterSortieModeExclusifOrdre), 2, 2);
  T.RemplirHost = [this](TCommunicationIp*, Integer AIdent, TypeEnvoiHostServeur& AHost) { RemplirHostServeur(AIdent, AHost); };
  T.SurReceptionHost = [this](TCommunicationIp*, Integer AIdent, const TypeEnvoiHostClient& AHost) {
    ClientHostRecu(AIdent, AHost);
  };
  // The filter that every order name goes through on this transport; the rules are in
  // AutoriserRequete.
  T.OrdreReseauAutorise = [this](Integer AIdent, const String& ANom, Integer AGenre, Cardinal AAutorisations) {
    return AutoriserRequete(AIdent, ANom, AGenre, AAutorisations);
  };
  T.SurChangementClientsConnectes = [this](Cardinal AProfil, TypeGenreChangementClientsConnectes AChangement,
                                           Integer AIdent) { ClientsConnectesModifies(AProfil, AChangement, AIdent); };
  T.SurChangementClientsAContacter = [this] {
    if (SurChangementClientsAContacter) SurChangementClientsAContacter();
  };
  // The flush that ends a pass of orders failed: the orders were answered with the failure; the
  // server stops as when an order asks it to.
  T.SurEchecPasse = [this](std::exception_ptr AEchec) {
    // An exception_ptr can only be examined by rethrowing it. What does not derive from
    // std::exception is not caught here and goes on to the caller.
    try {
      std::rethrow_exception(AEchec);
    } catch (const std::exception& E) {
      GererExceptionOrdreTcp(E, u"TQvServeur.TerminerPasse");
    }
  };
}

void TQvServeur::RemplirHostServeur(Integer AIdentConnexion, TypeEnvoiHostServeur& AHost) {
  AHost.PortTCP = Tcp()->PortServeur();
  // The handler runs between the assignments: it may replace the port set above, but the
  // application name and the profile are written after it and win.
  if (RemplirHost) RemplirHost(AIdentConnexion, AHost);
  AHost.VersionBase.NomApplication = u"";
  AHost.IdentProfilServeur = TQvClientServeur::GetIdentProfilServeur();
}

// ---------------------------------------------------------------------------------------------
// Ports and activation

void TQvServeur::SetPortUdpServeur(const String& APort) {
  SetPortUdpLocal(APort);
  // Only the first non-empty port is kept as the configured one. With "7000" then "7100", the
  // local port is 7100 while the configured one stays 7000, which AppliquerPortsConfigures
  // restores.
  if (!APort.empty() && FPortUdpServeurConfigure.empty()) FPortUdpServeurConfigure = APort;
}

void TQvServeur::SetPortTcpServeur(const String& APort) {
  SetPortTcpLocal(APort);
  // Same rule as for UDP: a later port changes the local one only.
  if (!APort.empty() && FPortTcpServeurConfigure.empty()) FPortTcpServeurConfigure = APort;
}

// Sending the configured values back through the setters does not alter them, since the setters
// record a port only while none is kept.
void TQvServeur::AppliquerPortsConfigures() {
  SetPortUdpServeur(FPortUdpServeurConfigure);
  SetPortTcpServeur(FPortTcpServeurConfigure);
}

// Starts UDP, then TCP, and returns whether the server is active in the end. Transports that are
// switched off or already active are left alone, so calling it again is harmless.
bool TQvServeur::Activer() {
  try {
    // When UDP does not start, TCP is not even tried.
    if (FAvecUdp && !Udp()->Actif() && !Udp()->Activer()) return EstActif();
    // When TCP does not start, UDP is stopped again so that the server is not left half started.
    if (FAvecTcp && !Tcp()->Actif() && !Tcp()->Activer()) Udp()->Desactiver(0);
  } catch (...) {
    // An exception may come from either transport, so both are stopped before it goes on to the
    // caller.
    Udp()->Desactiver(0);
    Tcp()->Desactiver(0);
    throw;
  }
  return EstActif();
}

// An unknown connection is ignored: it may be gone by the time its profile is set.
void TQvServeur::SetIdentProfilServeurClient(Integer AIdentConnexion, Cardinal AIdentProfil) {
  TypeClientIP Client;
  if (const Cardinal Numero = Tcp()->ChercherClient(AIdentConnexion, Client)) {
    Client.IdentProfilServeur = AIdentProfil;
    Tcp()->ModifierClient(Numero, Client, false);
  }
}

// ---------------------------------------------------------------------------------------------
// Identification and authentication

void TQvServeur::EnregistrerEvenement(StringView AEvenement, const TypeAdresseSocket& AAdresse, const String& AMachine,
                                      bool AEchec, const String& ARaison) {
  FBlackListage->EnregistrerResultatEvenement(AEvenement, TexteAdresseSocket(AAdresse), AMachine, AEchec, ARaison);
}

// Counts one more failure, up to the limit, and stores the caller's copy as a whole: changes
// already made to AClient are stored along with the count.
void TQvServeur::CompterEchec(Cardinal ANumero, TypeClientIP& AClient) {
  if (AClient.NbEchecsConnexionConsecutifs >= CEchecsConnexionMax) return;
  ++AClient.NbEchecsConnexionConsecutifs;
  Tcp()->ModifierClient(ANumero, AClient, false);
}

// True when exactly one user fits the block. The kind of peer chooses the candidates: users
// flagged AdminPotentiel for a server, ordinary users for a client in administrative mode or a web
// service, administrators of the named profile for an HTTP server or a relay. False covers a wrong
// size, an unsuitable mode, no match and several matches alike, and AId may then hold a partial
// result. A badly formed block raises instead.
bool TQvServeur::IdentifierClient(TypeGenreProcess AGenre, Cardinal AIdentProfil, TypeModeDeLogin AMode,
                                  const Byte* ABloc, Cardinal ATaille, TypeIdentificationClient& AId) {
  ViderIdentification(AId);
  AId.ModeDeLogin = AMode;
  // Raises for a block whose sizes disagree.
  if (TChiffreurClientServeur::TailleApresDechiffrement(ABloc, ATaille) != CTailleMasque) return false;
  const auto Tous = [](Cardinal, const TypeUtilisateur&) { return true; };
  const auto AdminPotentiel = [](Cardinal, const TypeUtilisateur& U) { return U.AdminPotentiel; };
  Cardinal Nombre = 0;
  switch (AGenre) {
    case GP_Serveur:
      if (AMode != ML_ModeAdministratif) return false;
      Nombre = ChercherUtilisateur(true, AdminPotentiel, ABloc, ATaille, AId);
      break;
    case GP_Client:
      if (AMode == ML_ModeAdministratif) {
        Nombre = ChercherUtilisateur(false, Tous, ABloc, ATaille, AId);
      } else {
        TXiUtilisateur* Table = GetTableUtilisateurs();
        TypeUtilisateur Invite;
        // AMode is a raw byte from the network cast to the enumeration, hence the upper bound. The
        // guest's record is needed too, since its login and number are used below.
        if (!SurIdentifierClientEtendu || !Table || AMode > ML_VieScolaire ||
            !Table->LireSiExiste(Table->NumeroInvite(), Invite))
          return false;
        // A client in another mode than the administrative one is attached to the guest user of
        // the users base. These fields are set before the handler gets AId, and the handler must
        // answer 1 for the identification to hold.
        AId.Login = Invite.LoginUtilisateur;
        AId.IdentUtilisateur = Invite.Ident;
        return SurIdentifierClientEtendu(ABloc, ATaille, AMode, AId) == 1;
      }
      break;
    case GP_ServeurHttp:
    case GP_Relais: {
      if (AMode != ML_ModeAdministratif) return false;
      TXiAffectationUtilisateur* Affectations = GetTableAffectationsUtilisateurs();
      TXiProfilServeur* Profils = GetTableProfilsServeur();
      // Zero has two causes that are told apart below: no profile was named, which admits users
      // flagged AdminPotentiel, or the named profile is unknown, which is refused.
      const Cardinal NumeroProfil = AIdentProfil && Profils ? Profils->NumeroDeIdent(AIdentProfil) : 0;
      if (AIdentProfil == 0) {
        Nombre = ChercherUtilisateur(true, AdminPotentiel, ABloc, ATaille, AId);
      } else {
        if (!Affectations || !NumeroProfil) return false;
        // Here the right is judged for this profile alone: the administrator of another profile is
        // not a candidate, even when his key would fit.
        Nombre = ChercherUtilisateur(
            true, [&](Cardinal ANumero, const TypeUtilisateur&) { return Affectations->EstAdministrateur(ANumero, NumeroProfil); },
            ABloc, ATaille, AId);
      }
      break;
    }
    case GP_ServiceWeb:
      if (AMode != ML_ModeAdministratif) return false;
      Nombre = ChercherUtilisateur(false, Tous, ABloc, ATaille, AId);
      break;
    default:
      return false;
  }
  return Nombre == 1;
}

// First step of a connection. Byte 0 is the login mode and the rest is the ciphered block, so the
// payload must hold at least one byte: a 33-byte payload is the mode plus a 32-byte block. Success
// stores the user's credentials in the record but ciphers nothing and grants nothing yet.
bool TQvServeur::TraiterIdentification(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos,
                                       const Byte* ADonnees, Cardinal ATaille) {
  TypeClientIP Client;
  const Cardinal Numero = Tcp()->ChercherClient(AInfos.IdentConnexion, Client);
  if (!Numero) {
    EnregistrerEvenement(EVENEMENT_IDENTIFICATION, AAdresse, u"", true, Texte(SRaisonConnexionPerdueIdentification));
    return true;
  }
  if (IdentiteEtablie(Client)) {
    // Refused, the connection left as it is.
    if (EstDirecte(Client))
      EnregistrerEvenement(EVENEMENT_IDENTIFICATION, Client.Adresse, Client.Host, true, Texte(SRaisonIdentification));
    Tcp()->EnvoyerReponseIdentification(AInfos.IdentConnexion, false);
    return true;
  }
  TypeIdentificationClient Id;
  bool Identifie = false;
  // Past the limit the block is not looked at: Identifie stays false and the peer gets an ordinary
  // refusal.
  if (Client.NbEchecsConnexionConsecutifs < CEchecsConnexionMax) {
    try {
      Identifie = IdentifierClient(Client.GenreClient, Client.IdentProfilServeur, static_cast<TypeModeDeLogin>(ADonnees[0]),
                                   ADonnees + 1, ATaille - 1, Id);
    } catch (const EExceptionChiffrement& E) {
      // A malformed block: an exchange error of the peer, counted; no answer.
      Tcp()->SignalerErreurEchange(Client.Adresse, Client.Host, Texte(SRaisonBlocIdentification, {E.Message()}));
      CompterEchec(Numero, Client);
      return true;
    }
  }
  // A failure leaves no credentials behind: the answer carries none and no authentication
  // can rest on an earlier identification.
  if (!Identifie) ViderIdentification(Id);
  // Done on failure as well as on success, so the emptied identification replaces the earlier one
  // in the record.
  AppliquerIdentification(Client, Id);
  Tcp()->ModifierClient(Numero, Client, false);
  // Only a connection that is not carried by a relay is reported to the black-lister.
  if (EstDirecte(Client)) EnregistrerEvenement(EVENEMENT_IDENTIFICATION, Client.Adresse, Client.Host, !Identifie,
                                               Texte(SRaisonIdentification));
  // Client already carries the emptied identification, so storing it again with the count keeps
  // both.
  if (!Identifie) CompterEchec(Numero, Client);
  // The answer gets only the connection number and the verdict; the record must have been stored
  // before this call.
  Tcp()->EnvoyerReponseIdentification(AInfos.IdentConnexion, Identifie);
  return true;
}

// Second step: the block is deciphered with the credentials that identification stored, then its
// content is compared with the record's challenge and mask. Success starts the ciphering of the
// connection but leaves its status alone; TraiterLogin grants that.
bool TQvServeur::TraiterAuthentification(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos,
                                         const Byte* ADonnees, Cardinal ATaille) {
  TypeClientIP Client;
  const Cardinal Numero = Tcp()->ChercherClient(AInfos.IdentConnexion, Client);
  if (!Numero) {
    TypeClientIP ParAdresse;
    // The connection number is no longer known, so the record is searched by address, only to
    // report the event with a host name. Nothing is answered.
    if (Tcp()->ClientsConnectes()->ChercherParAdresse(AAdresse, ParAdresse) && EstDirecte(ParAdresse))
      EnregistrerEvenement(EVENEMENT_AUTHENTIFICATION, AAdresse, ParAdresse.Host, true,
                           Texte(SRaisonAuthentificationInconnue));
    return true;
  }
  if (IdentiteEtablie(Client)) {
    // Refused, the connection keeping its identity and its session key.
    if (EstDirecte(Client))
      EnregistrerEvenement(EVENEMENT_AUTHENTIFICATION, Client.Adresse, Client.Host, true, Texte(SRaisonAuthentification));
    Tcp()->EnvoyerReponseAuthentification(AInfos.IdentConnexion, false, nullptr);
    return true;
  }
  size_t TailleClaire = 0;
  try {
    // Raises for a malformed block, which is counted as a failure and gets no answer.
    TailleClaire = TChiffreurClientServeur::TailleApresDechiffrement(ADonnees, ATaille);
  } catch (const EExceptionChiffrement& E) {
    Tcp()->SignalerErreurEchange(Client.Adresse, Client.Host, Texte(SRaisonBlocAuthentification, {E.Message()}));
    CompterEchec(Numero, Client);
    return true;
  }
  // This check also guarantees that the clear text fits the fixed buffer below. A well-formed
  // block of another size is not counted as a failure and gets no answer.
  if (TailleClaire != CTailleAuthentification) {
    if (EstDirecte(Client))
      EnregistrerEvenement(EVENEMENT_ECHANGE_DONNEES, Client.Adresse, Client.Host, true,
                           Texte(SRaisonTailleAuthentification));
    return true;
  }
  Byte Clair[CTailleAuthentification] = {};
  TChiffreurClientServeur Chiffreur(Client.Login, Client.MotDePasse, Client.LoginEtendu, Client.MotDePasseEtendu);
  // A wrong password shows up here as a failed deciphering. The buffer is zeroed so that no
  // partial output is compared, and the refusal takes the same path as wrong content.
  if (!Chiffreur.TryDechiffrer(ADonnees, ATaille, Clair, sizeof Clair)) std::memset(Clair, 0, sizeof Clair);
  // The identified test comes first: without it, a connection with empty credentials would be
  // judged on a key made from empty values.
  const bool Accepte = EstIdentifie(Client) && VerifierDonneesMasquees(Client.Challenge.data(), Client.Masque, Clair);
  if (!Accepte) {
    CompterEchec(Numero, Client);
    if (EstDirecte(Client))
      EnregistrerEvenement(EVENEMENT_AUTHENTIFICATION, Client.Adresse, Client.Host, true, Texte(SRaisonAuthentification));
    Tcp()->EnvoyerReponseAuthentification(AInfos.IdentConnexion, false, nullptr);
    return true;
  }
  // The success is reported only while the flag is up; lowering it and storing the record keeps
  // the connection from reporting it twice.
  if (EstDirecte(Client) && Client.PointsBlackListageConnexionARecuperer) {
    EnregistrerEvenement(EVENEMENT_AUTHENTIFICATION, Client.Adresse, Client.Host, false,
                         Texte(SRaisonAuthentificationReussie));
    Client.PointsBlackListageConnexionARecuperer = false;
    Tcp()->ModifierClient(Numero, Client, false);
  }
  // Bytes 32 to 47 of the clear block go into the answer, and the call returns the session key.
  const String Cle = Tcp()->EnvoyerReponseAuthentification(AInfos.IdentConnexion, true, Clair + 32);
  // The answer left clear; what follows is ciphered with the new key.
  if (Tcp()->ChercherClient(AInfos.IdentConnexion, Client)) {
    Client.InfosFluxDonnees.DefinirChiffre(Cle);
    Tcp()->ModifierClient(Numero, Client, false);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Login

bool TQvServeur::TraiterLogin(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, const Byte* ADonnees, Cardinal) {
  // Third step. Bytes 0 to 3 give the profile in little-endian order (05 00 00 00 is profile 5)
  // and byte 4 the requested status, so at least five bytes are needed. The lambda works out the
  // final status S and the result code C and returns early on refusal; the code after it runs in
  // all these cases, so a refusal is stored and answered like a grant.
  TypeClientIP Client;
  const Cardinal Numero = Tcp()->ChercherClient(AInfos.IdentConnexion, Client);
  if (!Numero) return true;
  const Cardinal P = LireCardinalLE(ADonnees);
  const Byte R = ADonnees[4];
  // An automatic request starts out as a request for modification. R keeps the original value,
  // which lets a consultation group lower the request further down instead of refusing it.
  TypeStatutConnection S = R == DemandeAutomatique ? DemandeModif : static_cast<TypeStatutConnection>(R);
  TypeResultatReponseLogin C = LoginOk;
  // The record as the steps leave it (status, base asked for), stored without notification.
  auto MettreAJour = [&] {
    Client.Statut = S;
    Client.GenreBaseDemandee = GBD_Nul;
    Client.StrBaseDemandee.clear();
    Tcp()->ModifierClient(Numero, Client, false);
  };
  [&] {
    // Refuses the byte values beyond the last request; the cast above has not checked them.
    if (R > DemandeAutomatique) {
      S = NonAutorise;
      C = ConnexionRefusee;
      return;
    }
    if (EstStatutLogue(S)) {
      // A status that only the server grants.
      S = NonAutorise;
      C = UtilisateurDejaLogue;
      return;
    }
    // A connection that logs in again loses its granted status before the new request is judged,
    // so it cannot keep the old one through the checks.
    if (EstStatutLogue(Client.Statut)) {
      Client.Statut = S;
      Tcp()->ModifierClient(Numero, Client, false);
    }
    // Only a connection that passed its authentication logs in.
    if (!EstIdentifie(Client) || !FluxChiffres(Client.InfosFluxDonnees)) {
      S = NonAutorise;
      C = ConnexionRefusee;
      return;
    }
    const String L = Client.Login.GetValeur();
    // A teacher or a staff member identified through his login record of the school base: only
    // the data module's checks grant him a status, whatever profile he names.
    const bool Etendu = Client.GenreClient == GP_Client && Client.GenreUtilisateur != 0;
    // Processes and clients of the extended modes carry the guest login, so of all the requests
    // only these two let them go on.
    if (L == CLoginInvite && S != DemandeModifRestreinte && S != DemandeInvite) {
      S = NonAutorise;
      C = MotDePasseIncorrect;
      if (EstDirecte(Client))
        EnregistrerEvenement(EVENEMENT_IDENTIFICATION, Client.Adresse, u"", true, Texte(SRaisonLoginInvite));
      return;
    }
    TypeUtilisateur Utilisateur;
    // For a process Login is the guest and its real user is in LoginEtendu, so a guest request
    // must look up the extended login. A client is looked up by Login in both cases.
    const Cardinal NumeroUtilisateur =
        UtilisateurDeLogin(S == DemandeInvite && Client.GenreClient != GP_Client ? Client.LoginEtendu : Client.Login,
                           Utilisateur);
    if (!NumeroUtilisateur) {
      // An unknown user is never granted anything.
      S = NonAutorise;
      C = LoginInconnu;
      return;
    }
    // Stays at consultation unless a group of the named profile says otherwise.
    TypeGenreAutorisation Autorisation = GA_Consult;
    if (S == DemandeInvite) {
      // The refused status matches none of the branches further down, so the refusal stands.
      if (EstGenreProcessus(Client.GenreClient) && !Utilisateur.AdminPotentiel) {
        S = NonAutorise;
        C = GroupeInconnu;
      }
    } else {
      // Without a profile there is no group to consult: a users-base user gets modification at
      // once, while an extended client keeps its request for the checks below.
      if (P == 0) {
        if (!Etendu) S = AutoriseModif;
      } else {
        TXiProfilServeur* Profils = GetTableProfilsServeur();
        TXiAffectationUtilisateur* Affectations = GetTableAffectationsUtilisateurs();
        const Cardinal NumeroProfil = Profils ? Profils->NumeroDeIdent(P) : 0;
        TypeGroupeUtilisateurs Groupe;
        // An unknown profile and a user without a group in it are refused alike; Groupe may be
        // read only in the other branch.
        if (!NumeroProfil || !Affectations || !Affectations->GroupeDeUtilisateur(NumeroUtilisateur, NumeroProfil, Groupe)) {
          S = NonAutorise;
          C = GroupeInconnu;
        } else {
          Autorisation = Groupe.Autorisations;
          // The group's rights adjust the request before it is granted. With a GA_Consult group,
          // an automatic request starts as DemandeModif, becomes DemandeConsult on the next line
          // and ends as AutoriseConsult; an explicit DemandeModif with the same group is refused
          // with MotDePasseIncorrect. A GA_ModifRestreinte group turns any request into the
          // restricted one.
          if (Autorisation == GA_ModifRestreinte) S = DemandeModifRestreinte;
          if (Autorisation == GA_Consult && R == DemandeAutomatique) S = DemandeConsult;
          if (S == DemandeModif) {
            if (Autorisation == GA_Consult) {
              S = NonAutorise;
              C = MotDePasseIncorrect;
            }
            if (Client.GenreClient == GP_ServiceWeb) S = AutoriseModif;
            if (S == DemandeModif) S = AutoriseModif;
          }
        }
      }
      MettreAJour();
    }
    if (S == DemandeModifRestreinte) {
      TypeResultatReponseLogin Code = LoginOk;
      // Restricted modification needs the guest user and the agreement of the data module; without
      // a handler it is refused.
      if (Utilisateur.GenreUtilisateur == GU_Invite && SurVerifierAccesRestreint &&
          SurVerifierAccesRestreint(Client.IdentEtendu, Client.LoginEtendu, Code)) {
        S = AutoriseModifRestreinte;
      } else {
        S = NonAutorise;
        C = ConnexionRefusee;
      }
      MettreAJour();
    } else if (S == DemandeConsult) {
      if (Autorisation == GA_ModifRestreinte) {
        S = NonAutorise;
        C = ConsultationRefuseeGroupeModifRestreinte;
      } else {
        S = AutoriseConsult;
      }
      MettreAJour();
    } else if (S == DemandeInvite && (L != CLoginInvite || Etendu)) {
      // A guest login: the data module decides for each kind of peer; without its answer the
      // login is refused.
      TypeResultatReponseLogin Code = ConnexionRefusee;
      bool Accorde = false;
      switch (Client.GenreClient) {
        case GP_Serveur:
          Accorde = SurVerifierAccesServeur && SurVerifierAccesServeur(0, Code);
          break;
        case GP_Client:
          Accorde = SurVerifierAccesEtendu && SurVerifierAccesEtendu(Client.IdentEtendu, Client.LoginEtendu, Code);
          break;
        case GP_ServeurHttp:
        case GP_ServiceWeb:
          Accorde = SurVerifierAccesServeurHttp && SurVerifierAccesServeurHttp(0, Code);
          break;
        case GP_Relais:
          Accorde = SurVerifierAccesRelais && SurVerifierAccesRelais(0, Code);
          break;
        default:
          break;
      }
      if (Accorde) {
        S = AutoriseModif;
        MettreAJour();
      } else {
        S = NonAutorise;
        // A handler may refuse without setting a reason. LoginOk must not go out with a refused
        // status, so it is replaced.
        C = Code == LoginOk ? ConnexionRefusee : Code;
      }
    }
  }();
  // The status is set first because IdentiteDeLogin reads it from the record; after a refusal the
  // connected identity thus becomes nobody.
  Client.Statut = S;
  Client.IdentiteConnectee = IdentiteDeLogin(Client);
  if (!EstStatutLogue(S))
    Client.Login = LoginVide();
  else if (Client.GenreClient == GP_Relais || Client.GenreClient == GP_Client)
    // A client program works on the published base: until it says which base it downloaded,
    // it gets that base's notifications, as a relay does.
    Client.GenreBaseDemandee = GBD_BasePubliee;
  // This store notifies, unlike the intermediate ones, so a login causes one notification, with
  // its final state. It comes before the answer.
  Tcp()->ModifierClient(Numero, Client, true);
  // The low byte is the status and the high byte the result code: status 3 with result 2 gives 3 |
  // 512 = 515.
  Tcp()->EnvoyerReponseLogin(AInfos.IdentConnexion, static_cast<Word>(S | (C << 8)));
  return true;
}

// Undoes the three steps: credentials, status, connected identity, exclusive mode and requested
// base are all dropped. The count of failures is left as it is, so cancelling does not give new
// attempts. No answer is sent.
bool TQvServeur::TraiterAnnulerLogin(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, const Byte*, Cardinal) {
  TypeClientIP Client;
  const Cardinal Numero = Tcp()->ChercherClient(AInfos.IdentConnexion, Client);
  if (!Numero) return true;
  Client.Login = LoginVide();
  Client.MotDePasse = MotDePasseVide();
  Client.LoginEtendu = LoginVide();
  Client.MotDePasseEtendu = MotDePasseVide();
  Client.Statut = NonAutorise;
  Client.IdentiteConnectee = {};
  Client.EnService = false;
  Client.ModeExclusif = false;
  Client.ModeExclusifVerrouille = false;
  Client.GenreBaseDemandee = GBD_Nul;
  Client.StrBaseDemandee.clear();
  // With the flow clear again and the status not logged in, IdentiteEtablie becomes false, and the
  // connection may identify anew.
  Client.InfosFluxDonnees.InitialiserClair();
  Tcp()->ModifierClient(Numero, Client, false);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Requests

bool TQvServeur::AutoriserRequete(Integer AIdentConnexion, const String& ANomClasse, Integer AGenreInterlocuteur,
                                  Cardinal AAutorisationsSpeciales) {
  // Client points into the transport's table; it is used only for the test below, before a handler
  // that could change the table runs.
  const TypeClientIP* Client = Tcp()->ClientConnecte(AIdentConnexion);
  if (!Client) return false;
  if (!EstOrdreAvantLogin(ANomClasse) && (!EstStatutLogue(Client->Statut) || !FluxChiffres(Client->InfosFluxDonnees)))
    return false;
  // When the handler is set, its verdict is final and the exclusive-mode rule below does not
  // apply.
  if (SurTraitementOrdreReseauAutorise)
    return SurTraitementOrdreReseauAutorise(AIdentConnexion, ANomClasse, static_cast<Integer>(AAutorisationsSpeciales),
                                            AGenreInterlocuteur);
  const TClasse* Classe = ClasseOrdre(ANomClasse);
  const bool Requete = Classe && Classe->HeriteDe(TRequeteReseau::Classe());
  // Without a handler, requests are held back during the exclusive mode while other orders pass.
  // An unknown class counts as no request and passes here; ReceptionRequeteTcp then answers it
  // with an exception.
  return !Requete || !ModeExclusif();
}

// Runs the order, or answers with an exception order when its class or its interlocutor is
// unknown, so that the sender learns of the failure.
void TQvServeur::ReceptionRequeteTcp(const TypeInfosEchange& AInfos, const TypeEnteteRequeteOrdreReseau& AEntete,
                                     const Byte* AOrdre, size_t ATaille) {
  QV_DCHECK(Application().SurThreadBoucle());
  // Only an exchange addressed to this server alone is handled on TCP; the others are dropped
  // without an answer.
  if (AInfos.Genre != GE_Unique) return;
  if (ClasseOrdre(AEntete.NomClasse.EnChaine()) && ReceptionOrdreServeurTcp(AInfos, AEntete, AOrdre, ATaille)) return;
  const TRef<IInterlocuteur> Interlocuteur = CreerInterlocuteurClientUnique(
      AEntete.GenreInterlocuteur, TRef<ICommuniquantReseau>(this), CTransportTCP, AInfos.IdentConnexion);
  // Objet owns the order built here; RepondreOrdre is only given a pointer to it.
  const TObjetPossede Objet(Construire<TOrdreDeclencherException>(Exception(Texte(SOrdreNonRetransmis)), Interlocuteur));
  RepondreOrdre(CTransportTCP, dynamic_cast<TOrdreReseau*>(Objet.get()), AInfos.IdentConnexion);
}

// Unlike on TCP, broadcasts are accepted, and the order runs without a connected identity being
// installed. The interlocutor is checked here because no intermediate method does it.
void TQvServeur::ReceptionRequeteUdp(const TypeInfosEchange& AInfos, const TypeEnteteRequeteOrdreReseau& AEntete,
                                     const Byte* AOrdre, size_t ATaille) {
  QV_DCHECK(Application().SurThreadBoucle());
  if (AInfos.Genre != GE_Unique && AInfos.Genre != GE_Diffusion) return;
  const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs();
  if (ClasseOrdre(AEntete.NomClasse.EnChaine()) && Gestionnaire &&
      Gestionnaire->GetInterlocuteur(AEntete.GenreInterlocuteur)) {
    ReceptionOrdreUdp(AInfos, AEntete, AOrdre, ATaille);
    return;
  }
  const TRef<IInterlocuteur> Interlocuteur = CreerInterlocuteurClientUnique(
      AEntete.GenreInterlocuteur, TRef<ICommuniquantReseau>(this), CTransportUDP, AInfos.IdentConnexion);
  const TObjetPossede Objet(Construire<TOrdreDeclencherException>(Exception(Texte(SOrdreNonRetransmis)), Interlocuteur));
  RepondreOrdre(CTransportUDP, dynamic_cast<TOrdreReseau*>(Objet.get()), AInfos.IdentConnexion);
}

// False means that nothing can receive the order, and the caller then answers with an exception.
// True means it was dealt with, which includes a connection that has gone, for which nothing is
// run.
bool TQvServeur::ReceptionOrdreServeurTcp(const TypeInfosEchange& AInfos, const TypeEnteteRequeteOrdreReseau& AEntete,
                                          const Byte* AOrdre, size_t ATaille) {
  const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs();
  if (!Gestionnaire || !Gestionnaire->GetInterlocuteur(AEntete.GenreInterlocuteur)) return false;
  // The connection's record, read in place before the order runs (which may change the table).
  const TypeClientIP* Client = Tcp()->ClientConnecte(AInfos.IdentConnexion);
  if (!Client) return true;
  const TypeIdentiteConnectee Sauvee = LireIdentiteConnectee ? LireIdentiteConnectee() : TypeIdentiteConnectee{};
  // Puts the previous identity back on every way out, exceptions included, so the next order does
  // not run under this connection's identity. Sauvee is declared before the guard and therefore
  // outlives it.
  const TAuFinal Restaurer([this, &Sauvee] {
    if (DefinirIdentiteConnectee) DefinirIdentiteConnectee(Sauvee);
  });
  // The identity the connection holds since its login, which never changes afterwards: a
  // teacher or staff identity acts as the guest, a process as the user it identified as.
  if (DefinirIdentiteConnectee)
    DefinirIdentiteConnectee({Client->Statut, Client->GenreUtilisateur, Client->IdentEtendu, Client->IdentUtilisateur});
  try {
    TQvClientServeur::ReceptionOrdreTcp(AInfos, AEntete, AOrdre, ATaille);
  } catch (const std::exception& E) {
    // Caught here, while the guard is still alive: the failure is handled under the identity of
    // the connection that caused it.
    GererExceptionOrdreTcp(E, u"TQvServeur.ReceptionOrdreTcp");
  }
  return true;
}

// An ordinary failure is journalled and the server goes on. One that EstArretServeurNecessaire
// picks out deactivates the server, and an anomaly event is added after that.
void TQvServeur::GererExceptionOrdreTcp(const std::exception& AException, const String& AOrigine) {
  if (!EstArretServeurNecessaire(AException)) {
    JournaliserExceptionIgnoree(AOrigine);
    return;
  }
  Desactiver(MDA_ArretFonctionServeur, true, true, true);
  AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), u"GestionExceptionArretServeur",
                           u"DeserialiserEtGererOrdreReseauTcp", 1);
}

namespace {

// The one-word path of a request event, made once.
void NotifierEvenementRequete(TPublisherServeur* APublisher, TypeEvenementServeur AEvenement) {
  // Function-local statics: both paths are built on the first call and reused for each later
  // request.
  static const String Avant = TPublisherServeur::EvenementServeur(ES_OnAvantExecutionRequete);
  static const String Apres = TPublisherServeur::EvenementServeur(ES_OnApresExecutionRequete);
  if (!APublisher) return;
  // Any event other than ES_OnAvantExecutionRequete gets the path of the after event, so this
  // helper serves these two only.
  const StringView Mots[] = {AEvenement == ES_OnAvantExecutionRequete ? Avant : Apres};
  APublisher->NotifierMots(Mots);
}

}  // namespace

// Orders that are not requests are passed over, in the same way as in ApresTraitementOrdre, so the
// two methods stay paired. Subscribers are told last, once the request has been opened.
void TQvServeur::AvantTraitementOrdre(TOrdreReseau* AOrdre) {
  if (!dynamic_cast<TRequeteReseau*>(AOrdre)) return;
  DebutRequete();
  AvantRequete();
  NotifierEvenementRequete(FPublisherServeur.get(), ES_OnAvantExecutionRequete);
}

// Mirrors AvantTraitementOrdre: subscribers are told before FinRequete closes the request.
void TQvServeur::ApresTraitementOrdre(TOrdreReseau* AOrdre) {
  if (!dynamic_cast<TRequeteReseau*>(AOrdre)) return;
  NotifierEvenementRequete(FPublisherServeur.get(), ES_OnApresExecutionRequete);
  FinRequete();
  ApresRequete();
}

// ---------------------------------------------------------------------------------------------
// Users base

void TQvServeur::ExecuterAsynchrone(TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales) {
  // Takes ownership of the order: callers hand over a freshly built one and must not use it
  // afterwards.
  const TObjetPossede Objet(AOrdre);
  // Executer needs somewhere to put a result; nobody waits for it here.
  TRef<IResultat> Resultat;
  AOrdre->Executer(&TComportementAsynchrone::Instance(), AAutorisationsSpeciales, Resultat);
}

namespace {

// The users base of the server's own, while TCP is active; nil otherwise.
TBaseXiUtilisateurs* BaseUtilisateursServeur(bool ATcpActif) {
  if (!ATcpActif) return nullptr;
  const TRef<IGestionBaseUtilisateurs> Gestion = GetGestionBaseUtilisateurs();
  TBaseXiUtilisateurs* Base = Gestion ? Gestion->GetBaseXi() : nullptr;
  return Base && Base->CoteServeur() ? Base : nullptr;
}

TRef<IInterlocuteur> InterlocuteurBaseUtilisateurs() {
  const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs();
  return Gestionnaire ? Gestionnaire->GetInterlocuteur(CTypeClientBaseUtilisateurs) : TRef<IInterlocuteur>();
}

// The order that carries a change of one record of the server's own users base to its
// clients (the record read for a creation or a modification, empty for a deletion); nil when
// there is nothing to send: TCP inactive, no users base of the server's own, no interlocutor
// of the users-base clients, or an unknown kind of change.
template <class TOrdre, class TEnregistrement, class TTable>
TOrdreReseau* OrdreChangement(bool ATcpActif, TTable* (TBaseXiUtilisateurs::*ALireTable)() const noexcept,
                              Integer AGenre, Cardinal AIdent) {
  // The member pointer names the table to read, so the three template arguments must belong
  // together: the table's LireSiExiste has to accept the record type that the order carries.
  TBaseXiUtilisateurs* Base = BaseUtilisateursServeur(ATcpActif);
  TTable* Table = Base ? (Base->*ALireTable)() : nullptr;
  const TRef<IInterlocuteur> Interlocuteur = Table ? InterlocuteurBaseUtilisateurs() : TRef<IInterlocuteur>();
  // Each step above yields nothing when the one before it did, so the test on Interlocuteur also
  // covers a missing base or table. The range check makes the cast to TypeGenreModif below valid.
  if (!Interlocuteur || AGenre < GM_Creation || AGenre > GM_Suppression) return nullptr;
  TEnregistrement Enregistrement{};
  if (AGenre != GM_Suppression) Table->LireSiExiste(Table->NumeroDeIdent(AIdent), Enregistrement);
  return Construire<TOrdre>(Interlocuteur, Enregistrement, AIdent, static_cast<TypeGenreModif>(AGenre));
}

}  // namespace

// The clients are sent the change first, then the inherited handling runs, whether or not there
// was something to send. The three methods that follow work the same way on their own tables.
void TQvServeur::ProfilServeurModifie(Integer AGenre, Cardinal AIdent, void* ATable) {
  if (TOrdreReseau* Ordre = OrdreChangement<TOrdreModificationProfilServeur, TypeProfilServeur>(
          EstActifTcp(), &TBaseXiUtilisateurs::TableProfilsServeur, AGenre, AIdent))
    ExecuterAsynchrone(Ordre, CAutorisationsClientsLogues);
  TQvClientServeur::ProfilServeurModifie(AGenre, AIdent, ATable);
}

void TQvServeur::UtilisateurModifie(Integer AGenre, Cardinal AIdent, void* ATable) {
  if (TOrdreReseau* Ordre = OrdreChangement<TOrdreModificationUtilisateur, TypeUtilisateur>(
          EstActifTcp(), &TBaseXiUtilisateurs::TableUtilisateurs, AGenre, AIdent))
    ExecuterAsynchrone(Ordre, CAutorisationsClientsLogues);
  TQvClientServeur::UtilisateurModifie(AGenre, AIdent, ATable);
}

void TQvServeur::GroupeUtilisateursModifie(Integer AGenre, Cardinal AIdent, void* ATable) {
  if (TOrdreReseau* Ordre = OrdreChangement<TOrdreModificationGroupeUtilisateurs, TypeGroupeUtilisateurs>(
          EstActifTcp(), &TBaseXiUtilisateurs::TableGroupesUtilisateurs, AGenre, AIdent))
    ExecuterAsynchrone(Ordre, CAutorisationsClientsLogues);
  TQvClientServeur::GroupeUtilisateursModifie(AGenre, AIdent, ATable);
}

void TQvServeur::AffectationUtilisateurModifiee(Integer AGenre, Cardinal AIdent, void* ATable) {
  if (TOrdreReseau* Ordre = OrdreChangement<TOrdreModificationAffectationUtilisateur, TypeAffectationUtilisateur>(
          EstActifTcp(), &TBaseXiUtilisateurs::TableAffectationsUtilisateurs, AGenre, AIdent))
    ExecuterAsynchrone(Ordre, CAutorisationsClientsLogues);
  TQvClientServeur::AffectationUtilisateurModifiee(AGenre, AIdent, ATable);
}

// ---------------------------------------------------------------------------------------------
// Messages

void TQvServeur::EnvoyerMessage(Integer AIdentConnexion, TypeGenreMessageCS AGenre, Cardinal AParametre,
                                const String& ATexte) {
  TypeMessageStr Message;
  Message.Genre = AGenre;
  Message.Destinataire = AIdentConnexion;
  Message.Heure = Now();
  // A text longer than the short string's capacity loses its end; substr leaves a shorter one
  // whole.
  Message.Msg = StringView(ATexte).substr(0, TypeChaineCourte255Ansi::Capacite);
  Message.PrmCard1 = AParametre;
  TQvClientServeur::EnvoyerMessage(TCommunicationTcp::AdresseConnexion(AIdentConnexion), Message);
}

// Leaves out every connection that bears the sender's login, so a user connected twice gets his
// own message on neither.
void TQvServeur::DiffuserMessage(const TypeLoginCrypte& AEmetteur, const String& ATexte) {
  TypeMessageStr Message;
  Message.UtilisateurEmet = AEmetteur;
  Message.Heure = Now();
  Message.Msg = StringView(ATexte).substr(0, TypeChaineCourte255Ansi::Capacite);
  const String Emetteur = AEmetteur.GetValeur();
  // The loop walks over record numbers and reads each record afresh, so one that is gone by then
  // is skipped.
  for (Cardinal Numero : Tcp()->ClientsConnectes()->ListeNumeros()) {
    TypeClientIP Client;
    if (Tcp()->ClientsConnectes()->LireSiExiste(Numero, Client) && Client.Login.GetValeur() != Emetteur)
      TQvClientServeur::EnvoyerMessage(TCommunicationTcp::AdresseConnexion(Client.IdentConnexion), Message);
  }
}

// The exact size is required because LireOctets is given no length and would otherwise read past a
// short payload. Unsuitable messages are dropped without an answer.
bool TQvServeur::TraiterMessage(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, Cardinal, const Byte* ADonnees,
                                Cardinal ATaille) {
  TypeClientIP Emetteur;
  // Only a logged-in peer speaks to the others.
  if (ATaille != TypeMessageStr::TailleOctets || !Tcp()->ChercherClient(AInfos.IdentConnexion, Emetteur) ||
      !EstStatutLogue(Emetteur.Statut))
    return true;
  TypeMessageStr Message;
  Message.LireOctets(ADonnees);
  // A message that names a connection number is not relayed.
  if (Message.Destinataire != 0) return true;
  const String Destinataire = Message.UtilisateurDest.GetValeur();
  for (Cardinal Numero : Tcp()->ClientsConnectes()->ListeNumeros()) {
    TypeClientIP Client;
    if (Tcp()->ClientsConnectes()->LireSiExiste(Numero, Client) && Client.Login.GetValeur() != Destinataire &&
        Client.IdentConnexionParent != AInfos.IdentConnexion)
      TQvClientServeur::EnvoyerMessage(TCommunicationTcp::AdresseConnexion(Client.IdentConnexion), Message);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Exclusive mode, connections, bases

bool TQvServeur::TraiterDemandeModeExclusifOrdre(const TypeAdresseSocket&, const TypeInfosEchange& AInfos,
                                                 const Byte* ADonnees, Cardinal) {
  // A connection that is not logged in gets no answer. The payload must hold at least one byte,
  // which is the requested action.
  TypeClientIP Client;
  if (!Tcp()->ChercherClient(AInfos.IdentConnexion, Client) || !EstStatutLogue(Client.Statut)) return true;
  return TraiterDemandeModeExclusif(AInfos.IdentConnexion, ADonnees[0]);
}

bool TQvServeur::TraiterSortieModeExclusifOrdre(const TypeAdresseSocket&, const TypeInfosEchange& AInfos,
                                                const Byte* ADonnees, Cardinal) {
  TypeClientIP Client;
  if (!Tcp()->ChercherClient(AInfos.IdentConnexion, Client) || !EstStatutLogue(Client.Statut)) return true;
  return TraiterSortieModeExclusif(AInfos.IdentConnexion, ADonnees);
}

void TQvServeur::IdentConnexionDonnee(Integer AReference, Integer AIdentConnexion) {
  // The peer receives its own reference along with the number it was given, and is sent them
  // before the inherited handling runs.
  Tcp()->EnvoyerIdentConnexion(AIdentConnexion, static_cast<Cardinal>(AReference), static_cast<Cardinal>(AIdentConnexion));
  TQvClientServeur::IdentConnexionDonnee(AReference, AIdentConnexion);
}

void TQvServeur::ClientsConnectesModifies(Cardinal AIdentProfil, TypeGenreChangementClientsConnectes AChangement,
                                          Integer AIdentConnexion) {
  if (SurChangementClientsConnectes) SurChangementClientsConnectes(AIdentProfil, AChangement, AIdentConnexion);
}

void TQvServeur::ClientHostRecu(Integer AIdentConnexion, const TypeEnvoiHostClient& AHost) {
  if (SurReceptionHostClient) SurReceptionHostClient(AIdentConnexion, AHost);
}

// Records which base the connection works on. When a relay carries the connection and the base is
// the published one or none, the relay is sent an order that names the carried connection by its
// number.
void TQvServeur::SignalerChargementBase(Integer AIdentConnexion, TypeGenreBaseDemandee AGenre, const String& ABase) {
  Tcp()->ModifierBaseDemandee(AIdentConnexion, AGenre, ABase);
  TypeClientIP Client;
  if ((AGenre != GBD_Nul && AGenre != GBD_BasePubliee) || !Tcp()->ChercherClient(AIdentConnexion, Client) ||
      EstDirecte(Client))
    return;
  // The relay that carries the connection is told.
  const TRef<IInterlocuteur> Relais = CreerInterlocuteurClientUnique(CTypeClientRelais, TRef<ICommuniquantReseau>(this),
                                                                     CTransportTCP, Client.IdentConnexionParent);
  ExecuterAsynchrone(Construire<TCommandeModificationChargementBase>(Relais, static_cast<Cardinal>(AIdentConnexion),
                                                                     String(), AGenre),
                     0);
}

// ---------------------------------------------------------------------------------------------
// Data server

TQvServeurDonnees::TQvServeurDonnees() {
  // The base constructor has already created and wired the transport, so the assignments below add
  // to that wiring or replace it.
  TCommunicationTcpServeur& T = *Tcp();
  // A new connection works under the server's profile.
  T.SurConnexionClient = [this](TCommunicationTcp*, Integer AIdent, Integer) {
    // The profile is set before the handler is called, so the handler finds it in the record.
    SetIdentProfilServeurClient(AIdent, TQvClientServeur::GetIdentProfilServeur());
    if (SurConnexionServeur) SurConnexionServeur(AIdent);
  };
  // A peer that says goodbye is closed; one carried by a relay goes with those it carries.
  T.OnDeconnexionApplicatif = [this](TCommunicationTcp*, Integer AIdent, TypeModeDeconnexionApplicatif AMode,
                                     TDateTime ADate) {
    TypeClientIP Client;
    // RetirerConnexionPortee is tried first: a connection carried by a relay has only to be taken
    // out, and the transport connection is closed only when that did not apply.
    if (Tcp()->ChercherClient(AIdent, Client) && !Tcp()->RetirerConnexionPortee(AIdent))
      Tcp()->DeconnecterConnexion(AIdent, MDA_Aucun);
    if (DeconnexionApplicatif) DeconnexionApplicatif(AIdent, AMode, ADate);
  };
  // After one connection's exclusive mode changed, the server's follows.
  const auto Relais = T.SurChangementModeExclusif;
  // The handler already in place was saved in Relais and is called first, since this assignment
  // would otherwise lose it.
  T.SurChangementModeExclusif = [this, Relais](TCommunicationTcp* ATransport, bool AValeur, TypeGenreProcess AGenre,
                                               Integer AIdent, bool AValider, TypeActionExclusive AAction,
                                               Integer ADemandeur) {
    if (Relais) Relais(ATransport, AValeur, AGenre, AIdent, AValider, AAction, ADemandeur);
    // Only a client's change triggers the recomputation.
    if (AGenre == GP_Client) Tcp()->RecalculerModeExclusif(true, false);
  };
}

// Lets go of the base first; the transports are stopped afterwards, in the base class destructor.
TQvServeurDonnees::~TQvServeurDonnees() { FBase.Vider(); }

// Grants the mode to one connection at a time: it is refused while the mode is held or locked, and
// for an action byte above AE_ChangementConnexion. The answer is sent in both cases.
bool TQvServeurDonnees::TraiterDemandeModeExclusif(Integer AIdentConnexion, Byte AAction) {
  TCommunicationTcpServeur& T = *Tcp();
  // An action that the protocol does not know is not granted.
  const bool Accorde = !T.GetModeExclusif() && !T.ModeExclusifVerrouille() && AAction <= AE_ChangementConnexion;
  T.ValidationModeExclusif = false;
  if (Accorde) {
    // The action byte can be cast here because Accorde has already bounded it. The two assignments
    // that follow must stay after this call, or the change it sets off would overwrite them.
    T.ChangerModeExclusifClient(true, AIdentConnexion, false, static_cast<TypeActionExclusive>(AAction), AIdentConnexion);
    // The server-wide change that followed named nobody: the holder is this requester.
    T.ActionModeExclusif = AAction;
    T.IdentDemandeurModeExclusif = AIdentConnexion;
  }
  T.EnvoyerReponseModeExclusif(AIdentConnexion, Accorde);
  return true;
}

bool TQvServeurDonnees::TraiterSortieModeExclusif(Integer AIdentConnexion, const Byte* ADonnees) {
  TCommunicationTcpServeur& T = *Tcp();
  if (ADonnees[0] != 0) T.ValidationModeExclusif = true;
  TypeClientIP Avant;
  // Noted before the change, because afterwards a connection that never held the mode looks the
  // same as one that has just left it.
  const bool Detenteur = T.ChercherClient(AIdentConnexion, Avant) && Avant.ModeExclusif;
  T.ChangerModeExclusifClient(false, AIdentConnexion);
  TypeClientIP Apres;
  // Leaving counts only when the connection held the mode before and no longer does. A connection
  // that did not hold it gives false: no lock is touched, and the answer says so.
  const bool Sorti = Detenteur && T.ChercherClient(AIdentConnexion, Apres) && !Apres.ModeExclusif;
  if (Sorti) {
    if (T.ValidationModeExclusif) {
      T.ChangerVerrouClients(true, 0);
      T.ChangerVerrouClients(false, AIdentConnexion);
    } else {
      T.ChangerVerrouClients(true, AIdentConnexion);
    }
    // The server-wide lock follows the connections'.
    T.RecalculerModeExclusif(false, true);
  }
  T.EnvoyerReponseQuitterModeExclusif(AIdentConnexion, Sorti);
  return true;
}

// The base's network processing opens inside the inherited request and FinRequete closes it in
// reverse order; without a base only the inherited part runs.
void TQvServeurDonnees::DebutRequete() {
  TQvServeur::DebutRequete();
  if (FBase) FBase->CommencerTraitementReseau();
}

// Closes the base's processing before the inherited request ends, the reverse of DebutRequete.
void TQvServeurDonnees::FinRequete() {
  if (FBase) FBase->TerminerTraitementReseau();
  TQvServeur::FinRequete();
}

void TQvServeurDonnees::ClientsConnectesModifies(Cardinal AIdentProfil, TypeGenreChangementClientsConnectes AChangement,
                                                 Integer AIdentConnexion) {
  // The exclusive mode is recomputed before subscribers hear of the change, so they see the state
  // that matches the new set of clients.
  Tcp()->RecalculerModeExclusif(true, true);
  TQvServeur::ClientsConnectesModifies(AIdentProfil, AChangement, AIdentConnexion);
}

}  // namespace qv
