/*
 * Sends and receives orders as UDP datagrams through one socket on the application's event loop. A
 * received datagram goes from the completion handler to Recevoir, then to DatagrammeRecu, which on
 * the server finds or creates the sender's record by its address, puts the bytes in that peer's
 * buffer and decodes them. The order handlers look the peer up again by address, because an
 * earlier order may have forgotten it. Sending ends in EmettreTrame, which broadcasts or writes to
 * the peers given by Destinations. UDP has no disconnection of its own, so a peer's record lasts
 * until its timer expires, it sends CM_DECONNEXION or the transport stops.
 */
#include "net/CommunicationUdp.h"

#include <ifaddrs.h>

#include <cstring>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Asio.h"
#include "core/base/AuFinal.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "net/ExceptionsReseau.h"

namespace qv {

// Byte 0 holds the kind and the name starts at byte 1, its length first, which is how
// TraiterDemanderPresence reads it back. The block is cleared beforehand so that bytes the name
// does not fill leave as zeros.
void TypeDemandePresence::EcrireOctets(Byte* D) const {
  std::memset(D, 0, TailleOctets);
  D[0] = Genre;
  NomApplication.EcrireOctets(D + 1);
}

// ---------------------------------------------------------------------------------------------
// TCommunicationUdp

TCommunicationUdp::TCommunicationUdp() : TCommunicationIp(CTransportUDP) {
  FInfosFluxDonnees.InitialiserClair();
  TailleEtapeDecompression = CTailleEtapeDecompression;
  EnregistrerOrdre(CM_SIGNALER_PRESENCE, u"CM_SIGNALER_PRESENCE",
                   Traitement(&TCommunicationUdp::TraiterSignalerPresence), 0, 0);
  EnregistrerOrdresReseau();
}

TCommunicationUdp::~TCommunicationUdp() {
  *FVivant = false;
  // Closing cancels the pending reception, but its completion still arrives later from the event
  // loop. That is why the handler in ArmerReception tests Vivant before it touches a member.
  if (FSocket) {
    asio::error_code Ignoree;
    FSocket->close(Ignoree);
  }
}

// Gives 0 while no socket is open. When the configured port is "0", this is the port the system
// chose at the bind.
Word TCommunicationUdp::PortLie() const {
  if (!FSocket || !FSocket->is_open()) return 0;
  asio::error_code Erreur;
  const auto Point = FSocket->local_endpoint(Erreur);
  return Erreur ? 0 : Point.port();
}

// A distant port text that does not convert gives 0, and EmettreTrame then sends no broadcast.
Word TCommunicationUdp::PortDiffusion() const {
  Word Port = 0;
  return PortDeTexte(FPortDistant, "udp", Port) ? Port : 0;
}

// Opens and binds the socket, then starts receiving. An unusable port or address, or a socket
// failure, is raised as an exception.
bool TCommunicationUdp::ActiverCommunication() {
  Word Port = 0;
  if (!PortDeTexte(FPortLocal, "udp", Port)) throw EConversionPortImpossible(FPortLocal);
  asio::error_code Erreur;
  const asio::ip::address_v4 Adresse = asio::ip::make_address_v4(StringVersUtf8(FAdresseLocale), Erreur);
  if (Erreur) throw EConversionPortImpossible(FAdresseLocale);
  // Built in a local variable, so that an exception below closes this socket and leaves FSocket as
  // it was.
  auto Socket = std::make_unique<asio::ip::udp::socket>(Application().Contexte());
  Socket->open(asio::ip::udp::v4(), Erreur);
  // Each step runs only if the previous one succeeded, so Erreur keeps the first failure.
  if (!Erreur) Socket->bind({Adresse, Port}, Erreur);
  // Without this option the system refuses to send to the broadcast address used by EmettreTrame.
  if (!Erreur) Socket->set_option(asio::socket_base::broadcast(true), Erreur);
  if (Erreur && Erreur != asio::error::would_block) {
    FDerniereErreurSocket = Erreur.value();
    if (Erreur == asio::error::address_in_use) throw EActivationImpossible(UDP, Port);
    throw EErreurReseau(Erreur.value(), Utf8VersString(Erreur.message()));
  }
  FSocket = std::move(Socket);
  // Listed before the first reception, since Recevoir compares senders with these addresses.
  FAdressesLocales = ListerAdressesLocales();
  ArmerReception();
  return TCommunicationIp::ActiverCommunication();
}

bool TCommunicationUdp::DesactiverCommunication(Integer AMode) {
  TCommunicationIp::DesactiverCommunication(AMode);
  if (FSocket) {
    asio::error_code Ignoree;
    FSocket->close(Ignoree);
    // With FSocket empty, a completion still queued for the old socket no longer matches it and
    // stops there.
    FSocket.reset();
  }
  return true;
}

// The action is posted, not called: it runs from a later turn of the event loop, once the current
// handler has returned.
void TCommunicationUdp::Planifier(std::function<void()> AAction) {
  asio::post(Application().Contexte(), std::move(AAction));
}

// Arms the reception of a single datagram; the handler arms the next one when it has finished.
// FTamponReception and FSource are shared by all receptions, so two must not be pending together.
void TCommunicationUdp::ArmerReception() {
  std::weak_ptr<bool> Vivant = FVivant;
  asio::ip::udp::socket* Socket = FSocket.get();
  Socket->async_receive_from(asio::buffer(FTamponReception), FSource,
                             [this, Vivant, Socket](const asio::error_code& AErreur, size_t ATaille) {
                               // The component, or this socket, may be gone by now.
                               if (Vivant.expired() || FSocket.get() != Socket) return;
                               // A reception cancelled by a close is not armed again. This also
                               // stops it when a new socket happens to sit at the old one's
                               // address and passes the pointer test above.
                               if (AErreur == asio::error::operation_aborted) return;
                               // The tests are made again because an order run by Recevoir may
                               // have stopped the transport or destroyed the component. Vivant
                               // comes first, as FSocket can be read only while the component
                               // exists.
                               const auto Rearmer = [&] {
                                 if (!Vivant.expired() && FSocket.get() == Socket && Socket->is_open())
                                   ArmerReception();
                               };
                               if (AErreur) {
                                 // The error is only noted: reception is armed again below, so one
                                 // failed read does not silence the transport.
                                 FDerniereErreurSocket = AErreur.value();
                               } else if (ATaille <= CTailleMaxDatagramme) {
                                 try {
                                   Recevoir(ATaille);
                                 } catch (...) {
                                   // A stop asked by an order goes on to the event loop.
                                   Rearmer();
                                   throw;
                                 }
                               }  // a longer datagram is dropped whole
                               Rearmer();
                             });
}

void TCommunicationUdp::Recevoir(size_t ATaille) {
  if (!FSource.address().is_v4()) return;
  // The address is handed over in host order; the resulting record holds it in network order,
  // hence the ntohl calls in EstPropreAdresse and EnvoyerVers.
  const TypeAdresseSocket Source = AdresseSocketIPv4(FSource.address().to_v4().to_uint(), FSource.port());
  // The server's own broadcast, back from one of the machine's addresses on its own port.
  if (FSource.port() == PortLie() && EstPropreAdresse(Source)) return;
  DatagrammeRecu(Source, FTamponReception.data(), ATaille);
}

bool TCommunicationUdp::EstPropreAdresse(const TypeAdresseSocket& AAdresse) const {
  // FAdressesLocales is in host order, so the address is converted once before the comparison.
  const Cardinal Hote = ntohl(AAdresse.sin_addr.s_addr);
  for (Cardinal A : FAdressesLocales)
    if (A == Hote) return true;
  return false;
}

void TCommunicationUdp::EnvoyerVers(const TypeAdresseSocket& AAdresse, const TBytes& ATrame) {
  if (!FSocket) return;
  const asio::ip::udp::endpoint Cible(asio::ip::address_v4(ntohl(AAdresse.sin_addr.s_addr)), ntohs(AAdresse.sin_port));
  asio::error_code Erreur;
  FSocket->send_to(asio::buffer(ATrame), Cible, 0, Erreur);
  // A failed send is noted without an exception, so EmettreTrame goes on to its remaining
  // destinations.
  if (Erreur) FDerniereErreurSocket = Erreur.value();
}

void TCommunicationUdp::EmettreTrame(const TypeInfosEchange& AInfos, const TBytes& ATrame) {
  if (AInfos.Genre == GE_Diffusion) {
    const Word Port = PortDiffusion();
    if (Port != 0) EnvoyerVers(AdresseSocketIPv4(INADDR_BROADCAST, Port), ATrame);
    return;
  }
  for (const TypeAdresseSocket& A : Destinations(AInfos)) EnvoyerVers(A, ATrame);
}

void TCommunicationUdp::DemanderPresence() {
  TypeDemandePresence Demande;
  Demande.Genre = FGenreApplication;
  Demande.NomApplication = FNomApplication;
  Byte Donnees[TypeDemandePresence::TailleOctets];
  Demande.EcrireOctets(Donnees);
  // Every listener on the distant port may receive this, but TraiterDemanderPresence answers only
  // when the application name is the same.
  EnvoyerOrdre({0, GE_Diffusion}, CM_DEMANDER_PRESENCE, Donnees, sizeof Donnees);
}

// ---------------------------------------------------------------------------------------------
// TCommunicationUdpServeur

TCommunicationUdpServeur::TCommunicationUdpServeur() {
  FGenreApplication = GP_Serveur;
  EnregistrerOrdre(CM_DEMANDER_PRESENCE, u"CM_DEMANDER_PRESENCE",
                   Traitement(&TCommunicationUdpServeur::TraiterDemanderPresence), TypeDemandePresence::TailleOctets,
                   TypeDemandePresence::TailleOctets);
}

TCommunicationUdpServeur::~TCommunicationUdpServeur() {
  // The timers go first because their callbacks call back into this component. Nobody is notified
  // here, and the base destructor closes the socket afterwards.
  FTimers.clear();
  FClientsPresents.reset();
}

bool TCommunicationUdpServeur::ActiverCommunication() {
  OublierTous();
  // The table must exist before the socket receives: without it InfosPresent refuses every sender.
  FClientsPresents = std::make_unique<TXiClientPresent>();
  Changement();
  if (!TCommunicationUdp::ActiverCommunication()) return false;
  if (SurDetectionServeurPresent) {
    // Other servers are sought on the port this one listens on. With the local port "0" and a
    // socket bound to 50123, the distant port becomes "50123"; a local port "4000" is used as it
    // is. The server's own copy of the broadcast is dropped in Recevoir.
    FPortDistant = FPortLocal == u"0" ? Format(u"%d", {PortLie()}) : FPortLocal;
    DemanderPresence();
  }
  return true;
}

bool TCommunicationUdpServeur::DesactiverCommunication(Integer AMode) {
  // The socket is closed before the peers are forgotten, so no datagram can recreate a record
  // meanwhile.
  TCommunicationUdp::DesactiverCommunication(AMode);
  OublierTous();
  return true;
}

// Forgets every peer silently: neither SurSuppressionInfosDistant nor Changement is called.
// Without a table it does nothing.
void TCommunicationUdpServeur::OublierTous() {
  if (!FClientsPresents) return;
  for (Cardinal N : FClientsPresents->ListeNumeros()) OublierPresent(FClientsPresents->Lire(N).IdentConnexion, false);
  FTimers.clear();
  FClientsPresents.reset();
}

// Fills AClient with the peer's record; row number 0 means that the address is unknown. Changes
// made to AClient reach the table only through Modifier, as in TraiterEnvoyerHost.
bool TCommunicationUdpServeur::PresentDeAdresse(const TypeAdresseSocket& AAdresse, TypeClientIP& AClient) const {
  if (!FClientsPresents) return false;
  const Cardinal N = FClientsPresents->NumeroDeAdresse(AAdresse);
  return N != 0 && FClientsPresents->LireSiExiste(N, AClient);
}

// Gives the record of the peer at this address, creating it at its first datagram. With
// AReception, a known peer also has its expiry put off.
bool TCommunicationUdpServeur::InfosPresent(const TypeAdresseSocket& AAdresse, bool AReception, TypeClientIP& AClient) {
  if (!FClientsPresents) return false;
  if (PresentDeAdresse(AAdresse, AClient)) {
    if (AReception) {
      auto Timer = FTimers.find(AClient.IdentConnexion);
      if (Timer != FTimers.end()) {
        // Switched off then on so that the countdown starts again from the full interval.
        Timer->second->SetEnabled(false);
        Timer->second->SetEnabled(true);
      }
    }
    return true;
  }
  // A refusal leaves no record, so the question is asked again at the sender's next datagram.
  // Without a handler every sender is accepted.
  if (SurDemandeCreationInfosDistant && !SurDemandeCreationInfosDistant(AAdresse)) return false;

  TypeClientIP Client;
  Client.Adresse = AAdresse;
  Client.BuffersCommunication = {TRefBufferDynamique::Creer(), TRefBufferDynamique::Creer()};
  Client.Proto = UDP;
  Client.Statut = NonAutorise;
  Client.HeureConnexion = Now();
  Client.IdentConnexion = FNumeroPresentSuivant;
  // The peer is its own parent: no relay stands between it and this server.
  Client.IdentConnexionParent = FNumeroPresentSuivant;
  Client.InfosFluxDonnees.InitialiserClair();
  // Copied for the timer's callback, because FNumeroPresentSuivant moves on below. A peer that
  // comes back after being forgotten gets a new number.
  const Integer Ident = FNumeroPresentSuivant;
  auto Timer = std::make_unique<TTimer>();
  Timer->SetInterval(CDelaiExpirationPresentMs);
  Timer->OnTimer = [this, Ident] { OublierPresent(Ident, true); };
  Timer->SetEnabled(true);
  // The record only points to the timer, which FTimers owns. Moving the unique_ptr into the map
  // does not move the timer, so the pointer stays valid.
  Client.TimerInactivite = Timer.get();
  FClientsPresents->Creer(Client);
  FTimers[Ident] = std::move(Timer);
  ++FNumeroPresentSuivant;
  Changement();
  // Must follow the creation of the record: Destinations finds the address through the identifier,
  // and would give none before.
  DemanderHost(AdresseConnexion(Ident));
  AClient = Client;
  return true;
}

void TCommunicationUdpServeur::OublierPresent(Integer AIdentConnexion, bool ANotifier) {
  if (!FClientsPresents) return;
  const Cardinal N = FClientsPresents->NumeroDeIdentConnexion(AIdentConnexion);
  // An identifier already forgotten is ignored, so a second call notifies nobody.
  if (N == 0) return;
  // Called before the removal, so the handler can still read the peer's record; Changement comes
  // after it and shows the table without the peer.
  if (ANotifier && SurSuppressionInfosDistant) SurSuppressionInfosDistant(AIdentConnexion, 0);
  FClientsPresents->Supprimer(N);  // releases the peer's buffers
  FTimers.erase(AIdentConnexion);
  if (ANotifier) Changement();
}

// An unknown identifier, another kind of destination or a missing table gives an empty list, and
// nothing is sent.
std::vector<TypeAdresseSocket> TCommunicationUdpServeur::Destinations(const TypeInfosEchange& AInfos) const {
  std::vector<TypeAdresseSocket> R;
  if (!FClientsPresents) return R;
  if (AInfos.Genre == GE_TousConnectes) {
    for (Cardinal N : FClientsPresents->ListeNumeros()) R.push_back(FClientsPresents->Lire(N).Adresse);
  } else if (AInfos.Genre == GE_Unique) {
    const Cardinal N = FClientsPresents->NumeroDeIdentConnexion(AInfos.IdentConnexion);
    if (N != 0) R.push_back(FClientsPresents->Lire(N).Adresse);
  }
  return R;
}

void TCommunicationUdpServeur::DatagrammeRecu(const TypeAdresseSocket& AAdresse, const Byte* ADonnees, size_t ATaille) {
  // Every datagram counts as one presence request for the limiter.
  if (!DemandeAutorisee() || ATaille == 0) return;
  TypeClientIP Client;
  if (!InfosPresent(AAdresse, true, Client)) return;
  // Held while the orders run: a CM_DECONNEXION forgets the peer and its record.
  const TRefBufferDynamique Buffer = Client.BuffersCommunication[CFluxReception];
  if (!Buffer.get()) return;
  // Each peer has its own buffer, so bytes from different senders never mix.
  Buffer->Put(ADonnees, ATaille);
  DecoderReception(*Buffer, AAdresse, Client.IdentConnexion);
}

void TCommunicationUdpServeur::DecoderReception(TBufferDynamique& ABuffer, const TypeAdresseSocket& AAdresse,
                                                Integer AIdentConnexion) {
  // The previous identifier is put back on leaving, even by an exception. If peer 5 is decoded
  // while peer 3 is being processed, FIdentReception goes 3, 5, then 3 again.
  const Integer Precedente = FIdentReception;
  FIdentReception = AIdentConnexion;
  const TAuFinal Fin([this, Precedente] { FIdentReception = Precedente; });
  TraiterReception(ABuffer, AAdresse, FInfosFluxDonnees, u"");
}

void TCommunicationUdpServeur::ReprendreReception(TBufferDynamique& ABuffer, const TypeAdresseSocket& AAdresse,
                                                  const TypeInfosFluxDonnees&, const String&) {
  // The peer may have changed since the decoding was suspended. If it was forgotten as number 4
  // and came back as number 7, its record has a new buffer, and the resumption meant for the old
  // one is dropped.
  TypeClientIP Client;
  if (PresentDeAdresse(AAdresse, Client) && Client.BuffersCommunication[CFluxReception].get() == &ABuffer)
    DecoderReception(ABuffer, AAdresse, Client.IdentConnexion);
}

bool TCommunicationUdpServeur::AttribuerExpediteur(TypeInfosEchange& AInfos) {
  // The identifier written in the frame gives way to that of the peer whose bytes are being
  // decoded; outside a decoding it is left alone.
  if (FIdentReception != 0) AInfos.IdentConnexion = FIdentReception;
  return true;
}

bool TCommunicationUdpServeur::TraiterDemanderPresence(const TypeAdresseSocket& AAdresse, const TypeInfosEchange&,
                                                       const Byte* ADonnees, Cardinal ATaille) {
  if (ATaille != TypeDemandePresence::TailleOctets) return true;
  const std::string_view Nom = FNomApplication.Octets();
  // Byte 1 is the length and the text starts at byte 2. For the name "ABC", byte 1 must be 3 and
  // bytes 2 to 4 must match exactly, case included; "ABCD" fails on the length.
  const bool MemeNom = ADonnees[1] == Nom.size() && std::memcmp(ADonnees + 2, Nom.data(), Nom.size()) == 0;
  TypeClientIP Client;
  if (MemeNom && PresentDeAdresse(AAdresse, Client)) SignalerPresence(Client.IdentConnexion);
  return true;
}

bool TCommunicationUdpServeur::TraiterSignalerPresence(const TypeAdresseSocket& AAdresse, const TypeInfosEchange&,
                                                       const Byte*, Cardinal) {
  TypeClientIP Client;
  // The sender has announced itself; it is reported only if its record still exists and a handler
  // is set.
  if (PresentDeAdresse(AAdresse, Client) && SurDetectionServeurPresent) SurDetectionServeurPresent(AAdresse, Client);
  return true;
}

bool TCommunicationUdpServeur::TraiterEnvoyerHost(const TypeAdresseSocket& AAdresse, const TypeInfosEchange&,
                                                  const Byte* ADonnees, Cardinal ATaille) {
  TypeClientIP Client;
  if (!PresentDeAdresse(AAdresse, Client)) return true;
  TypeEnvoiHostClient Host;
  if (!Host.LireOctets(ADonnees, ATaille)) return true;
  Client.GenreClient = Host.Genre;
  Client.Host = Host.Host.TexteBorne();
  Client.Version = Host.Version;
  // Client is a copy, so it is written back here, before SurReceptionHost, whose handler then
  // finds the updated record.
  FClientsPresents->Modifier(FClientsPresents->NumeroDeAdresse(AAdresse), Client);
  if (SurReceptionHost) SurReceptionHost(this, Client.IdentConnexion, Host);
  Changement();
  return true;
}

bool TCommunicationUdpServeur::TraiterDemanderHost(const TypeAdresseSocket& AAdresse, const TypeInfosEchange&,
                                                   const Byte*, Cardinal) {
  TypeClientIP Client;
  // The answer goes to the peer's recorded address, whatever identifier the frame carried.
  if (PresentDeAdresse(AAdresse, Client)) EnvoyerHost(AdresseConnexion(Client.IdentConnexion));
  return true;
}

bool TCommunicationUdpServeur::TraiterDeconnexion(const TypeAdresseSocket& AAdresse, const TypeInfosEchange&,
                                                  const Byte*, Cardinal) {
  TypeClientIP Client;
  if (!PresentDeAdresse(AAdresse, Client)) return true;
  OublierPresent(Client.IdentConnexion, true);
  return false;  // the rest of a forgotten peer's bytes is not decoded
}

// ---------------------------------------------------------------------------------------------

void BrancherBlackListage(TCommunicationIp& ATransport, TClassBlackListageClientServeur& ABlackListage) {
  // The hook keeps this pointer, so the black-lister must outlive the transport's use of it.
  TClassBlackListageClientServeur* BlackListage = &ABlackListage;
  ATransport.EnregistrerEchecBlackListage = [BlackListage](const String& AEvenement, const String& AAdresse,
                                                           const String& ARaison, const String& AIdentifiantMachine) {
    // The last two texts change places: the hook receives the reason before the machine
    // identifier, while the black-lister takes the identifier first.
    BlackListage->EnregistrerResultatEvenement(AEvenement, AAdresse, AIdentifiantMachine, true, ARaison);
  };
}

}  // namespace qv
