/*
 * Carries the orders over TCP, on the thread of the event loop. Each socket, accepted or opened
 * towards a listed machine, has a connection object in FConnexions and a record in the table of
 * clients, joined by one identifier; a client carried by a relay has a record only. Bytes read
 * open or join a pass, enter the reception buffer and are decoded by the base class, which calls
 * the handlers here. Frames sent go through EmettreTrame and Ecrire, which holds them on their
 * connection until the pass ends, when EnvoyerPasse writes them. A connection's record goes once
 * its read completes with an error.
 */
#include "net/CommunicationTcp.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Asio.h"
#include "core/base/AuFinal.h"
#include "core/base/PasseTraitement.h"
#include "core/base/Verification.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/Codage.h"
#include "core/systeme/CryptographieMS.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/config/JournalEvenements.h"
#include "core/base/OctetsLE.h"
#include "core/ordres/OrdreDeclencherException.h"
#include "core/systeme/QVPath.h"
#include "core/ordres/TransportOrdresReseau.h"
#include "net/ChiffreurClientServeur.h"
#include "net/CommunicationUdp.h"
#include "net/ExceptionsReseau.h"
#include "net/VCLRegis.h"

namespace qv {

using asio::ip::tcp;

// ---------------------------------------------------------------------------------------------
// Helpers

void TypeEtatTraitementLong::EcrireOctets(Byte* D) const {
  // Callers give an uninitialised array, so the whole record is zeroed first: a byte that neither
  // field covers leaves as zero rather than as what the stack held.
  std::memset(D, 0, TailleOctets);
  D[0] = Active ? 1 : 0;
  InfosDemandeur.EcrireOctets(D + 1);
}

// A non-zero first byte of whatever value reads as active. ASource must hold TailleOctets bytes;
// the order table guarantees it for CM_ENVOYER_TRAITEMENT_LONG, whose two size bounds are both
// that value.
void TypeEtatTraitementLong::LireOctets(const Byte* S) {
  Active = S[0] != 0;
  InfosDemandeur.LireOctets(S + 1);
}

void MasquerDonnees(const Byte* ADonnees, const TypeMasqueCryptage& AMasque, Byte* AResultat) {
  GenererOctetsAleatoires(AResultat, 32);
  for (size_t I = 0; I < AMasque.size(); ++I) AResultat[AMasque[I] & 31] = ADonnees[I];
}

// Looks only at the positions the mask names, computed as MasquerDonnees does, and ignores the
// random filler. Two maskings of the same data under the same mask therefore differ in their bytes
// and both pass.
bool VerifierDonneesMasquees(const Byte* ADonnees, const TypeMasqueCryptage& AMasque, const Byte* AMasquees) {
  for (size_t I = 0; I < AMasque.size(); ++I)
    if (AMasquees[AMasque[I] & 31] != ADonnees[I]) return false;
  return true;
}

bool LireEnteteRequete(const Byte* AOrdre, size_t ATaille, String& ANomClasse, bool& ASynchrone) {
  // Read where the bytes lie, as the order's binary formatter wrote them: the class name (its
  // UTF-8 byte count, an Integer, none when not positive, then the bytes), then the synchronous
  // flag (one byte).
  if (ATaille < 4) return false;
  // A negative count is turned into 0 before the conversion to size_t, where it would otherwise
  // become a huge length. Such an order reads as one with an empty class name, its flag being at
  // byte 4.
  const Integer Declaree = LireIntegerLE(AOrdre);
  const size_t TailleNom = Declaree > 0 ? static_cast<size_t>(Declaree) : 0;
  // The subtraction cannot wrap, since fewer than 4 bytes were refused above. With a name of 10
  // bytes, 14 bytes in all are refused (10 >= 10) and 15 are accepted, the flag then being the
  // last byte, at index 14.
  if (TailleNom >= ATaille - 4) return false;  // the name and the flag's byte must follow
  // A name the decoder throws on makes the header unreadable instead of ending the reception.
  // ASynchrone is written on success only, so the caller's initial value stands after a false.
  try {
    ANomClasse = TailleNom ? TEncoding::UTF8().DepuisOctets(reinterpret_cast<const char*>(AOrdre + 4), TailleNom)
                           : String();
  } catch (const std::exception&) {
    return false;
  }
  ASynchrone = AOrdre[4 + TailleNom] != 0;
  return true;
}

namespace {

String TexteBooleen(bool AValeur) { return AValeur ? Texte(SVrai) : Texte(SFaux); }

TypeAdresseSocket AdresseDe(const tcp::endpoint& APoint) {
  const auto Adresse = APoint.address();
  return AdresseSocketIPv4(Adresse.is_v4() ? Adresse.to_v4().to_uint() : 0, APoint.port());
}

// The four bytes of an IPv4 socket address, for the traces.
std::array<Integer, 4> Octets4(const TypeAdresseSocket& AAdresse) {
  const Cardinal A = ntohl(AAdresse.sin_addr.s_addr);
  return {Integer(A >> 24), Integer((A >> 16) & 255), Integer((A >> 8) & 255), Integer(A & 255)};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sockets

// One socket of the component: its reads, its send buffer and its inactivity timer. Completions
// hold the object alive; once the component lets go of it (FServeur nil) they do nothing.
class TConnexionTcp : public std::enable_shared_from_this<TConnexionTcp> {
 public:
  // The handle is read from FSocket and not from the parameter, which has been moved from by then;
  // this relies on FSocket being declared before FHandle. The socket is made non-blocking because
  // Vider and EnvoyerPasse write through the raw handle on the loop's thread, where a write that
  // waited for one peer would hold up all the others. A failure to set either option is ignored.
  TConnexionTcp(TCommunicationTcpServeur* AServeur, tcp::socket ASocket)
      : FServeur(AServeur), FSocket(std::move(ASocket)), FHandle(static_cast<int>(FSocket.native_handle())) {
    asio::error_code Erreur;
    FSocket.non_blocking(true, Erreur);
    FSocket.set_option(tcp::no_delay(true), Erreur);
  }

  // One read is under way at a time, and the next is asked only once the bytes of this one are
  // processed, because both use FTampon. FServeur is looked at again after each call into the
  // component: a handler may have stopped it or dropped this connection meanwhile.
  void Lire() {
    FSocket.async_read_some(asio::buffer(FTampon), [Soi = shared_from_this()](const asio::error_code& E, size_t N) {
      TCommunicationTcpServeur* Serveur = Soi->FServeur;
      if (!Serveur) return;
      if (E) {
        // The end of the stream, a reset by the peer and the two errors that follow a close made
        // on this side are ordinary ends and are not reported. Reported or not, every error then
        // leads to SocketFerme, which removes the connection and its record.
        if (E != asio::error::eof && E != asio::error::operation_aborted && E != asio::error::connection_reset &&
            E != asio::error::bad_descriptor)
          Serveur->ErreurSocket(Soi.get(), eeReceive, E.value());
        if (Soi->FServeur) Serveur->SocketFerme(*Soi);
        return;
      }
      try {
        Serveur->OuvrirPasse(Soi.get());
        Serveur->Recevoir(*Soi, Soi->FTampon.data(), N);
      } catch (...) {
        // A stop asked by an order goes on to the event loop; the connection keeps reading.
        if (Soi->FServeur) Soi->Lire();
        throw;
      }
      // Asked even when the processing has closed the socket: the read then completes at once with
      // an error, and that completion is what runs SocketFerme. Without it the record would stay
      // in the table after a close made by a handler.
      if (Soi->FServeur) Soi->Lire();
    });
  }

  // Writes what the send buffer holds; waits for the socket when it takes less.
  void Vider() {
    // What the socket does not take stays in the buffer, and AttendreEcriture calls this method
    // again when the socket is writable. So the frames keep their order however many writes they
    // need.
    if (FEmission->EstVide() || !FSocket.is_open()) return;
    FEmission->EcrireSocket(FHandle);
    if (!FEmission->EstVide()) AttendreEcriture();
  }

  // The flag allows a single wait at a time. It is cleared before Vider runs so that Vider can
  // wait again for the rest, and while it is set Ecrire and EnvoyerPasse only add to the buffer
  // and leave the writing to this completion.
  void AttendreEcriture() {
    if (FEcritureEnAttente) return;
    FEcritureEnAttente = true;
    FSocket.async_wait(tcp::socket::wait_write, [Soi = shared_from_this()](const asio::error_code& E) {
      Soi->FEcritureEnAttente = false;
      if (!Soi->FServeur || E) return;
      Soi->Vider();
    });
  }

  // Frames queued in this pass go out in one write at its end (Ecrire): one scheduled write at
  // a time.
  void ProgrammerVidage() {
    if (FVidageProgramme) return;
    FVidageProgramme = true;
    // A posted handler never runs inside the current one, so the frames that the rest of the
    // current handler queues are still in time for this write.
    asio::post(FSocket.get_executor(), [Soi = shared_from_this()] {
      Soi->FVidageProgramme = false;
      if (Soi->FServeur) Soi->Vider();
    });
  }

  // Closes the socket and nothing more: the record and the entry of FConnexions stay until the
  // pending or next read completes and runs SocketFerme. Callers can therefore close a connection
  // while going through FConnexions. A second call finds the socket closed and does nothing.
  void Fermer() {
    asio::error_code Erreur;
    if (!FSocket.is_open()) return;
    // What was queued, and what the pass holds for it, is handed to the system before the
    // close, as a frame sent just before a close always was.
    if (!FPasse.empty()) {
      // The frames of the pass go behind those already waiting, so the peer receives them in the
      // order they were sent. A single write is tried; what the system does not take then is lost
      // with the socket.
      FEmission->Put(FPasse.data(), FPasse.size());
      FPasse.clear();
      FZonesOrdres.clear();
    }
    if (!FEmission->EstVide()) FEmission->EcrireSocket(FHandle);
    FSocket.shutdown(tcp::socket::shutdown_both, Erreur);
    FSocket.close(Erreur);
  }

  // Set to nil by SocketFerme, or by DesactiverCommunication for every connection. Completions
  // still pending keep this object alive and test the pointer before they touch the component.
  TCommunicationTcpServeur* FServeur;
  tcp::socket FSocket;
  int FHandle;
  // The key of this connection in FConnexions and the identifier in its record. It is 0 until
  // CreerConnexion has obtained the record.
  Integer FIdent = 0;
  // The number of the connection's record in the table of connected clients, checked at each
  // use (ClientDe).
  Cardinal FNumero = 0;
  // A copy of the record's GenreClient that ModifierClient keeps in step, so that
  // AttribuerExpediteur recognises a relay at each order without searching the table.
  TypeGenreProcess FGenreClient = GP_Inconnu;
  // The number of the last pass that its reads opened or joined.
  Cardinal FPasseExpediteur = 0;
  // Both buffers are also referenced by the client's record (BuffersCommunication), which shares
  // them with the connection.
  TRefBufferDynamique FReception = TRefBufferDynamique::Creer();
  TRefBufferDynamique FEmission = TRefBufferDynamique::Creer();
  TTimer FTimerInactivite;
  bool FEcritureEnAttente = false;
  bool FVidageProgramme = false;
  // The frames held for the pass under way, and the ranges of them that orders produced.
  TBytes FPasse;
  std::vector<std::pair<size_t, size_t>> FZonesOrdres;
  // The cipher of the connection's emission key, kept for the frames sent to every connection:
  // the one of the thread holds only the last key used.
  TChiffreurFlux FChiffreurEmission;
  // The cipher of its reception key: the thread's would be made again for each frame when
  // several connections send.
  TChiffreurFlux FChiffreurReception;
  // The dotted text of the address last checked against the black list, for the next reads.
  in_addr FAdresseTexte{};
  String FTexteAdresse;
  bool FTexteAdresseFait = false;
  // Written over by each read. Recevoir copies the bytes into FReception before the next read is
  // asked, and a frame longer than one read is put together there.
  std::array<Byte, 65536> FTampon{};
};

// The listening socket. Each completion takes one connection and asks for the next, so the chain
// goes on until the socket is closed, the component clears FServeur or a shortage pauses it. The
// pending completion holds the object alive, which is why the component clears FServeur before
// letting go of it.
class TEcouteTcp : public std::enable_shared_from_this<TEcouteTcp> {
 public:
  TEcouteTcp(TCommunicationTcpServeur* AServeur, asio::io_context& AContexte) : FServeur(AServeur), FAccepteur(AContexte) {}

  void Accepter() {
    FAccepteur.async_accept([Soi = shared_from_this()](const asio::error_code& E, tcp::socket ASocket) {
      if (!Soi->FServeur) return;
      if (E) {
        if (E == asio::error::operation_aborted) return;
        // True means that the accepting is paused: the chain stops here and the timer
        // FTimerPauseAcceptation starts it again. For another failure the next connection is asked
        // below.
        if (Soi->FServeur->EchecAcceptation(E.value())) return;
      } else {
        // A connection taken ends the run of failures, so the count given in the pause message is
        // that of consecutive ones.
        Soi->FServeur->FEchecsAcceptation = 0;
        Soi->FServeur->CreerConnexion(std::move(ASocket), false);
      }
      // Tested again because the events fired by CreerConnexion may have deactivated the
      // component.
      if (Soi->FServeur && Soi->FAccepteur.is_open()) Soi->Accepter();
    });
  }

  TCommunicationTcpServeur* FServeur;
  tcp::acceptor FAccepteur;
};

// ---------------------------------------------------------------------------------------------
// TCommunicationTcp

TCommunicationTcp::TCommunicationTcp() : TCommunicationIp(CTransportTCP) {
  FTimerKeepAlive.SetInterval(CDelaiKeepAliveMs);
  FTimerKeepAlive.OnTimer = [] {};  // nothing to do on the server
}

TCommunicationTcp::~TCommunicationTcp() = default;

// The wish is kept while the component is inactive; the server's ActiverCommunication starts the
// timer from it.
void TCommunicationTcp::SetKeepSocketTcpAlive(bool AValeur) {
  FKeepSocketTcpAlive = AValeur;
  FTimerKeepAlive.SetEnabled(AValeur && Actif());
}

// Both read the record where the table keeps it (each frame received asks the second).
TypeGenreProcess TCommunicationTcp::GenreClient(Integer AIdentConnexion) const {
  // The table exists only between the activation and the deactivation, so a call outside that time
  // gives the same answer as an unknown connection.
  const TypeClientIP* Client = FClientsConnectes ? FClientsConnectes->ClientDeIdentConnexion(AIdentConnexion) : nullptr;
  return Client ? Client->GenreClient : GP_Inconnu;
}

// AFlux is left as it was when the connection is unknown, so RelireFluxReception goes on with the
// context it already had if a handler has removed the record.
bool TCommunicationTcp::LireFluxDonnees(Integer AIdentConnexion, TypeInfosFluxDonnees& AFlux) const {
  const TypeClientIP* Client = FClientsConnectes ? FClientsConnectes->ClientDeIdentConnexion(AIdentConnexion) : nullptr;
  if (!Client) return false;
  AFlux = Client->InfosFluxDonnees;
  return true;
}

// The record is read as a copy, changed and written back whole through the table's Modifier. The
// search gives 0 when there is no such connection, and nothing is written then.
bool TCommunicationTcp::EcrireFluxDonnees(Integer AIdentConnexion, const TypeInfosFluxDonnees& AFlux) {
  TypeClientIP Client;
  const Cardinal Numero = FClientsConnectes ? FClientsConnectes->ChercherParIdentConnexion(AIdentConnexion, Client) : 0;
  if (!Numero) return false;
  Client.InfosFluxDonnees = AFlux;
  return FClientsConnectes->Modifier(Numero, Client);
}

// A kind outside the table of names takes entry 0 instead of reading past its end.
String TCommunicationTcp::NomGenre(TypeGenreProcess AGenre, Integer AIdentConnexion) const {
  const TypeGenreProcess G = AGenre == GP_Serveur ? GP_Serveur : GenreClient(AIdentConnexion);
  return CNomsGenresProcess[static_cast<size_t>(G) < CNomsGenresProcess.size() ? G : 0];
}

void TCommunicationTcp::Journaliser(const String& ATexte, const String& ASource) const {
  AjouterEvenementSiPublie(String(CATEGORIE_SECURITE), Texte(SPrioriteInformations), ASource, ATexte, 1);
}

// Changes the exclusive mode of the server or of one connection, then logs it, fires the event and
// sends the order. Nothing at all happens when the value is already the one asked or while the
// server's lock is on. A change of the server is announced to the clients logged on the published
// base, a change of a connection to that connection alone.
void TCommunicationTcp::ChangerModeExclusif(bool AValeur, TypeGenreProcess AGenre, Integer AIdentConnexion,
                                            bool AValidation, TypeActionExclusive AAction, Integer AIdentDemandeur) {
  TypeInfosEchange Destination;
  if (AGenre == GP_Serveur) {
    if (AValeur == FModeExclusif || FModeExclusifVerrouille) return;
    FModeExclusif = AValeur;
    Destination = AdresseTousLoguesBasePubliee();
  } else {
    TypeClientIP Client;
    const Cardinal Numero = FClientsConnectes ? FClientsConnectes->ChercherParIdentConnexion(AIdentConnexion, Client) : 0;
    if (!Numero || Client.ModeExclusif == AValeur || FModeExclusifVerrouille) return;
    Client.ModeExclusif = AValeur;
    FClientsConnectes->Modifier(Numero, Client);
    Destination = AdresseConnexion(AIdentConnexion);
  }
  // Set before the journal, the event and the order, so that a handler reading these members finds
  // the action that goes with the change it is told of.
  ActionModeExclusif = AAction;
  IdentDemandeurModeExclusif = AIdentDemandeur;
  ValidationModeExclusif = AValidation;
  const String Action = LibelleActionExclusive(AAction);
  const String Genre = NomGenre(AGenre, AIdentConnexion);
  Journaliser(Format(Texte(SJournalModeExclusif), {Genre, AIdentConnexion, TexteBooleen(AValeur),
                                                   TexteBooleen(AValidation), Action, AIdentDemandeur}),
              Texte(SSourceModeExclusif));
  if (FTraceDebugME)
    FTraceDebugME->FormatterEtTracer(Texte(STraceModeExclusif), {Genre, AIdentConnexion, TexteBooleen(AValeur),
                                                                 TexteBooleen(AValidation), Action, AIdentDemandeur},
                                     1);
  if (SurChangementModeExclusif)
    SurChangementModeExclusif(this, AValeur, AGenre, AIdentConnexion, AValidation, AAction, AIdentDemandeur);
  // The change, its journal entry and its event hold for an inactive component too; only the order
  // is left out, having no one to reach.
  if (!Actif()) return;
  Byte Donnees[8];
  Donnees[0] = AGenre;
  Donnees[1] = AValeur ? 1 : 0;
  Donnees[2] = AValidation ? 1 : 0;
  Donnees[3] = AAction;
  // The requester's identifier fills bytes 4 to 7, low byte first: 258 is sent as 02 01 00 00.
  EcrireIntegerLE(Donnees + 4, AIdentDemandeur);
  EnvoyerOrdre(Destination, CM_CHANGEMENT_MODE_EXCLUSIF, Donnees, sizeof Donnees);
}

// Sets or releases the lock of the server, of one connection, or with identifier 0 of every
// connection that may hold one. After a change on the clients' side the server's lock is worked
// out again by a call with GP_Serveur; that branch returns without calling back, so the recursion
// is one level deep.
void TCommunicationTcp::ChangerVerrouModeExclusif(bool AValeur, TypeGenreProcess AGenre, Integer AIdentConnexion) {
  // The locks held by logged-in clients on the published base.
  auto Verrouillables = [this](auto AAction) {
    if (!FClientsConnectes) return;
    for (Cardinal Numero : FClientsConnectes->ListeNumeros()) {
      TypeClientIP Client;
      // A record that went since the numbers were listed is skipped, as are clients that are not
      // logged in or work on another base: their locks are neither changed nor counted.
      if (!FClientsConnectes->LireSiExiste(Numero, Client) || !EstStatutLogue(Client.Statut) ||
          Client.GenreBaseDemandee != GBD_BasePubliee)
        continue;
      if (Client.GenreClient == GP_Client || Client.GenreClient == GP_ServeurHttp || Client.GenreClient == GP_ServiceWeb)
        AAction(Numero, Client);
    }
  };
  auto Reste = [&] {
    Integer N = 0;
    Verrouillables([&N](Cardinal, const TypeClientIP& C) { N += C.ModeExclusifVerrouille ? 1 : 0; });
    return N;
  };
  auto Annoncer = [&](Integer AIdent, const TypeInfosEchange& ADestination) {
    const String Genre = NomGenre(AGenre, AIdent);
    const Integer N = Reste();
    Journaliser(Format(Texte(SJournalVerrou), {Genre, AIdent, TexteBooleen(AValeur), N}), Texte(SSourceVerrou));
    if (FTraceDebugME) FTraceDebugME->FormatterEtTracer(Texte(STraceVerrou), {Genre, AIdent, TexteBooleen(AValeur), N}, 1);
    if (SurChangementVerrouModeExclusif) SurChangementVerrouModeExclusif(this, AValeur, AGenre, AIdent);
    const Byte Donnees[2] = {static_cast<Byte>(AGenre), static_cast<Byte>(AValeur ? 1 : 0)};
    EnvoyerOrdre(ADestination, CM_CHANGEMENT_VERROU_MODE_EXCLUSIF, Donnees, sizeof Donnees);
  };
  if (AGenre == GP_Serveur) {
    if (AValeur == FModeExclusifVerrouille) return;
    FModeExclusifVerrouille = AValeur;
    Annoncer(0, AdresseTousLoguesBasePubliee());
    return;
  }
  // Every record is changed before the first announcement, so each announcement gives the final
  // number of locks. Releasing three locks at once gives three journal entries that all say 0
  // left, not 2, 1 and 0.
  std::vector<Integer> Changes;
  Verrouillables([&](Cardinal Numero, TypeClientIP& C) {
    if ((AIdentConnexion != 0 && C.IdentConnexion != AIdentConnexion) || C.ModeExclusifVerrouille == AValeur) return;
    C.ModeExclusifVerrouille = AValeur;
    FClientsConnectes->Modifier(Numero, C);
    Changes.push_back(C.IdentConnexion);
  });
  // A change asked for one connection is told to that connection; a change asked for all is told
  // to everyone connected, once for each lock changed.
  for (Integer Ident : Changes)
    Annoncer(Ident, AIdentConnexion != 0 ? AdresseConnexion(AIdentConnexion) : AdresseTousConnectes());
  // The server stays locked while one client holds a lock. If two hold one and one lets go, one is
  // left, the value asked is still true and the call returns at its first test.
  ChangerVerrouModeExclusif(Reste() > 0, GP_Serveur, 0);
}

// The server's long-processing state is true when at least one logged client has declared one.
// Notifier calls this at each change of the table, so a client that disconnects or is no longer
// logged in releases the state without having asked to.
void TCommunicationTcp::RecalculerTraitementLong() {
  bool EnCours = false;
  if (FClientsConnectes)
    for (Cardinal Numero : FClientsConnectes->ListeNumeros()) {
      TypeClientIP Client;
      if (FClientsConnectes->LireSiExiste(Numero, Client) && EstStatutLogue(Client.Statut) &&
          Client.TraitementLongEnCours)
        EnCours = true;
    }
  ChangerTraitementLongServeur(EnCours);
}

// An equal value returns at once, which makes the many calls from Notifier cheap and keeps the
// order from being sent again. A real change fires the event first and then goes to every logged
// client.
void TCommunicationTcp::ChangerTraitementLongServeur(bool AValeur) {
  if (AValeur == FTraitementLongEnCours) return;
  FTraitementLongEnCours = AValeur;
  if (SurChangementTraitementLong) SurChangementTraitementLong(this, AValeur, GP_Serveur, 0);
  TypeEtatTraitementLong Etat;
  Etat.Active = AValeur;
  Byte Donnees[TypeEtatTraitementLong::TailleOctets];
  Etat.EcrireOctets(Donnees);
  EnvoyerOrdre(AdresseTousLogues(), CM_ETAT_TRAITEMENT_LONG, Donnees, sizeof Donnees);
}

void TCommunicationTcp::DebutActivation() {
  // Each activation starts with a new, empty table; no record outlives a deactivation.
  FClientsConnectes = std::make_unique<TXiClientConnecte>();
}

// The lock is released before the mode, because ChangerModeExclusif refuses every change while the
// lock is on. Both calls announce the change, so they need the connections and the table still in
// place. The trace goes last, since both write to it.
void TCommunicationTcp::FinDesactivation() {
  FTimerKeepAlive.SetEnabled(false);
  ChangerVerrouModeExclusif(false, GP_Serveur, 0);
  ChangerModeExclusif(false, GP_Serveur, 0);
  FTraitementLongEnCours = false;
  FTraceDebugME.reset();
}

// ---------------------------------------------------------------------------------------------
// TCommunicationTcpServeur

TCommunicationTcpServeur::TCommunicationTcpServeur(asio::io_context& AContexte)
    : FContexte(AContexte), FClientsAContacter(std::make_unique<TXiClientAContacter>()) {
  // A frame written before a close is already in the system's hands, which sends it before the
  // end of the connection: no pause, which would stall every other connection of the loop.
  FDelaiApresDeconnexionMs = 0;
  TailleEtapeDecompression = CTailleEtapeDecompression;
  EnregistrerOrdresReseau();
  // The two bounds admit the request with a reference alone (4 bytes) and the one followed by a
  // socket address (20 bytes). The sizes between pass the table and are ignored by the handler.
  EnregistrerOrdre(CM_DEMANDER_IDENT_CONNEXION, u"CM_DEMANDER_IDENT_CONNEXION",
                   Traitement(&TCommunicationTcpServeur::TraiterDemandeIdentConnexion), 20, 4);
  // Both bounds are the same size, which lets TraiterTraitementLong read its record without a
  // check of its own.
  EnregistrerOrdre(CM_ENVOYER_TRAITEMENT_LONG, u"CM_ENVOYER_TRAITEMENT_LONG",
                   Traitement(&TCommunicationTcpServeur::TraiterTraitementLong), TypeEtatTraitementLong::TailleOctets,
                   TypeEtatTraitementLong::TailleOctets);
  FTimerContact.SetInterval(CDelaiContactMs);
  FTimerContact.OnTimer = [this] { ContacterClients(); };
  // Works as a single shot: the timer stops itself, then the accepting starts again if the
  // component still listens. A shortage that lasts makes the next accept fail and start the timer
  // again.
  FTimerPauseAcceptation.OnTimer = [this] {
    FTimerPauseAcceptation.SetEnabled(false);
    if (FEcoute && FEcoute->FAccepteur.is_open()) FEcoute->Accepter();
  };
}

// The deactivation must run here, while this class's own DesactiverCommunication can still be
// reached through the virtual call; from the base destructor it could not. It is forced, so no
// event can refuse it, and mode 0 sends no disconnection order. The component first leaves the
// current pass and its own, which would otherwise call back into a destroyed object when they end.
TCommunicationTcpServeur::~TCommunicationTcpServeur() {
  if (TPasseTraitement* Passe = TPasseTraitement::Courante()) Passe->Retirer(this);
  if (FPasse) FPasse->Retirer(this);
  FDelaiApresDeconnexionMs = 0;
  Desactiver(0, true);
  // The posted actions and the contact completions hold a weak copy of this token and capture the
  // component's address. Once it is released they see it expired and return before using that
  // address.
  FJeton.reset();
  for (auto& [Ligne, Socket] : FContacts) {
    asio::error_code Erreur;
    if (Socket) Socket->close(Erreur);
  }
}

// Read from the socket and not from FPortLocal, so it gives the real port when the system chose
// it. 0 means that nothing is listening.
Word TCommunicationTcpServeur::PortServeur() const {
  if (!FEcoute || !FEcoute->FAccepteur.is_open()) return 0;
  asio::error_code Erreur;
  const auto Point = FEcoute->FAccepteur.local_endpoint(Erreur);
  return Erreur ? 0 : Point.port();
}

// The table and the contact timer come first, because a connection may be taken as soon as the
// accepting starts. Any failure undoes these steps and goes on to the caller, which finds the
// component as it was before the call.
bool TCommunicationTcpServeur::ActiverCommunication() {
  DebutActivation();
  Notifier(GCCC_Initialisation, 0);
  FTimerContact.SetEnabled(true);
  try {
    Word Port = 0;
    if (!PortDeTexte(FPortLocal, "tcp", Port)) throw EConversionPortImpossible(FPortLocal);
    FEcoute = std::make_shared<TEcouteTcp>(this, FContexte);
    asio::error_code Erreur;
    const auto Adresse = asio::ip::make_address(StringVersUtf8(FAdresseLocale), Erreur);
    // A local address that cannot be read as one makes the component listen on all IPv4 addresses.
    // The steps that follow each run only if the one before succeeded, so a single test at the end
    // covers them all.
    const tcp::endpoint Point(Erreur ? asio::ip::address(asio::ip::address_v4::any()) : Adresse, Port);
    auto& A = FEcoute->FAccepteur;
    A.open(Point.protocol(), Erreur);
    if (!Erreur) A.set_option(tcp::acceptor::reuse_address(true), Erreur);
    if (!Erreur) A.bind(Point, Erreur);
    if (!Erreur) A.listen(asio::socket_base::max_listen_connections, Erreur);
    if (Erreur) throw EActivationImpossible(TCP, Port);
    FEcoute->Accepter();
  } catch (...) {
    // An accept may already be pending and holds the listening object alive; with FServeur nil its
    // completion does nothing.
    if (FEcoute) FEcoute->FServeur = nullptr;
    FEcoute.reset();
    FTimerContact.SetEnabled(false);
    FClientsConnectes.reset();
    throw;
  }
  TCommunicationIp::ActiverCommunication();
  FTimerKeepAlive.SetEnabled(FKeepSocketTcpAlive);
  // Without a known program path there is no trace object, which is why each use of FTraceDebugME
  // tests it first. The file takes the program's name, and the trace is started only for a level
  // above 0.
  const String Programme = CheminExecutable();
  if (!Programme.empty()) {
    TRegistreVCL Registre;
    Registre.Racine = CCleTracesReseau;
    const auto Niveau = static_cast<Integer>(Registre.LireEntier(u"DebugME", 0));
    FTraceDebugME =
        std::make_unique<TTraceSimple>(u"DebugME", ChangeFileExt(Programme, u".DebugME.traces"), true, 1, false);
    if (Niveau > 0) FTraceDebugME->Activer(Niveau);
  }
  return true;
}

// The order of the steps matters. The base class first sends the disconnection order, if the mode
// asks for one, and FinDesactivation announces the end of the lock and of the mode; both need the
// connections open. Only then are the sockets closed, the table dropped and the listening ended.
bool TCommunicationTcpServeur::DesactiverCommunication(Integer AMode) {
  TCommunicationIp::DesactiverCommunication(AMode);
  FinDesactivation();
  FTimerContact.SetEnabled(false);
  FTimerPauseAcceptation.SetEnabled(false);
  FEchecsAcceptation = 0;
  for (auto& [Ident, Connexion] : FConnexions) {
    // Cleared before the close, so that the aborted read does nothing: SocketFerme does not run
    // and no event is fired for each connection. The listeners get the single GCCC_Finalisation
    // below.
    Connexion->FServeur = nullptr;
    Connexion->Fermer();
  }
  FConnexions.clear();
  // Dropped before the notification: Notifier works out the long-processing state again, and with
  // no table it finds false, the value FinDesactivation has just set, so no order is sent.
  FClientsConnectes.reset();
  Notifier(GCCC_Finalisation, 0);
  if (FEcoute) {
    FEcoute->FServeur = nullptr;
    asio::error_code Erreur;
    FEcoute->FAccepteur.close(Erreur);
    FEcoute.reset();
  }
  return true;
}

void TCommunicationTcpServeur::Notifier(TypeGenreChangementClientsConnectes AGenre, Integer AIdentConnexion,
                                        Cardinal AProfil) {
  // Comes before the event, so that a listener finds the long-processing state already in
  // agreement with the changed table. Callers must therefore change the table first and notify
  // after.
  RecalculerTraitementLong();
  if (SurChangementClientsConnectes) SurChangementClientsConnectes(AProfil, AGenre, AIdentConnexion);
}

TConnexionTcp* TCommunicationTcpServeur::Connexion(Integer AIdentConnexion) const {
  const auto It = FConnexions.find(AIdentConnexion);
  return It == FConnexions.end() ? nullptr : It->second.get();
}

// The pointer leads into the table itself and holds only while the table is not changed. Callers
// copy what they need from it before they run a handler or an event.
const TypeClientIP* TCommunicationTcpServeur::ClientDe(TConnexionTcp& AConnexion) const {
  if (!FClientsConnectes) return nullptr;
  // The number kept with the connection is used while it still holds the connection's record
  // (identifiers are never given twice); otherwise the index finds it again.
  const TArticle<TypeClientIP>* Article = FClientsConnectes->GetArticle(AConnexion.FNumero, gaNil);
  if (!Article || Article->FContenu.IdentConnexion != AConnexion.FIdent) {
    AConnexion.FNumero = FClientsConnectes->NumeroDeIdentConnexion(AConnexion.FIdent);
    Article = FClientsConnectes->GetArticle(AConnexion.FNumero, gaNil);
  }
  return Article ? &Article->FContenu : nullptr;
}

bool TCommunicationTcpServeur::AutoriserAdresseSocket(const TypeAdresseSocket& AAdresse, const String& AMachine,
                                                      TDateTime& ALiberation) const {
  ALiberation = 0;
  // Without an AutoriserAdresse function every address is accepted. The release date is 0 unless
  // the function sets one.
  return !AutoriserAdresse || AutoriserAdresse(TexteAdresseSocket(AAdresse), AMachine, ALiberation);
}

void TCommunicationTcpServeur::EchecBlackListage(const String& AEvenement, const TypeAdresseSocket& AAdresse,
                                                 const String& ARaison, const String& AMachine) {
  if (EnregistrerEchecBlackListage) EnregistrerEchecBlackListage(AEvenement, TexteAdresseSocket(AAdresse), ARaison, AMachine);
}

// Gives the identifier of the new connection, or 0 when there is none. ASocket is taken over: on
// every refusal it ends up closed. An error in reading the peer's address means that the peer has
// already gone.
Integer TCommunicationTcpServeur::CreerConnexion(tcp::socket ASocket, bool AContact) {
  CodeErreur = 0;
  asio::error_code Erreur;
  const tcp::endpoint Distant = ASocket.remote_endpoint(Erreur);
  if (Erreur) return 0;
  const TypeAdresseSocket Adresse = AdresseDe(Distant);
  TDateTime Liberation = 0;
  // A refusal at this point leaves no trace in the table and tells the peer nothing: the socket is
  // just closed.
  if (!AutoriserAdresseSocket(Adresse, u"", Liberation) ||
      (SurDemandeCreationInfosDistant && !SurDemandeCreationInfosDistant(Adresse))) {
    ASocket.close(Erreur);
    return 0;
  }
  auto Connexion = std::make_shared<TConnexionTcp>(this, std::move(ASocket));
  // The number is used up only once the record exists, further down: if the table refuses the
  // record, the next connection takes the same number.
  const Integer Ident = FProchainNumero;
  TypeClientIP Client;
  Client.Adresse = Adresse;
  Client.SocketClient = Connexion->FHandle;
  Client.ConnexionPrete = true;
  Client.IdentConnexion = Ident;
  Client.IdentConnexionParent = Ident;
  Client.BuffersCommunication = {Connexion->FReception, Connexion->FEmission};
  Client.HeureConnexion = Now();
  Client.Proto = TCP;
  // The connection starts not authorised and in clear, in both its status and its cipher context;
  // the login orders change them later in the record.
  Client.Statut = NonAutorise;
  Client.TimerInactivite = &Connexion->FTimerInactivite;
  Client.InfosFluxDonnees.InitialiserClair();
  Cardinal Numero = 0;
  try {
    Numero = FClientsConnectes->Creer(Client);
  } catch (const Exception&) {
    Numero = 0;
  }
  if (!Numero) {
    EchecBlackListage(Texte(SEvenementConnexion), Adresse,
                      AContact ? Texte(SRaisonConnexionContactRefusee) : Texte(SRaisonConnexionClientRefusee));
    Connexion->Fermer();
    return 0;
  }
  // The identifier, the record's number and the entry in FConnexions are all in place before the
  // first read is asked, since Recevoir finds the record through them.
  Connexion->FIdent = Ident;
  Connexion->FNumero = Numero;
  FConnexions[Ident] = Connexion;
  const auto O = Octets4(Adresse);
  if (FTraceDebugME)
    FTraceDebugME->FormatterEtTracer(AContact ? u"Client contacté (adresse:%d.%d.%d.%d)"
                                              : u"Connexion tcp acceptée (cnx #%d, adresse:%d.%d.%d.%d)",
                                     AContact ? std::initializer_list<TVarRec>{O[0], O[1], O[2], O[3]}
                                              : std::initializer_list<TVarRec>{Ident, O[0], O[1], O[2], O[3]},
                                     1);
  ++FProchainNumero;
  Connexion->FTimerInactivite.SetInterval(CDelaiInactiviteMs);
  Connexion->FTimerInactivite.OnTimer = [this, Ident] { Inactivite(Ident); };
  Connexion->FTimerInactivite.SetEnabled(true);
  Connexion->Lire();
  // The address is asked about a second time now that an order can reach the peer, so a refusal
  // here tells it the reason before the close. The record stays until the aborted read completes
  // and SocketFerme removes it, although 0 is returned.
  if (!AutoriserAdresseSocket(Adresse, u"", Liberation)) {
    DeconnecterClient(Numero, MDA_AdresseIpInterdite);
    return 0;
  }
  EchecBlackListage(Texte(SEvenementConnexion), Adresse,
                    AContact ? Texte(SRaisonConnexionContact) : Texte(SRaisonConnexionClient));
  // The local copy is written back whole, so this must come before the events below, whose
  // handlers may change the record in the table.
  Client.PointsBlackListageConnexionARecuperer = true;
  FClientsConnectes->Modifier(Numero, Client);
  if (SurConnexionClient) SurConnexionClient(this, Ident, 0);
  if (SurIdentConnexion) SurIdentConnexion(this, 0, Ident);
  // The creation is notified for accepted connections only; for a contacted machine
  // ContacterClients fires SurChangementClientsAContacter instead.
  if (!AContact) Notifier(GCCC_Creation, Ident, Client.IdentProfilServeur);
  return Ident;
}

void TCommunicationTcpServeur::Recevoir(TConnexionTcp& AConnexion, const Byte* AOctets, size_t ATaille) {
  QV_DCHECK(Application().SurThreadBoucle());
  // The connection's record is read where the table keeps it: a read copies no record.
  const TypeClientIP* Lu = ClientDe(AConnexion);
  if (!Lu) return;
  const Cardinal Numero = AConnexion.FNumero;
  // Switched off and on again to start the delay over: the connection counts as inactive only
  // after a whole interval without a read.
  AConnexion.FTimerInactivite.SetEnabled(false);
  AConnexion.FTimerInactivite.SetEnabled(true);
  if (AutoriserAdresse) {
    // Copied out of the table, which the black-lister may change.
    const TypeClientIP& Client = *Lu;
    const TypeAdresseSocket Adresse = Client.Adresse;
    const String Host = Client.Host;
    // The address's text is made again only when the record's address is another.
    if (!AConnexion.FTexteAdresseFait || AConnexion.FAdresseTexte.s_addr != Adresse.sin_addr.s_addr) {
      AConnexion.FTexteAdresse = TexteAdresseSocket(Adresse);
      AConnexion.FAdresseTexte = Adresse.sin_addr;
      AConnexion.FTexteAdresseFait = true;
    }
    TDateTime Liberation = 0;
    // Asked at each read, before the bytes are buffered: an address black-listed during the
    // connection is cut off at its next read, and these bytes are not decoded. The release date
    // goes out in the disconnection order.
    if (!AutoriserAdresse(AConnexion.FTexteAdresse, Host, Liberation)) {
      DeconnecterClient(Numero, MDA_AdresseIpBlacklistee, Liberation);
      return;
    }
  }
  AConnexion.FReception->Put(AOctets, ATaille);
  DecoderReception(AConnexion);
}

// Decodes what the reception buffer holds, for a fresh read (Recevoir) or after the inflation of a
// large frame (ReprendreReception). It reads the connection's record again each time, so the
// context is the current one in both cases.
void TCommunicationTcpServeur::DecoderReception(TConnexionTcp& AConnexion) {
  const TypeClientIP* Client = ClientDe(AConnexion);
  if (!Client) return;
  // What the decoding is given, copied out of the table: the orders decoded may change it.
  const TypeAdresseSocket Adresse = Client->Adresse;
  const TypeInfosFluxDonnees Flux = Client->InfosFluxDonnees;
  const String Host = Client->Host;
  // While the decoding runs, FIdentReception names the connection for the hooks the base class
  // calls (sender, cipher, context, error). The earlier value is put back on every way out, an
  // exception included, so a decoding started inside another leaves the outer one its own
  // connection.
  const Integer Precedente = FIdentReception;
  FIdentReception = AConnexion.FIdent;
  const TAuFinal Fin([this, Precedente] { FIdentReception = Precedente; });
  try {
    TraiterReception(*AConnexion.FReception, Adresse, Flux, Host);
  } catch (const std::exception& E) {
    // A request to stop the server goes on to the event loop. Any other exception costs only this
    // connection: it is logged and the socket closed, and the others go on.
    if (EstArretServeurNecessaire(E)) throw;
    AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), u"GestionExceptionErreurCommunication",
                             Format(u"Exception %s : %s", {Utf8VersString(typeid(E).name()), Utf8VersString(E.what())}),
                             1);
    AConnexion.Fermer();
  }
}

// The sender comes from the socket and not from the frame. If connection 5 is an ordinary client
// and its frame says 9, the order is handled as coming from 5. If 5 is a relay, 9 is kept when the
// root of 9 is 5, and the order is dropped otherwise. Outside a reception (0) the frame's
// identifier stays.
bool TCommunicationTcpServeur::AttribuerExpediteur(TypeInfosEchange& AInfos) {
  if (FIdentReception == 0) return true;
  const TConnexionTcp* Recue = Connexion(FIdentReception);
  if (!Recue) return false;
  if (Recue->FGenreClient != GP_Relais || AInfos.IdentConnexion == 0 || AInfos.IdentConnexion == FIdentReception) {
    AInfos.IdentConnexion = FIdentReception;
    return true;
  }
  // A relay speaks only for the connections it carries.
  return ChercherConnexionRacine(AInfos.IdentConnexion) == FIdentReception;
}

void TCommunicationTcpServeur::Planifier(std::function<void()> AAction) {
  // A step of a large frame's inflation runs in a pass, as a read does: the order it completes
  // is made durable with the pass's other orders, and its answer and notifications wait for it.
  asio::post(FContexte, [this, Action = std::move(AAction), Jeton = std::weak_ptr<char>(FJeton)] {
    if (Jeton.expired()) return;
    OuvrirPasse(nullptr);
    Action();
  });
}

void TCommunicationTcpServeur::ReprendreReception(TBufferDynamique& ABuffer, const TypeAdresseSocket&,
                                                  const TypeInfosFluxDonnees&, const String&) {
  // The connection is found by the address of its buffer, and the context given by the caller is
  // ignored, since DecoderReception reads the current one. If the connection has gone meanwhile,
  // nothing matches and nothing is done.
  for (const auto& [Ident, C] : FConnexions)
    if (C->FReception.get() == &ABuffer) {
      DecoderReception(*C);
      return;
    }
}

void TCommunicationTcpServeur::RelireFluxReception(TypeInfosFluxDonnees& AFlux) {
  if (FIdentReception) LireFluxDonnees(FIdentReception, AFlux);
}

TChiffreurFlux* TCommunicationTcpServeur::ChiffreurReception() {
  TConnexionTcp* C = FIdentReception ? Connexion(FIdentReception) : nullptr;
  return C ? &C->FChiffreurReception : nullptr;
}

void TCommunicationTcpServeur::ErreurDecodage(const TypeAdresseSocket&) {
  // After a broken frame the place where the next one begins is not known, so the connection
  // cannot go on. Its record is removed when its read completes.
  if (TConnexionTcp* C = Connexion(FIdentReception)) C->Fermer();
}

void TCommunicationTcpServeur::SocketFerme(TConnexionTcp& AConnexion) {
  // Keeps the object alive to the end of the method, as erasing it from FConnexions below may drop
  // the component's last hold on it.
  const auto Garde = AConnexion.shared_from_this();
  if (FTraceDebugME) FTraceDebugME->Tracer(u"TCommunicationTcpServeur.DeconnexionSocket() --->", 1);
  AConnexion.Fermer();
  const Integer Ident = AConnexion.FIdent;
  TypeClientIP Client;
  // The record is copied before RetirerClient deletes it: the last event still needs its
  // IdentConnexionServeur.
  const Cardinal Numero = ChercherClient(Ident, Client);
  if (Numero) RetirerClient(Numero, true);
  AConnexion.FServeur = nullptr;
  AConnexion.FTimerInactivite.SetEnabled(false);
  // An inflation under way refers to this connection's buffer; it must be forgotten before the
  // connection goes, or its end would try to resume the reception.
  AbandonnerDecompression(*AConnexion.FReception);
  FConnexions.erase(Ident);
  MarquerContactSansTentative(Ident);
  if (SurDeconnexionClient) SurDeconnexionClient(this, Ident, Client.IdentConnexionServeur);
  if (FTraceDebugME) FTraceDebugME->Tracer(u"TCommunicationTcpServeur.DeconnexionSocket() <---", 1);
}

// Removes a record and, before it, those of the connections it carried, so listeners hear of the
// carried ones first. The notification follows the removal on purpose: the long-processing state
// is then worked out without the client that left.
void TCommunicationTcpServeur::RetirerClient(Cardinal ANumero, bool ANotifier) {
  TypeClientIP Client;
  if (!FClientsConnectes || !FClientsConnectes->LireSiExiste(ANumero, Client)) return;
  if (FTraceDebugME) FTraceDebugME->Tracer(u"TCommunicationTcpServeur.ClientNumeroDeconnecte() --->", 1);
  for (Cardinal Fille : FClientsConnectes->NumerosConnexionsFilles(Client.IdentConnexion)) RetirerClient(Fille, ANotifier);
  if (FTraceDebugME) FTraceDebugME->FormatterEtTracer(u"Suppression du client #%d --->", {Client.IdentConnexion}, 1);
  FClientsConnectes->Supprimer(ANumero);
  if (SurSuppressionInfosDistant) SurSuppressionInfosDistant(Client.IdentConnexion, Client.IdentConnexionServeur);
  if (ANotifier) Notifier(GCCC_Suppression, Client.IdentConnexion, Client.IdentProfilServeur);
  if (FTraceDebugME) FTraceDebugME->Tracer(u"TCommunicationTcpServeur.ClientNumeroDeconnecte() <---", 1);
}

// Frees the line of the contacted machine that this connection served, so that the next tick of
// ContacterClients calls it again. Identifier 0 is left out because on a line it means not
// connected, and it would match every idle one.
void TCommunicationTcpServeur::MarquerContactSansTentative(Integer AIdentConnexion) {
  for (Cardinal Numero : FClientsAContacter->ListeNumeros()) {
    TypeClientAContacter Contact;
    if (FClientsAContacter->LireSiExiste(Numero, Contact) && Contact.IdentConnexion == Cardinal(AIdentConnexion) &&
        AIdentConnexion != 0) {
      Contact.IdentConnexion = 0;
      Contact.CnxEnCours = false;
      Contact.WinSocket = -1;
      FClientsAContacter->Modifier(Numero, Contact);
      FContacts.erase(Numero);
    }
  }
}

void TCommunicationTcpServeur::Inactivite(Integer AIdentConnexion) {
  // When the setting is off the timer still runs, without effect. When it is on, the close makes
  // the pending read complete, and SocketFerme does the rest.
  if (!DeconnexionClientsTcpMorts) return;
  TTraceSimple::FormatterEtTracer(u"DebugDeconnexionClientsMorts", Texte(SClientInactif), {AIdentConnexion}, 1);
  if (TConnexionTcp* C = Connexion(AIdentConnexion)) C->Fermer();
}

bool TCommunicationTcpServeur::EchecAcceptation(Integer ACode) {
  // These four codes mean that descriptors or memory have run out. An immediate new accept would
  // fail again for the same reason and keep the loop busy, so the accepting waits for
  // DelaiPauseAcceptationMs, while the open connections go on and may free what is missing.
  if (ACode != EMFILE && ACode != ENFILE && ACode != ENOBUFS && ACode != ENOMEM) {
    // The failure of one connection (aborted before it was taken): the next one is taken.
    ErreurSocket(nullptr, eeAccept, ACode);
    return false;
  }
  ++FEchecsAcceptation;
  ErreurSocket(nullptr, eeAccept, ACode, Texte(SPauseAcceptation, {DelaiPauseAcceptationMs, FEchecsAcceptation}));
  FTimerPauseAcceptation.SetInterval(DelaiPauseAcceptationMs);
  FTimerPauseAcceptation.SetEnabled(true);
  return true;
}

void TCommunicationTcpServeur::ErreurSocket(TConnexionTcp* AConnexion, TypeErreurSocket AErreur, Integer ACode,
                                            const String& AComplement) {
  CodeErreur = ACode;
  ErreurEvenement = AErreur;
  const Integer Ident = AConnexion ? AConnexion->FIdent : 0;
  // A handler takes the error over entirely: the connection is not closed here and no message is
  // shown. Without one, the connection is closed except after a send error, and the message goes
  // to AfficherErreur or, failing that, to the standard error stream.
  if (SurErreurSocket) {
    SurErreurSocket(this, Ident, AErreur, CodeErreur);
    return;
  }
  if (AConnexion && AErreur != eeSend) AConnexion->Fermer();
  if (AErreur == eeDisconnect) return;
  // Indexed by the value of TypeErreurSocket, so the seven entries must follow the order of that
  // type. The addresses are kept and not the texts, which are read when an error occurs.
  static const std::array<const TResourceString*, 7> Textes = {&SErreurGenerale, &SErreurEnvoi, &SErreurLecture,
                                                                 &SErreurConnexion, &SErreurFermeture,
                                                                 &SErreurAcceptation, &SErreurInconnue};
  TypeClientIP Client;
  if (Ident) ChercherClient(Ident, Client);
  String Message = Format(Texte(SErreurReseau), {Texte(*Textes[AErreur]), Client.Host}) + u"\r\n" +
                   Texte(SVerifierParametresCommunication);
  if (!AComplement.empty()) Message += u"\r\n" + AComplement;
  if (AfficherErreur)
    AfficherErreur(Message);
  else
    std::cerr << StringVersUtf8(Message) << '\n';
}

// -- Clients

Cardinal TCommunicationTcpServeur::ChercherClient(Integer AIdentConnexion, TypeClientIP& AClient) const {
  return FClientsConnectes ? FClientsConnectes->ChercherParIdentConnexion(AIdentConnexion, AClient) : 0;
}

const TypeClientIP* TCommunicationTcpServeur::ClientConnecte(Integer AIdentConnexion) const {
  return FClientsConnectes ? FClientsConnectes->ClientDeIdentConnexion(AIdentConnexion) : nullptr;
}

Integer TCommunicationTcpServeur::ChercherConnexionRacine(Integer AIdentConnexion) const {
  // Climbs from parent to parent up to the record that is its own parent, the one with a socket.
  // If 12 is carried by 5, the first step goes from 12 to 5 and the second returns 5. A missing
  // record on the way gives 0.
  Integer Ident = AIdentConnexion;
  // A chain longer than the table is a loop.
  for (Cardinal Pas = 0; FClientsConnectes && Pas <= FClientsConnectes->NombreArticles(); ++Pas) {
    // Read where the table keeps it: no record is copied on the way up.
    const TypeClientIP* Client = FClientsConnectes->ClientDeIdentConnexion(Ident);
    if (!Client) return 0;
    if (Client->IdentConnexion == Client->IdentConnexionParent) return Ident;
    Ident = Client->IdentConnexionParent;
  }
  return 0;
}

bool TCommunicationTcpServeur::ModifierClient(Cardinal ANumero, const TypeClientIP& AClient, bool ANotifier) {
  if (!FClientsConnectes || !FClientsConnectes->Modifier(ANumero, AClient)) return false;
  // The connection's copy of the kind follows the record. A change of GenreClient must come
  // through here; the code that writes straight to the table changes other fields only.
  if (TConnexionTcp* C = Connexion(AClient.IdentConnexion)) C->FGenreClient = AClient.GenreClient;
  if (ANotifier) Notifier(GCCC_Modification, AClient.IdentConnexion, AClient.IdentProfilServeur);
  return true;
}

Cardinal TCommunicationTcpServeur::TypesClientDeclares(Integer AIdentConnexion) const {
  const TypeClientIP* Client = FClientsConnectes ? FClientsConnectes->ClientDeIdentConnexion(AIdentConnexion) : nullptr;
  return Client ? Client->TypesClientDeclares : 0;
}

bool TCommunicationTcpServeur::AjouterTypesClientDeclares(Integer AIdentConnexion, Cardinal ATypes) {
  TypeClientIP Client;
  const Cardinal Numero = ChercherClient(AIdentConnexion, Client);
  if (!Numero) return false;
  // Types are added and never taken away. With 6 declared, adding 2 gives 6 again, so the table is
  // not written and the answer is still true.
  if ((Client.TypesClientDeclares | ATypes) == Client.TypesClientDeclares) return true;
  Client.TypesClientDeclares |= ATypes;
  return ModifierClient(Numero, Client, false);
}

Cardinal TCommunicationTcpServeur::ValeurService(Integer AIdentConnexion, const TGUID& AService) const {
  const TypeClientIP* Client = FClientsConnectes ? FClientsConnectes->ClientDeIdentConnexion(AIdentConnexion) : nullptr;
  if (!Client) return 0;
  for (const auto& [Service, Valeur] : Client->ValeursServices)
    if (Service == AService) return Valeur;
  return 0;
}

bool TCommunicationTcpServeur::ModifierValeurService(Integer AIdentConnexion, const TGUID& AService, Cardinal AValeur) {
  TypeClientIP Client;
  const Cardinal Numero = ChercherClient(AIdentConnexion, Client);
  if (!Numero) return false;
  auto& Valeurs = Client.ValeursServices;
  // The old entry is erased before the new one is added, so a service has one entry at most. The
  // value 0 is not stored, as ValeurService gives 0 for a missing service; writing 0 is the way to
  // remove one.
  std::erase_if(Valeurs, [&](const std::pair<TGUID, Cardinal>& V) { return V.first == AService; });
  if (AValeur) Valeurs.emplace_back(AService, AValeur);
  return ModifierClient(Numero, Client, false);
}

bool TCommunicationTcpServeur::ModifierBaseDemandee(Integer AIdentConnexion, TypeGenreBaseDemandee AGenre,
                                                    const String& ATexte) {
  TypeClientIP Client;
  const Cardinal Numero = ChercherClient(AIdentConnexion, Client);
  if (!Numero) return false;
  Client.GenreBaseDemandee = AGenre;
  Client.StrBaseDemandee = ATexte;
  return ModifierClient(Numero, Client, true);
}

bool TCommunicationTcpServeur::UtilisateurConnecte(Byte AGenreUtilisateur, Cardinal AIdentUtilisateur,
                                                   Cardinal AStatuts) const {
  if (!FClientsConnectes) return false;
  for (Cardinal Numero : FClientsConnectes->ListeNumeros()) {
    TypeClientIP Client;
    // AStatuts is a set with one bit for each status value: to accept statuses 2 and 3 the caller
    // gives (1 << 2) | (1 << 3) = 12.
    if (FClientsConnectes->LireSiExiste(Numero, Client) && Client.GenreUtilisateur == AGenreUtilisateur &&
        Client.IdentUtilisateur == AIdentUtilisateur && (AStatuts & (1u << Client.Statut)) != 0)
      return true;
  }
  return false;
}

void TCommunicationTcpServeur::DeconnecterClient(Cardinal ANumero, TypeModeDeconnexionApplicatif AMode,
                                                 TDateTime ADateLiberation) {
  TypeClientIP Client;
  if (!FClientsConnectes || !FClientsConnectes->LireSiExiste(ANumero, Client)) return;
  // Sent before the close, which hands it to the system. A carried connection has no socket of its
  // own: it gets only this order, through its relay, and its record stays.
  if (AMode != MDA_Aucun) EnvoyerDeconnexion(AdresseConnexion(Client.IdentConnexion), AMode, ADateLiberation);
  if (Client.IdentConnexion == Client.IdentConnexionParent)
    if (TConnexionTcp* C = Connexion(Client.IdentConnexion)) {
      C->Vider();
      C->Fermer();
      MarquerContactSansTentative(Client.IdentConnexion);
    }
}

void TCommunicationTcpServeur::DeconnecterConnexion(Integer AIdentConnexion, TypeModeDeconnexionApplicatif AMode,
                                                    TDateTime ADateLiberation) {
  TypeClientIP Client;
  if (const Cardinal Numero = ChercherClient(AIdentConnexion, Client)) DeconnecterClient(Numero, AMode, ADateLiberation);
}

bool TCommunicationTcpServeur::RetirerConnexionPortee(Integer AIdentConnexion) {
  TypeClientIP Client;
  const Cardinal Numero = ChercherClient(AIdentConnexion, Client);
  // Refuses a direct connection, whose record must go with its socket by way of SocketFerme.
  if (!Numero || Client.IdentConnexion == Client.IdentConnexionParent) return false;
  RetirerClient(Numero, true);
  return true;
}

// -- Writing

template <class F>
bool TCommunicationTcpServeur::PourChaqueDestinataire(const TypeInfosEchange& AInfos, F&& AFaire) const {
  // Calls AFaire for each connection that the addressing reaches, and tells whether there was one.
  // Destinations are sockets: carried connections are reached through their relay.
  if (!FClientsConnectes) return false;
  if (AInfos.Genre == GE_Unique) {
    // An order for a carried connection goes to its root. AFaire receives the relay's record, so
    // the frame is ciphered with the context of the relay's own socket.
    const TypeClientIP* Client =
        FClientsConnectes->ClientDeIdentConnexion(ChercherConnexionRacine(AInfos.IdentConnexion));
    TConnexionTcp* C = Client ? Connexion(Client->IdentConnexion) : nullptr;
    if (!C) return false;
    AFaire(*Client, C);
    return true;
  }
  if (AInfos.Genre > GE_TousLoguesAvecBasePublieeDemandee || AInfos.Genre == GE_Diffusion) return false;
  bool Trouve = false;
  // For the addressing of several, the identifier names the connection to leave out; 0 leaves out
  // none. AFaire may close a connection, which does not disturb this loop, because the entry
  // leaves FConnexions only in a later completion.
  for (const auto& [Ident, C] : FConnexions) {
    // Read where the table keeps it: a broadcast copies no connection's record.
    const TypeClientIP* Lu = Ident == AInfos.IdentConnexion ? nullptr : ClientDe(*C);
    if (!Lu || Lu->IdentConnexion != Lu->IdentConnexionParent || !C) continue;
    const TypeClientIP& Client = *Lu;
    const bool Logue = EstStatutLogue(Client.Statut);
    if ((AInfos.Genre == GE_TousLogues || AInfos.Genre == GE_TousLoguesSauf) && !Logue) continue;
    if (AInfos.Genre == GE_TousLoguesAvecBasePublieeDemandee && (!Logue || Client.GenreBaseDemandee != GBD_BasePubliee))
      continue;
    // Without an EstClientAdministrateur function no client counts as an administrator, and a
    // frame meant for administrators reaches no one.
    if (AInfos.AdministrateursSeulement && (!Logue || !EstClientAdministrateur || !EstClientAdministrateur(Client)))
      continue;
    Trouve = true;
    // False from AFaire ends the search; AUnDestinataire uses it to stop at the first destination.
    if (!AFaire(Client, C.get())) break;
  }
  return Trouve;
}

bool TCommunicationTcpServeur::AUnDestinataire(const TypeInfosEchange& AInfos) const {
  return PourChaqueDestinataire(AInfos, [](const TypeClientIP&, TConnexionTcp*) { return false; });
}

void TCommunicationTcpServeur::EmettreTrame(const TypeInfosEchange& AInfos, const TBytes& ATrame) {
  std::optional<TypeEmpreinteMD5> Empreinte;
  EmettreTrame(AInfos, ATrame, Empreinte);
}

void TCommunicationTcpServeur::EmettreTrame(const TypeInfosEchange& AInfos, const TBytes& ATrame,
                                            std::optional<TypeEmpreinteMD5>& AEmpreinte) {
  // One clear frame for every peer: its digest is taken once, and each ciphered copy is built
  // in one buffer, used again for the next peer and the next frame.
  TBytes Propre;
  // The member buffer belongs to the outermost call. A call made while it is in use takes its own
  // buffer instead, and so does not write over a frame that is still being sent.
  const bool Reprise = !FChiffreeOccupee;
  TBytes& Chiffree = Reprise ? FChiffree : Propre;
  FChiffreeOccupee = true;
  const TAuFinal Liberation([this, Reprise] {
    if (!Reprise) return;
    FChiffreeOccupee = false;
    // The room of a large frame is given back, as a pass's is.
    if (FChiffree.capacity() > CTailleMaxPasseGardee) TBytes().swap(FChiffree);
  });
  PourChaqueDestinataire(AInfos, [&](const TypeClientIP& AClient, TConnexionTcp* C) {
    // The digest is taken at the first ciphered destination and serves the following ones; if all
    // are in clear it is never computed. Ecrire copies the bytes it is given, which is why
    // Chiffree can be filled again for the next peer.
    if (AClient.InfosFluxDonnees.EstChiffre(CFluxEmission) && !AEmpreinte)
      CalculerMD5(ATrame.data(), ATrame.size(), AEmpreinte.emplace());
    Ecrire(*C, TramePourFlux(ATrame, AClient.InfosFluxDonnees, Chiffree, C->FChiffreurEmission,
                             AEmpreinte ? &*AEmpreinte : nullptr));
    return true;
  });
}

void TCommunicationTcpServeur::EmettreTramePreparee(TTramePreparee& ATrame, Cardinal ACode) {
  // The clear frame and its digest are kept in ATrame from one call to the next. ACode counts only
  // when the frame is built, so one ATrame must serve one code. The digest is cleared with each
  // new frame, because it must never describe an older one.
  if (ATrame.Claire.empty()) {
    try {
      ATrame.Claire = ConstruireTrameClaire(ConstruireOrdre(AdresseTousLogues(), ACode, nullptr, 0));
    } catch (const EExceptionTrame&) {
      return;  // a compressor failure sends nothing
    }
    ATrame.Empreinte.reset();
  }
  EmettreTrame(AdresseTousLogues(), ATrame.Claire, ATrame.Empreinte);
}

// -- Passes

void TCommunicationTcpServeur::OuvrirPasse(TConnexionTcp* AExpediteur) {
  // Three cases: in a pass of this component the read is counted and joins it; in a pass opened
  // elsewhere it joins without being counted; with no pass, one is opened and its end is posted.
  if (TPasseTraitement* Courante = TPasseTraitement::Courante()) {
    if (Courante == FPasse.get()) {
      ++FLecturesTour;
      if (AExpediteur && AExpediteur->FPasseExpediteur != FNumeroPasse) {
        AExpediteur->FPasseExpediteur = FNumeroPasse;
        // Frames held for it before it sent are now for a sender.
        if (!AExpediteur->FPasse.empty()) --FDestinatairesNonExpediteurs;
      }
    }
    return;
  }
  FPasse = std::make_unique<TPasseTraitement>();
  // The number replaces a reset of the connections: a connection whose FPasseExpediteur differs
  // from it has sent nothing in this pass.
  ++FNumeroPasse;
  FDestinatairesNonExpediteurs = 0;
  if (AExpediteur) AExpediteur->FPasseExpediteur = FNumeroPasse;
  FLecturesTour = 1;
  FToursPasse = 1;
  FDebutPasse = MaintenantStable();
  ProgrammerFinPasse();
}

void TCommunicationTcpServeur::ProgrammerFinPasse() {
  // The end is a handler posted now: it runs after the completions that are ready with this
  // one, whose orders join the pass.
  asio::post(FContexte, [this, Jeton = std::weak_ptr<char>(FJeton)] {
    if (!Jeton.expired()) TerminerPasse();
  });
}

void TCommunicationTcpServeur::TerminerPasse() {
  if (!FPasse) return;
  // Reads beside the one that opened the pass (or any read in a later round) mean that other
  // peers are sending: the sockets are looked at once more before the end, which is posted
  // again behind that look, so that the orders that arrived meanwhile join the pass and their
  // frames leave with the others, one write per connection. That gathers only when the pass
  // holds frames for connections that sent nothing in it (what is sent to every connection):
  // the answers to its senders alone would gain nothing by waiting. A lone peer's pass ends at
  // once; a busy one stops growing after CDureeMaxPasseMs, so that no answer waits longer.
  if (FLecturesTour > (FToursPasse == 1 ? 1 : 0) && FDestinatairesNonExpediteurs > 0 &&
      MaintenantStable() - FDebutPasse < std::chrono::milliseconds(CDureeMaxPasseMs)) {
    // The count starts again for the new round. A first round with one read ends the pass; with
    // two reads and a frame held for a silent connection, a second round is posted, and it needs
    // only one more read to lead to a third.
    FLecturesTour = 0;
    ++FToursPasse;
    ProgrammerFinPasse();
    return;
  }
  // Taken out of FPasse first, so that the member is free for the next pass and this one is
  // destroyed on every way out. Terminer calls EnvoyerPasse through the function that Ecrire
  // registered.
  const std::unique_ptr<TPasseTraitement> Passe = std::move(FPasse);
  try {
    Passe->Terminer();
  } catch (...) {
    // Without a SurEchecPasse function the failure goes on to the event loop.
    if (!SurEchecPasse) throw;
    SurEchecPasse(std::current_exception());
  }
}

void TCommunicationTcpServeur::DebutOrdreRecu() {
  // While the count is above 0, Ecrire marks what it holds as produced by an order. It is a count
  // and not a flag because one order may be processed inside another. Outside a pass nothing is
  // held, so nothing is counted.
  if (TPasseTraitement::Courante()) ++FOrdresEnCours;
}

void TCommunicationTcpServeur::FinOrdreRecu(std::function<void(const std::exception&)> ARepondreEnErreur) {
  // The count is 0 when the order began outside a pass, or when EnvoyerPasse has reset it in the
  // middle of the order; there is nothing to undo then.
  if (FOrdresEnCours == 0) return;
  --FOrdresEnCours;
  if (ARepondreEnErreur && TPasseTraitement::Courante()) FReponsesEnErreur.push_back(std::move(ARepondreEnErreur));
}

// Ends the pass for every connection that has frames held: writes them, or after a failure removes
// those that orders produced and then sends the answers that carry the failure.
void TCommunicationTcpServeur::EnvoyerPasse(const std::exception_ptr& AEchec) {
  // The lists are taken out and emptied before anything is sent, as the answers below go through
  // Ecrire and may fill them again.
  const std::vector<Integer> Connexions = std::move(FConnexionsPasse);
  FConnexionsPasse.clear();
  std::vector<std::function<void(const std::exception&)>> Reponses = std::move(FReponsesEnErreur);
  FReponsesEnErreur.clear();
  FOrdresEnCours = 0;
  for (const Integer Ident : Connexions) {
    TConnexionTcp* C = Connexion(Ident);
    if (!C) continue;
    // Taken out of the connection while they go: a close on the way sends nothing twice.
    TBytes Tenues = std::move(C->FPasse);
    C->FPasse.clear();
    if (AEchec) {
      // What the orders of a failed pass produced does not leave; the rest does, closed up in
      // place.
      size_t Garde = 0;
      size_t Debut = 0;
      const auto Garder = [&](size_t ADe, size_t AA) {
        if (Garde != ADe) std::memmove(Tenues.data() + Garde, Tenues.data() + ADe, AA - ADe);
        Garde += AA - ADe;
      };
      // Keeps what lies between the marked ranges. With 100 bytes held and the ranges 20-50 and
      // 70-100, bytes 0-20 stay in place, 50-70 move to 20, the empty end adds nothing, and 40
      // bytes are left. The ranges are in ascending order because Ecrire only appends.
      for (const auto& [ZoneDebut, ZoneFin] : C->FZonesOrdres) {
        Garder(Debut, ZoneDebut);
        Debut = ZoneFin;
      }
      Garder(Debut, Tenues.size());
      Tenues.resize(Garde);
    }
    C->FZonesOrdres.clear();
    // Copied behind what waits; their room is given back for the next pass, unless one pass
    // made it large. A connection with nothing waiting is written from them at once (the write
    // its Vider below would make): only what the socket does not take is copied.
    if (!Tenues.empty() && C->FSocket.is_open()) {
      // The direct write is allowed only when nothing waits, or these frames would pass in front
      // of older ones. After a failure the frames go through the buffer, where the answers can
      // follow them.
      if (!AEchec && C->FEmission->EstVide() && !C->FEcritureEnAttente) {
        const size_t Pris = TBufferDynamique::EcrireSocket(C->FHandle, Tenues.data(), Tenues.size());
        if (Pris < Tenues.size()) {
          C->FEmission->Put(Tenues.data() + Pris, Tenues.size() - Pris);
          C->AttendreEcriture();
        }
      } else {
        Ajouter(*C, Tenues.data(), Tenues.size());
      }
    }
    Tenues.clear();
    // The emptied buffer goes back to the connection for its capacity alone, and only if nothing
    // has been held there meanwhile, which this would overwrite.
    if (Tenues.capacity() <= CTailleMaxPasseGardee && C->FPasse.empty()) C->FPasse = std::move(Tenues);
  }
  if (AEchec) {
    // Each order of the pass is answered with the failure.
    try {
      std::rethrow_exception(AEchec);
    } catch (const std::exception& E) {
      for (const auto& Repondre : Reponses) Repondre(E);
    } catch (...) {
    }
  }
  // Each connection is looked up again, since it may have gone while the others were written. One
  // that waits for its socket is left to that completion.
  for (const Integer Ident : Connexions)
    if (TConnexionTcp* C = Connexion(Ident); C && !C->FEcritureEnAttente) C->Vider();
}

void TCommunicationTcpServeur::Ecrire(TConnexionTcp& AConnexion, const TBytes& ATrame) {
  QV_DCHECK(Application().SurThreadBoucle());
  // Stopped here and started again below, so its delay runs from the last frame sent.
  FTimerKeepAlive.SetEnabled(false);
  if (!AConnexion.FSocket.is_open()) return;
  if (TPasseTraitement* Passe = TPasseTraitement::Courante()) {
    // Held until the pass is durable.
    if (AConnexion.FPasse.empty()) {
      // An empty FPasse means the first frame held for this connection, so it enters the list
      // once. If it has sent nothing in this pass it is also counted among those for whom
      // TerminerPasse may wait longer.
      FConnexionsPasse.push_back(AConnexion.FIdent);
      if (AConnexion.FPasseExpediteur != FNumeroPasse) ++FDestinatairesNonExpediteurs;
    }
    const size_t Debut = AConnexion.FPasse.size();
    AConnexion.FPasse.insert(AConnexion.FPasse.end(), ATrame.begin(), ATrame.end());
    if (FOrdresEnCours > 0) {
      auto& Zones = AConnexion.FZonesOrdres;
      // Frames that follow one another directly make one range. Order frames at 0-40 and 40-90
      // give 0-90; after another frame at 90-100, an order frame at 100-130 starts a second range.
      if (!Zones.empty() && Zones.back().second == Debut)
        Zones.back().second = AConnexion.FPasse.size();
      else
        Zones.emplace_back(Debut, AConnexion.FPasse.size());
    }
    Passe->AjouterEnvoi(this, [this](const std::exception_ptr& AEchec) { EnvoyerPasse(AEchec); });
    FTimerKeepAlive.SetEnabled(FKeepSocketTcpAlive && Actif());
    return;
  }
  Ajouter(AConnexion, ATrame);
  // Outside a pass the write is posted rather than made at once, unless the connection already
  // waits for its socket. Ajouter may have closed the socket, hence the test.
  if (AConnexion.FSocket.is_open() && !AConnexion.FEcritureEnAttente) AConnexion.ProgrammerVidage();
  FTimerKeepAlive.SetEnabled(FKeepSocketTcpAlive && Actif());
}

void TCommunicationTcpServeur::Ajouter(TConnexionTcp& AConnexion, const TBytes& ATrame) {
  Ajouter(AConnexion, ATrame.data(), ATrame.size());
}

void TCommunicationTcpServeur::Ajouter(TConnexionTcp& AConnexion, const Byte* AOctets, size_t ATaille) {
  // Appended to what the connection has not sent yet: a connection still waiting for its
  // socket gets the frames behind the others, written when the socket takes more.
  const bool Attente = !AConnexion.FEmission->EstVide();
  AConnexion.FEmission->Put(AOctets, ATaille);
  // One frame alone, whatever its size, is the peer's to read.
  if (Attente && AConnexion.FEmission->GetSize() > TailleMaxEnvoi) {
    // A peer that does not read: dropped without order.
    AConnexion.FEmission->Clear();
    AConnexion.Fermer();
  }
}

// -- Handlers

bool TCommunicationTcpServeur::TraiterEnvoyerHost(const TypeAdresseSocket&, const TypeInfosEchange& AInfos,
                                                  const Byte* ADonnees, Cardinal ATaille) {
  TypeClientIP Client;
  const Cardinal Numero = ChercherClient(AInfos.IdentConnexion, Client);
  if (!Numero) return true;
  // Only a direct connection has its kind checked and gets an answer. For a carried one the record
  // is completed with what was sent in its name.
  const bool Direct = Client.IdentConnexion == Client.IdentConnexionParent;
  TypeEnvoiHostClient Host;
  // A record of an unknown size changes nothing in the table, yet a direct connection still gets
  // the server's answer below.
  if (Host.LireOctets(ADonnees, ATaille)) {
    if (Direct) {
      EchecBlackListage(Texte(SEvenementIdentificationMachine), Client.Adresse, Texte(SRaisonIdentificationMachine),
                        Host.Host.EnChaine());
      const bool GenreConnu = Host.Genre == GP_Serveur || Host.Genre == GP_Client || Host.Genre == GP_ServeurHttp ||
                              Host.Genre == GP_Relais || Host.Genre == GP_ServiceWeb;
      if (!GenreConnu || (GenreAutorise && !GenreAutorise(TexteAdresseSocket(Client.Adresse), Host.Genre))) {
        DeconnecterConnexion(Client.IdentConnexion, MDA_AdresseIpInterditeACeTypeDeClient);
        // False makes the base class stop decoding this buffer: the orders that follow from a
        // refused machine are not processed.
        return false;
      }
    }
    Client.GenreClient = Host.Genre;
    Client.Host = Host.Host.EnChaine();
    Client.Version = Host.Version;
    // Written through ModifierClient for the sake of the connection's copy of the kind: from here
    // on AttribuerExpediteur treats a machine that said it is a relay as one.
    ModifierClient(Numero, Client, false);
    if (SurReceptionHost) SurReceptionHost(this, Client.IdentConnexion, Host);
  }
  if (!Direct) return true;
  // An older peer, known by its 53-byte record, is answered with the older 109-byte one; every
  // other size gets the current 402 bytes.
  if (ATaille != TypeEnvoiHostClient::TailleOctetsAncienne) {
    EnvoyerHost(AdresseConnexion(Client.IdentConnexion));
    return true;
  }
  Byte Ancien[TypeEnvoiHostServeur::TailleOctetsAncienne];
  HostLocal(Client.IdentConnexion).EcrireOctetsAncien(Ancien);
  EnvoyerOrdre(AdresseConnexion(Client.IdentConnexion), CM_ENVOYER_HOST, Ancien, sizeof Ancien);
  return true;
}

bool TCommunicationTcpServeur::TraiterDemanderHost(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, const Byte*,
                                                   Cardinal) {
  EnvoyerHost(AdresseConnexion(AInfos.IdentConnexion));
  return true;
}

bool TCommunicationTcpServeur::TraiterDeconnexion(const TypeAdresseSocket&, const TypeInfosEchange& AInfos,
                                                  const Byte* ADonnees, Cardinal ATaille) {
  TypeClientIP Client;
  // An order of another size is ignored without stopping the decoding. The handler only passes the
  // notice on; the record is removed when the socket itself closes.
  if (!ChercherClient(AInfos.IdentConnexion, Client) || ATaille != TypeDeconnexionApplicatif::TailleOctets) return true;
  TypeDeconnexionApplicatif Deconnexion;
  Deconnexion.LireOctets(ADonnees);
  if (OnDeconnexionApplicatif)
    OnDeconnexionApplicatif(this, AInfos.IdentConnexion, Deconnexion.Mode, Deconnexion.DateLiberation);
  return true;
}

bool TCommunicationTcpServeur::TraiterDemandeIdentConnexion(const TypeAdresseSocket&, const TypeInfosEchange& AInfos,
                                                            const Byte* ADonnees, Cardinal ATaille) {
  if (FTraceDebugME) FTraceDebugME->Tracer(u"TCommunicationTcpServeur.TraiterDemandeIdentConnexion () --->", 1);
  if (ATaille != 4 && ATaille != 20) return true;
  // Only a direct connection that introduced itself as a relay may have clients carried, and
  // only up to a bound: each carried client is a record of the table.
  TypeClientIP Demandeur;
  if (!ChercherClient(AInfos.IdentConnexion, Demandeur) || Demandeur.IdentConnexion != Demandeur.IdentConnexionParent ||
      Demandeur.GenreClient != GP_Relais ||
      FClientsConnectes->NumerosConnexionsFilles(AInfos.IdentConnexion).size() >= CMaxConnexionsPorteesParRelais) {
    if (FTraceDebugME)
      FTraceDebugME->FormatterEtTracer(u"Demande d'identifiant refusée (connexion %d)", {AInfos.IdentConnexion}, 1);
    return true;
  }
  const Cardinal Reference = LireCardinalLE(ADonnees);
  TypeClientIP Client;
  if (ATaille == 20) {
    // The 16 bytes behind the reference are the client's socket address as the relay saw it. They
    // fill the sockaddr_in base of the record's address directly, in the layout of that structure.
    std::memcpy(static_cast<sockaddr_in*>(&Client.Adresse), ADonnees + 4, 16);
  } else {
    Client.Adresse = AdresseSocketIPv4(0, 0);
  }
  const Integer Ident = FProchainNumero;
  Client.ConnexionPrete = true;
  Client.IdentConnexion = Ident;
  // The parent is the relay, and this link is what makes the connection a carried one: frames for
  // it climb to the relay, and it is removed with the relay. It has buffers of its own but no
  // entry in FConnexions.
  Client.IdentConnexionParent = AInfos.IdentConnexion;
  Client.HeureConnexion = Now();
  Client.Proto = TCP;
  Client.Statut = NonAutorise;
  Client.BuffersCommunication = {TRefBufferDynamique::Creer(), TRefBufferDynamique::Creer()};
  Client.InfosFluxDonnees.InitialiserClair();
  Client.IdentProfilServeur = Demandeur.IdentProfilServeur;
  Cardinal Numero = 0;
  try {
    Numero = FClientsConnectes->Creer(Client);
  } catch (const Exception&) {
    Numero = 0;
  }
  if (!Numero) return true;
  const auto O = Octets4(Client.Adresse);
  if (FTraceDebugME)
    FTraceDebugME->FormatterEtTracer(u"Client #%d connecté à travers un intermédiaire (adresse:%d.%d.%d.%d)",
                                     {Ident, O[0], O[1], O[2], O[3]}, 1);
  // No answer is sent from here: the event passes on the relay's reference and the new identifier,
  // and EnvoyerIdentConnexion is the method that sends such a pair.
  if (SurIdentConnexion) SurIdentConnexion(this, static_cast<Integer>(Reference), Ident);
  ++FProchainNumero;
  Notifier(GCCC_Creation, Ident, Client.IdentProfilServeur);
  return true;
}

bool TCommunicationTcpServeur::TraiterTraitementLong(const TypeAdresseSocket&, const TypeInfosEchange& AInfos,
                                                     const Byte* ADonnees, Cardinal) {
  TypeClientIP Client;
  const Cardinal Numero = ChercherClient(AInfos.IdentConnexion, Client);
  if (!Numero) return true;
  TypeEtatTraitementLong Etat;
  Etat.LireOctets(ADonnees);
  // The state asked is compared with the server's, not with the client's. While client A has a
  // long processing, B asking for one is answered false. When A ends its own the states differ,
  // its record is changed, the server's state falls to false and A is answered with false, the new
  // state.
  if (Etat.Active == FTraitementLongEnCours) {
    EnvoyerReponseTraitementLong(AInfos.IdentConnexion, false);
    return true;
  }
  if (Client.TraitementLongEnCours != Etat.Active) {
    Client.TraitementLongEnCours = Etat.Active;
    FClientsConnectes->Modifier(Numero, Client);
    if (SurChangementTraitementLong) SurChangementTraitementLong(this, Etat.Active, GP_Client, AInfos.IdentConnexion);
    // Comes before the answer, so the server's state is already settled, and announced if it
    // changed, when the client reads its own answer.
    RecalculerTraitementLong();
  }
  EnvoyerReponseTraitementLong(AInfos.IdentConnexion, Etat.Active);
  return true;
}

void TCommunicationTcpServeur::ReceptionRequeteOrdreReseau(const TypeAdresseSocket&, const TypeInfosEchange& AInfos,
                                                           const TypeEnteteRequeteOrdreReseau& AEntete,
                                                           const Byte* AOrdre, size_t ATaille) {
  const String NomClasse = AEntete.NomClasse.EnChaine();
  if (!OrdreReseauAutorise ||
      OrdreReseauAutorise(AInfos.IdentConnexion, NomClasse, AEntete.GenreInterlocuteur, AEntete.AutorisationsSpeciales)) {
    if (SurReceptionRequete) SurReceptionRequete(AInfos, AEntete, AOrdre, ATaille);
    return;
  }
  String Nom;
  bool Synchrone = true;
  // A refused request that expects no answer is dropped in silence. Synchrone starts as true, so a
  // request whose header cannot be read is answered like a synchronous one.
  if (LireEnteteRequete(AOrdre, ATaille, Nom, Synchrone) && !Synchrone) return;  // dropped
  // The refusal goes back as an ordinary answer holding an order that carries an exception, under
  // that order's class name, so the sender reads it like any other answer.
  const TObjetPossede Reponse(
      Construire<TOrdreDeclencherException>(Exception(Texte(SReponseForceeNonAutorisee)), TRef<IInterlocuteur>()));
  auto* Ordre = dynamic_cast<TOrdreDeclencherException*>(Reponse.get());
  const TBytes Octets = TTransportOrdresReseau::RepondreOrdre(Ordre);
  RepondreOrdreReseau(AdresseConnexion(AInfos.IdentConnexion), Ordre->GetMetaInfoClasse()->GetNom(), Octets.data(),
                      Octets.size());
}

void TCommunicationTcpServeur::ReceptionReponseOrdreReseau(const TypeAdresseSocket&, const TypeInfosEchange& AInfos,
                                                           const TypeEnteteReponseOrdreReseau& AEntete,
                                                           const Byte* AOrdre, size_t ATaille) {
  if (SurReceptionReponse) SurReceptionReponse(AInfos, AEntete, AOrdre, ATaille);
}

// -- Orders sent

void TCommunicationTcpServeur::EnvoyerReponseLogin(Integer AIdentConnexion, Word AValeur) {
  Byte Donnees[2];
  EcrireWordLE(Donnees, AValeur);
  EnvoyerOrdre(AdresseConnexion(AIdentConnexion), CM_REPONSE_LOGIN, Donnees, sizeof Donnees);
}

void TCommunicationTcpServeur::EnvoyerIdentConnexion(Integer AIdentConnexion, Cardinal AReference, Cardinal AIdent) {
  Byte Donnees[8];
  EcrireCardinalLE(Donnees, AReference);
  EcrireCardinalLE(Donnees + 4, AIdent);
  EnvoyerOrdre(AdresseConnexion(AIdentConnexion), CM_ENVOYER_IDENT_CONNEXION, Donnees, sizeof Donnees);
}

void TCommunicationTcpServeur::EnvoyerReponseModeExclusif(Integer AIdentConnexion, bool AValeur) {
  const Byte Valeur = AValeur ? 1 : 0;
  EnvoyerOrdre(AdresseConnexion(AIdentConnexion), CM_REPONSE_MODE_EXCLUSIF, &Valeur, 1);
}

void TCommunicationTcpServeur::EnvoyerReponseQuitterModeExclusif(Integer AIdentConnexion, bool AValeur) {
  const Byte Valeur = AValeur ? 1 : 0;
  EnvoyerOrdre(AdresseConnexion(AIdentConnexion), CM_REPONSE_QUITTER_MODE_EXCLUSIF, &Valeur, 1);
}

void TCommunicationTcpServeur::EnvoyerReponseTraitementLong(Integer AIdentConnexion, bool AValeur) {
  const Byte Valeur = AValeur ? 1 : 0;
  EnvoyerOrdre(AdresseConnexion(AIdentConnexion), CM_REPONSE_TRAITEMENT_LONG, &Valeur, 1);
}

void TCommunicationTcpServeur::EnvoyerReponseIdentification(Integer AIdentConnexion, bool AIdentifie) {
  TypeClientIP Client;
  const Cardinal Numero = ChercherClient(AIdentConnexion, Client);
  if (!Numero) return;
  // A refusal names no one and leaves the record as it is (a connection that may not identify
  // again keeps what it holds): its answer is built from empty credentials and its challenge is
  // not kept.
  if (!AIdentifie) {
    Client.GenreUtilisateur = 0;
    Client.IdentUtilisateur = 0;
    Client.IdentEtendu = 0;
    Client.Login.SetValeur(u"");
    Client.MotDePasse.SetValeur(u"");
    Client.LoginEtendu.SetValeur(u"");
    Client.MotDePasseEtendu.SetValeur(u"");
  }
  // The answer of 154 bytes: the kind of user at 0, its identifier at 4, the login at 8 for a
  // carried connection only, the extended identifier at 76, the result at 80 (0 identified, 4
  // refused) and the ciphered challenge at 82, where 82 + 72 = 154. The bytes between stay zero.
  Byte Donnees[154] = {};
  Donnees[0] = Client.GenreUtilisateur;
  EcrireCardinalLE(Donnees + 4, Client.IdentUtilisateur);
  if (Client.IdentConnexion != Client.IdentConnexionParent)
    std::memcpy(Donnees + 8, Client.Login.FValeurCryptee.data(), Client.Login.FValeurCryptee.size());
  EcrireCardinalLE(Donnees + 76, Client.IdentEtendu);
  Donnees[80] = AIdentifie ? 0 : 4;
  GenererOctetsAleatoires(Client.Challenge.data(), Client.Challenge.size());
  TChiffreurClientServeur Chiffreur(Client.Login, Client.MotDePasse, Client.LoginEtendu, Client.MotDePasseEtendu);
  Chiffreur.Chiffrer(Client.Challenge.data(), Client.Challenge.size(), Donnees + 82, 72);
  // The record keeps the very challenge that was just ciphered for the peer, so it must be written
  // after the draw.
  if (AIdentifie) FClientsConnectes->Modifier(Numero, Client);
  EnvoyerOrdre(AdresseConnexion(AIdentConnexion), CM_REPONSE_IDENTIFICATION, Donnees, sizeof Donnees);
}

String TCommunicationTcpServeur::EnvoyerReponseAuthentification(Integer AIdentConnexion, bool AAccepte,
                                                                const Byte* ADonnees16) {
  TypeClientIP Client;
  if (!ChercherClient(AIdentConnexion, Client)) return u"";
  // The answer of 342 bytes: the result at 0 (0 accepted, 3 refused), the kind of user at 1, the
  // identifiers at 4 and 8, 32 masked bytes at 12, a text at 44, the length of the ciphered block
  // at 168 and the block itself from 172 to 340. The last two bytes stay zero.
  Byte Donnees[342] = {};
  Donnees[0] = AAccepte ? 0 : 3;
  Donnees[1] = Client.GenreUtilisateur;
  EcrireCardinalLE(Donnees + 4, Client.IdentUtilisateur);
  EcrireCardinalLE(Donnees + 8, Client.IdentEtendu);
  if (AAccepte && ADonnees16) MasquerDonnees(ADonnees16, Client.Masque, Donnees + 12);
  const String Cle = TCustomCodage::GetRandomString(60, false, true, true);
  TypeChaineCourte60 EnClair;
  // For a carried connection the text at 44 is the key itself; for a direct one it is another
  // random string, and the key is found in the ciphered block alone.
  EnClair = Client.IdentConnexion != Client.IdentConnexionParent ? Cle
                                                                   : TCustomCodage::GetRandomString(60, false, true, true);
  EnClair.EcrireOctets(Donnees + 44);
  EcrireCardinalLE(Donnees + 168, 168);
  TypeChaineCourte60 CleChiffree;
  CleChiffree = Cle;
  Byte Clair[TypeChaineCourte60::TailleOctets];
  CleChiffree.EcrireOctets(Clair);
  TChiffreurClientServeur Chiffreur(Client.Login, Client.MotDePasse, Client.LoginEtendu, Client.MotDePasseEtendu);
  Chiffreur.Chiffrer(Clair, sizeof Clair, Donnees + 172, 168);
  EnvoyerOrdre(AdresseConnexion(AIdentConnexion), CM_REPONSE_AUTHENTIFICATION, Donnees, sizeof Donnees);
  // The caller gets the key only when the peer is accepted. An empty text stands for a refusal or
  // for a connection that is no longer in the table.
  return AAccepte ? Cle : String();
}

void TCommunicationTcpServeur::RecalculerModeExclusif(bool AExclusif, bool AVerrou) {
  // The server's mode and lock are each true when at least one logged client holds its own. The
  // two parameters choose which of them to bring up to date.
  bool Exclusif = false, Verrou = false;
  if (FClientsConnectes)
    for (Cardinal Numero : FClientsConnectes->ListeNumeros()) {
      TypeClientIP Client;
      if (!FClientsConnectes->LireSiExiste(Numero, Client) || !EstStatutLogue(Client.Statut)) continue;
      Exclusif = Exclusif || Client.ModeExclusif;
      Verrou = Verrou || Client.ModeExclusifVerrouille;
    }
  if (AExclusif) ChangerModeExclusif(Exclusif, GP_Serveur, 0);
  if (AVerrou) ChangerVerrouModeExclusif(Verrou, GP_Serveur, 0);
}

// -- Machines to contact

void TCommunicationTcpServeur::AjouterClientAContacter(const TypeClientAContacter& AClient) {
  TypeClientAContacter Client = AClient;
  // The line enters the table idle, whatever state the caller's copy held, so the next tick of the
  // contact timer takes it up.
  Client.CnxEnCours = false;
  Client.IdentConnexion = 0;
  Client.WinSocket = -1;
  FClientsAContacter->Creer(Client);
  if (SurChangementClientsAContacter) SurChangementClientsAContacter();
}

void TCommunicationTcpServeur::ContacterClients() {
  bool Tentative = false;
  const std::weak_ptr<char> Jeton = FJeton;
  for (Cardinal Numero : FClientsAContacter->ListeNumeros()) {
    TypeClientAContacter Contact;
    // A line already being called or already connected is skipped, so each machine has one attempt
    // or one connection at a time.
    if (!FClientsAContacter->LireSiExiste(Numero, Contact) || Contact.CnxEnCours || Contact.IdentConnexion != 0) continue;
    Word Port = 0;
    if (!PortDeTexte(Contact.Port.EnChaine(), "tcp", Port)) continue;
    String Adresse;
    for (char16_t C : Contact.Adresse.EnChaine())
      if (C != u' ') Adresse += C;
    auto Socket = std::make_shared<tcp::socket>(FContexte);
    auto Resolveur = std::make_shared<tcp::resolver>(FContexte);
    // The socket is kept here so that the destructor can close it while the attempt is still under
    // way.
    FContacts[Numero] = Socket;
    // Written to the table before the attempt starts: the next tick may come before the attempt
    // ends and would otherwise start a second one.
    Contact.CnxEnCours = true;
    FClientsAContacter->Modifier(Numero, Contact);
    Tentative = true;
    // Completions after the component is gone see its token expired and do nothing.
    auto Echec = [this, Numero] {
      FContacts.erase(Numero);
      TypeClientAContacter C;
      if (!FClientsAContacter->LireSiExiste(Numero, C)) return;
      C.CnxEnCours = false;
      FClientsAContacter->Modifier(Numero, C);
      if (SurChangementClientsAContacter) SurChangementClientsAContacter();
    };
    // The completion holds the resolver and the socket, which must live until the address is
    // resolved and the connection made.
    Resolveur->async_resolve(
        StringVersUtf8(Adresse), std::to_string(Port),
        [this, Jeton, Numero, Socket, Resolveur, Echec](const asio::error_code& E, const tcp::resolver::results_type& R) {
          if (Jeton.expired()) return;
          if (E) {
            Echec();
            return;
          }
          asio::async_connect(*Socket, R, [this, Jeton, Numero, Socket, Echec](const asio::error_code& E2, const tcp::endpoint&) {
            if (Jeton.expired()) return;
            if (E2) {
              Echec();
              return;
            }
            if (FTraceDebugME) FTraceDebugME->Tracer(u"TCommunicationTcpServeur.ClientContacte () --->", 1);
            FContacts.erase(Numero);
            // If the component was deactivated meanwhile, no connection is created and the socket
            // closes with its last holder. The line then keeps identifier 0, as it does when
            // CreerConnexion refuses, and is called again later.
            const Integer Ident = Actif() ? CreerConnexion(std::move(*Socket), true) : 0;
            TypeClientAContacter C;
            // Read again rather than taken from the earlier copy, because the line may have been
            // changed or removed during the attempt.
            if (FClientsAContacter->LireSiExiste(Numero, C)) {
              C.CnxEnCours = false;
              C.IdentConnexion = static_cast<Cardinal>(Ident);
              if (TConnexionTcp* Cnx = Connexion(Ident)) C.WinSocket = Cnx->FHandle;
              FClientsAContacter->Modifier(Numero, C);
            }
            if (SurChangementClientsAContacter) SurChangementClientsAContacter();
            if (FTraceDebugME) FTraceDebugME->Tracer(u"TCommunicationTcpServeur.ClientContacte () <---", 1);
          });
        });
  }
  if (Tentative && SurChangementClientsAContacter) SurChangementClientsAContacter();
}

// ---------------------------------------------------------------------------------------------

void BrancherBlackListage(TCommunicationTcpServeur& ATransport, TClassBlackListageClientServeur& ABlackListage) {
  // The base class's links are made first, then those that only TCP uses. The functions keep the
  // address of the black-lister, which must therefore live as long as the transport calls them.
  BrancherBlackListage(static_cast<TCommunicationIp&>(ATransport), ABlackListage);
  TClassBlackListageClientServeur* BlackListage = &ABlackListage;
  ATransport.AutoriserAdresse = [BlackListage](const String& AAdresse, const String& AIdentifiantMachine,
                                               TDateTime& ADateLiberation) {
    TypeDuree Delai;
    if (BlackListage->AutoriserEvenement(AAdresse, AIdentifiantMachine, Delai)) return true;
    // The remaining delay becomes the date of release, the form in which the disconnection order
    // carries it to the peer.
    ADateLiberation = Now() + Delai;
    return false;
  };
  // Each kind of process has its own check of the address; a kind that is not listed is refused.
  ATransport.GenreAutorise = [BlackListage](const String& AAdresse, TypeGenreProcess AGenre) {
    switch (AGenre) {
      case GP_Serveur:
        return BlackListage->EstUneIPServeurAutorise(AAdresse);
      case GP_Client:
        return BlackListage->EstUneIPClientAutorise(AAdresse);
      case GP_ServeurHttp:
        return BlackListage->EstUneIPServeurHttpAutorise(AAdresse);
      case GP_Relais:
        return BlackListage->EstUneIPRelaisAutorise(AAdresse);
      case GP_ServiceWeb:
        return BlackListage->EstUneIPServiceWebAutorise(AAdresse);
      default:
        return false;
    }
  };
}

}  // namespace qv
