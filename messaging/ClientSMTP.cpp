/*
 * Runs an SMTP dialogue over a non-blocking socket, in clear or through FSessionTLS.
 * DebutSessionSmtp must succeed before Envoyer, and FinSessionSmtp closes the session. Commands
 * pass through EnvoyerCommande, which picks the path from the state of the TLS session and returns
 * the reply, whose code VerifierReponse checks. Socket errors are first queued in FErreursSocket,
 * then raised by the next EtapeAttente, which also applies the time-out.
 */
#include "messaging/ClientSMTP.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/base/Chaines.h"
#include "core/base/PagesDeCode.h"
#include "core/base/RoutinesTexte.h"
#include "core/systeme/Trace.h"
#include "services/DefinitionProtocole.h"

namespace qv {

namespace {

// A wait on the socket lasts at most this long, so that Interrompre is seen soon.
constexpr int CAttenteMaximaleMs = 50;
// Size of the stack buffer of each reader; a longer reply is gathered over several recv calls.
constexpr size_t CTailleReception = 65536;

// The size is tested first: on an empty or one-byte buffer, size() - 2 would wrap round and index
// far outside it.
bool FinitParCRLFSmtp(const TBytes& AOctets) {
  return AOctets.size() >= 2 && AOctets[AOctets.size() - 2] == '\r' && AOctets.back() == '\n';
}

bool Contient(StringView ATexte, StringView AMotif) { return ATexte.find(AMotif) != StringView::npos; }

// Lowers A to Z only, whatever the locale ("A", 65, becomes 97); accented letters stay as they
// are, which is enough for the ASCII keyword searched for.
String EnMinuscules(StringView ATexte) {
  String R(ATexte);
  for (auto& C : R)
    if (C >= u'A' && C <= u'Z') C = static_cast<char16_t>(C + 32);
  return R;
}

}  // namespace

void VerifierSansFinDeLigne(StringView AValeur) {
  for (const char16_t C : AValeur)
    if (C == u'\r' || C == u'\n' || C == u'\0') throw EConvertError(Texte(SCaractereInterditSmtp, {AValeur}));
}

String EncoderBase64Chaine(StringView ATexte) {
  const std::string Octets = StringVersAnsi(ATexte);
  // A credential is one command line: the encoder's line breaks (every 76 characters, for MIME
  // bodies) would send its tail as a command of its own.
  String R = EncoderBase64(reinterpret_cast<const Byte*>(Octets.data()), Octets.size(), false);
  // A 60-byte password gives 80 Base64 characters, already past the 76 of one encoder line.
  std::erase_if(R, [](char16_t C) { return C == u'\r' || C == u'\n'; });
  return R;
}

TClientSmtp::TClientSmtp(const TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur)
    : FTraceur(ATraceur),
      FParametres(AParametres),
      FSessionTLS(TypeOptionsTLS{AParametres.FichierAutorites, AParametres.FichierCertificatClient}) {}

TClientSmtp::~TClientSmtp() {
  // Closes the socket without QUIT or a TLS ending. After Deconnecter, FSocket is -1, so the
  // descriptor is not closed twice.
  if (FSocket >= 0) ::close(FSocket);
}

void TClientSmtp::Tracer(const String& ATexte) {
  if (!FTraceur) return;
  try {
    FTraceur->TracerChaine(ATexte);
  } catch (const std::exception&) {
    // A trace that cannot be written does not stop the exchange.
  }
}

void TClientSmtp::VerifierInterruption() const {
  if (FInterrompu) throw EAbort(Texte(SEnvoiCourrierInterrompu));
}

// Queues the error without raising it; several errors are joined by CR LF. A caller must go on to
// EtapeAttente for the exception to be thrown.
void TClientSmtp::AjouterErreurSocket(int ACode) {
  if (!FErreursSocket.empty()) FErreursSocket += CRLFSmtp;
  FErreursSocket += Texte(SErreurSocketAsynchrone, {ACode});
}

void TClientSmtp::VerifierReponse(const String& AReponse, StringView ACode) {
  // Only the start of the reply counts: "250-SIZE" passes for "250", while an empty reply or one
  // shorter than the code fails.
  if (AReponse.size() < ACode.size() || ComparerChainesSansCasse(StringView(AReponse).substr(0, ACode.size()), ACode) != 0)
    throw Exception(Texte(SEchecEchangeSmtp, {AReponse}));
}

// The wait step: the time-out, a short wait on the socket, then the socket errors collected.
void TClientSmtp::EtapeAttente(std::chrono::steady_clock::time_point ADebut, short AEvenements) {
  // TimeOut is in milliseconds, counted from ADebut, and 0 means no limit. This test comes before
  // the queued errors, so once the delay has passed the time-out is the one reported.
  if (FParametres.TimeOut != 0 &&
      std::chrono::steady_clock::now() - ADebut > std::chrono::milliseconds(FParametres.TimeOut))
    throw Exception(Texte(SDelaiSmtpDepasse));
  if (FSocket >= 0) {
    pollfd P{FSocket, AEvenements, 0};
    // poll reports POLLERR even when it is not asked for, so AEvenements may be 0.
    if (::poll(&P, 1, CAttenteMaximaleMs) > 0 && (P.revents & POLLERR)) {
      int Erreur = 0;
      socklen_t L = sizeof Erreur;
      ::getsockopt(FSocket, SOL_SOCKET, SO_ERROR, &Erreur, &L);
      if (Erreur != 0) AjouterErreurSocket(Erreur);
    }
  }
  if (!FErreursSocket.empty()) {
    // The queue is emptied before the throw, otherwise the same errors would be raised again at
    // the next wait, for example during QUIT.
    String Erreurs = std::move(FErreursSocket);
    FErreursSocket.clear();
    throw Exception(Erreurs);
  }
}

void TClientSmtp::EnvoyerOctets(const TBytes& AOctets) {
  const auto Debut = std::chrono::steady_clock::now();
  size_t Envoyes = 0;
  while (Envoyes < AOctets.size()) {
    VerifierInterruption();
    // MSG_NOSIGNAL makes a connection closed by the server an EPIPE error here; without it the
    // SIGPIPE signal would by default end the process.
    const ssize_t N = ::send(FSocket, AOctets.data() + Envoyes, AOctets.size() - Envoyes, MSG_NOSIGNAL);
    if (N > 0) {
      // send may take only part of the buffer: with 1000 bytes and N = 600, the next turn sends
      // the last 400.
      Envoyes += static_cast<size_t>(N);
      continue;
    }
    // EAGAIN, EWOULDBLOCK and EINTR only mean "try again"; any other code is queued and the
    // EtapeAttente that follows raises it.
    if (N < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) AjouterErreurSocket(errno);
    EtapeAttente(Debut, POLLOUT);
  }
}

String TClientSmtp::LecteurClair() {
  // Taken once for the whole reply, so pieces that arrive slowly do not restart the time-out.
  const auto Debut = std::chrono::steady_clock::now();
  TBytes Reponse;
  Byte Tampon[CTailleReception];
  for (;;) {
    VerifierInterruption();
    const ssize_t N = ::recv(FSocket, Tampon, sizeof Tampon, 0);
    if (N > 0) {
      Reponse.insert(Reponse.end(), Tampon, Tampon + N);
      // The reply is taken as complete when the bytes received so far end in CR LF. A multi-line
      // reply can therefore come back in part, which EnvoyerEhlo handles by reading on.
      if (FinitParCRLFSmtp(Reponse)) break;
      if (Reponse.size() > CTailleMaximaleReponseSmtp)
        throw Exception(Texte(SEchecEchangeSmtp, {TEncoding::ASCII().GetString(Reponse.data(), 256)}));
      continue;
    }
    if (N == 0)
      AjouterErreurSocket(ECONNRESET);  // the server closed the connection
    else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
      AjouterErreurSocket(errno);
    EtapeAttente(Debut, POLLIN);
  }
  // From here the local Texte hides the function of that name, so messages built with Texte(...)
  // must come earlier in the method.
  const String Texte = TEncoding::ASCII().GetString(Reponse);
  Tracer(u"<< " + Texte);
  return Texte;
}

// Lets the state of the TLS session drive the socket: send what it has ready, feed it what
// arrives, collect what it has decrypted. The loop ends only on eetHorsEchange. The same loop
// serves the handshake, the replies and the TLS ending, so the result may be empty.
String TClientSmtp::LecteurTLS() {
  const auto Debut = std::chrono::steady_clock::now();
  TBytes Reponse;
  try {
    Byte Tampon[CTailleReception];
    bool Fini = false;
    while (!Fini) {
      VerifierInterruption();
      switch (FSessionTLS.EtatEchange()) {
        case TypeEtatEchangeTLS::eetPreteAEnvoyer: {
          TBytes Sortie;
          FSessionTLS.DonneesChiffreesAEnvoyer(Sortie);
          // EnvoyerOctets starts a time-out of its own; Debut only bounds the waits for incoming
          // data below.
          EnvoyerOctets(Sortie);
          Tracer(Format(u"  [TLS] >> %d octets", {static_cast<int>(Sortie.size())}));
          break;
        }
        case TypeEtatEchangeTLS::eetAttenteDonnees: {
          const ssize_t N = ::recv(FSocket, Tampon, sizeof Tampon, 0);
          if (N > 0) {
            Tracer(Format(u"  [TLS] << %d octets", {static_cast<int>(N)}));
            FSessionTLS.TraiterDonneesChiffreesRecues(Tampon, static_cast<size_t>(N));
            break;
          }
          if (N == 0)
            AjouterErreurSocket(ECONNRESET);
          else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            AjouterErreurSocket(errno);
          EtapeAttente(Debut, POLLIN);
          break;
        }
        case TypeEtatEchangeTLS::eetDonneesRecues: {
          TBytes Morceau;
          FSessionTLS.DonneesRecuesDechiffrees(Morceau);
          Reponse.insert(Reponse.end(), Morceau.begin(), Morceau.end());
          if (Reponse.size() > CTailleMaximaleReponseSmtp)
            throw Exception(Texte(SEchecEchangeSmtp, {TEncoding::ASCII().GetString(Reponse.data(), 256)}));
          // The decrypted text does not end a line yet, so the session is told to expect more
          // before the loop goes on.
          if (!FinitParCRLFSmtp(Reponse)) FSessionTLS.UnMessageDoitArriver();
          break;
        }
        case TypeEtatEchangeTLS::eetHorsEchange:
          Fini = true;
          break;
      }
    }
  } catch (...) {
    // After a time-out, an interruption or a socket error the exchange is cut midway, so the
    // session is abandoned before the exception goes on to the caller.
    FSessionTLS.Abandonner();
    throw;
  }
  const String Texte = TEncoding::ASCII().GetString(Reponse);
  if (!Texte.empty()) Tracer(u"<< " + Texte);
  return Texte;
}

String TClientSmtp::EnvoyerCommande(const String& ALigne) {
  VerifierInterruption();
  // The line is traced as given, so a secret must be sent with FTraceur set aside, as
  // EnvoyerMotDePasseBase64 does.
  Tracer(u">> " + ALigne);
  // The CR LF is added here; callers pass the line without it.
  TBytes Octets = TEncoding::ASCII().GetBytes(ALigne + CRLFSmtp);
  if (FSessionTLS.Etat() != TypeEtatSessionTLS::estNonInitialisee) {
    TBytes Chiffrees;
    FSessionTLS.ChiffrerDonnees(Octets, Chiffrees);
    EnvoyerOctets(Chiffrees);
    Tracer(Format(u"  [TLS] >> %d octets", {static_cast<int>(Chiffrees.size())}));
    // Must come before LecteurTLS, as in LireReponse, so that the session expects the reply.
    FSessionTLS.UnMessageDoitArriver();
    return LecteurTLS();
  }
  EnvoyerOctets(Octets);
  return LecteurClair();
}

// Reads a reply that answers no new command: a greeting, or the rest of a multi-line reply.
String TClientSmtp::LireReponse() {
  if (FSessionTLS.Etat() == TypeEtatSessionTLS::estNonInitialisee) return LecteurClair();
  FSessionTLS.UnMessageDoitArriver();
  return LecteurTLS();
}

String TClientSmtp::Connecter() {
  const auto Debut = std::chrono::steady_clock::now();
  addrinfo Indices{};
  Indices.ai_family = AF_UNSPEC;
  Indices.ai_socktype = SOCK_STREAM;
  addrinfo* Adresses = nullptr;
  const std::string Port = std::to_string(FParametres.PortIpServeur);
  const int Resolution = ::getaddrinfo(StringVersUtf8(FParametres.NomServeur).c_str(), Port.c_str(), &Indices, &Adresses);
  if (Resolution != 0) {
    // EAI_SYSTEM means that the real cause is in errno; other failures carry their own getaddrinfo
    // code.
    AjouterErreurSocket(Resolution == EAI_SYSTEM ? errno : Resolution);
    // Always throws here, since an error has just been queued, so the null Adresses is never used
    // below.
    EtapeAttente(Debut, 0);
  }
  // Non-blocking, so that connect, send and recv return at once and the waiting is done in
  // EtapeAttente, under the time-out.
  FSocket = ::socket(Adresses->ai_family, Adresses->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, Adresses->ai_protocol);
  const int Connexion = FSocket < 0 ? -1 : ::connect(FSocket, Adresses->ai_addr, Adresses->ai_addrlen);
  // Saved at once, because freeaddrinfo may change errno.
  const int ErreurConnexion = errno;
  ::freeaddrinfo(Adresses);
  // EINPROGRESS is the normal answer of a non-blocking connect; the loop below waits for its
  // outcome.
  if (FSocket < 0 || (Connexion != 0 && ErreurConnexion != EINPROGRESS)) {
    AjouterErreurSocket(ErreurConnexion);
    EtapeAttente(Debut, 0);
  }
  for (bool Connecte = Connexion == 0; !Connecte;) {
    EtapeAttente(Debut, POLLOUT);
    pollfd P{FSocket, POLLOUT, 0};
    // A second poll, without waiting, reads the outcome. A writable socket is not proof of
    // success, so SO_ERROR is read before Connecte is set.
    if (::poll(&P, 1, 0) > 0) {
      int Erreur = 0;
      socklen_t L = sizeof Erreur;
      ::getsockopt(FSocket, SOL_SOCKET, SO_ERROR, &Erreur, &L);
      if (Erreur != 0) {
        AjouterErreurSocket(Erreur);
        EtapeAttente(Debut, 0);
      }
      Connecte = (P.revents & POLLOUT) != 0;
    }
  }
  String Salutation;
  if (FParametres.TLSImplicite) {
    Salutation = DebutTLS();
    // The greeting may already have been read along with the handshake; reading again would then
    // wait for a message that is not coming.
    if (Salutation.empty()) Salutation = LireReponse();
  } else {
    Salutation = LireReponse();
  }
  VerifierReponse(Salutation, u"220");
  if (Contient(EnMinuscules(Salutation), u"proxy")) {
    // A relay's greeting: the real server's follows.
    Salutation = LireReponse();
    VerifierReponse(Salutation, u"220");
  }
  // Taken from the last greeting read, so behind a relay it is the real server that decides
  // between EHLO and HELO.
  FESmtp = Contient(Salutation, u"ESMTP");
  return Salutation;
}

String TClientSmtp::EnvoyerEhlo() {
  if (!FESmtp) {
    const String Reponse = EnvoyerCommande(u"HELO " + NomMachineLocale());
    VerifierReponse(Reponse, u"250");
    return Reponse;
  }
  String Reponse = EnvoyerCommande(u"EHLO " + NomMachineLocale());
  VerifierReponse(Reponse, u"250");
  // A multi-line reply ends with its line "250 ".
  while (!Contient(Reponse, u"250 ")) {
    // For example "250-SIZE" and its CR LF may arrive alone; the next read then brings the line
    // starting "250 " that ends the loop.
    Reponse += LireReponse();
    if (Reponse.size() > CTailleMaximaleReponseSmtp) throw Exception(Texte(SEchecEchangeSmtp, {Reponse.substr(0, 256)}));
  }
  return Reponse;
}

String TClientSmtp::EnvoyerStartTls() {
  const String Reponse = EnvoyerCommande(u"STARTTLS");
  VerifierReponse(Reponse, u"220");
  return Reponse;
}

String TClientSmtp::DebutTLS() {
  Tracer(u"(Négociation TLS)");
  FSessionTLS.Initialiser(FParametres.NomServeur);
  // Carries out the handshake. The result is whatever text the server sent along with it, often
  // none.
  const String Reponse = LecteurTLS();
  Tracer(u"Info TLS : " + FSessionTLS.InfoTLS());
  return Reponse;
}

void TClientSmtp::FinTLS() {
  Tracer(u"(Fin TLS)");
  FSessionTLS.Finaliser();
  // Finaliser alone does not touch the socket here; this call sends what the session has ready,
  // and its result is dropped.
  LecteurTLS();
}

// AUTH LOGIN has three steps in a fixed order: the server answers 334 to the command, 334 to the
// user name and 235 to the password.
String TClientSmtp::EnvoyerAuthLogin() {
  const String Reponse = EnvoyerCommande(u"AUTH LOGIN");
  if (Reponse.empty()) throw Exception(Texte(SEchecEchangeSmtp, {Reponse}));
  VerifierReponse(Reponse, u"334");
  return Reponse;
}

String TClientSmtp::EnvoyerIdentifiantBase64() {
  const String Reponse = EnvoyerCommande(EncoderBase64Chaine(FParametres.Identifiant));
  VerifierReponse(Reponse, u"334");
  return Reponse;
}

String TClientSmtp::EnvoyerMotDePasseBase64() {
  // The password's Base64 form is as good as the password: the trace does not carry it.
  TCustomTraceur* Traceur = FTraceur;
  Tracer(u">> ********");
  // Mutes the whole exchange, not just the command, so the reply is traced by hand below. FTraceur
  // is restored on both the normal and the exception path, or the rest of the session would go
  // untraced.
  FTraceur = nullptr;
  String Reponse;
  try {
    Reponse = EnvoyerCommande(EncoderBase64Chaine(FParametres.MotDePasse));
  } catch (...) {
    FTraceur = Traceur;
    throw;
  }
  FTraceur = Traceur;
  Tracer(u"<< " + Reponse);
  VerifierReponse(Reponse, u"235");
  return Reponse;
}

String TClientSmtp::EnvoyerMailFrom() {
  // Checked here as well as in Envoyer, because Tester comes straight to this method.
  VerifierSansFinDeLigne(FParametres.AdresseExpediteur);
  const String Reponse = EnvoyerCommande(u"MAIL FROM: <" + FParametres.AdresseExpediteur + u">");
  VerifierReponse(Reponse, u"250");
  return Reponse;
}

String TClientSmtp::EnvoyerRcptTo(const String& ADestinataire) {
  const String Reponse = EnvoyerCommande(u"RCPT TO: <" + ADestinataire + u">");
  VerifierReponse(Reponse, u"250");
  return Reponse;
}

String TClientSmtp::EnvoyerData() {
  const String Reponse = EnvoyerCommande(u"DATA");
  VerifierReponse(Reponse, u"354");
  return Reponse;
}

String TClientSmtp::EnvoyerDonnees(const String& ADonnees) {
  // Every bare CR or LF becomes CR LF first: a server that ends a line at either would otherwise
  // read "\n.\n" or "\r.\r" as the end of the data, and what follows as commands of its own.
  const String Lignes = NormaliserFinsDeLigne(ADonnees, SL_CRLF);
  // Dot-stuffing: a line that begins with "." gets a second one, the first line included.
  String Contenu;
  // The 16 spare characters leave room for a few added dots and the final CR LF without a new
  // allocation.
  Contenu.reserve(Lignes.size() + 16);
  // The loop only sees a dot that follows a line feed, so the first line is handled apart.
  if (!Lignes.empty() && Lignes[0] == u'.') Contenu += u'.';
  for (size_t I = 0; I < Lignes.size(); ++I) {
    Contenu += Lignes[I];
    // "a\n.b" has become "a\r\n.b" above and leaves here as "a\r\n..b"; the server removes the
    // extra dot.
    if (Lignes[I] == u'\n' && I + 1 < Lignes.size() && Lignes[I + 1] == u'.') Contenu += u'.';
  }
  // The closing dot stands on a line of its own, even after a content without its last CR LF.
  if (Contenu.size() < 2 || Contenu.compare(Contenu.size() - 2, 2, CRLFSmtp) != 0) Contenu += CRLFSmtp;
  // EnvoyerCommande adds the CR LF after the dot, which completes the end mark of the data.
  const String Reponse = EnvoyerCommande(Contenu + u".");
  VerifierReponse(Reponse, u"250");
  return Reponse;
}

String TClientSmtp::EnvoyerRSet() { return EnvoyerCommande(u"RSET"); }

String TClientSmtp::EnvoyerQuit() {
  const String Reponse = EnvoyerCommande(u"QUIT");
  VerifierReponse(Reponse, u"221");
  return Reponse;
}

void TClientSmtp::Deconnecter() noexcept {
  try {
    // The TLS ending still writes to the socket, so it comes before close. A session that is not
    // fully established is closed without it.
    if (FSessionTLS.Etat() == TypeEtatSessionTLS::estInitialisee) FinTLS();
  } catch (const std::exception& E) {
    const auto* Q = dynamic_cast<const Exception*>(&E);
    // Nothing may leave a noexcept method, as that would end the program, so the failure is only
    // traced.
    Tracer(u"Exception ignorée : " + (Q ? Q->Message() : S(E.what())));
  }
  if (FSocket >= 0) ::close(FSocket);
  FSocket = -1;
}

void TClientSmtp::DebutSessionSmtp() {
  try {
    Connecter();
    const String Ehlo = EnvoyerEhlo();
    if (!FParametres.TLSImplicite && !FParametres.IgnorerStartTls) {
      // STARTTLS chosen: a server that does not offer it gets nothing more.
      if (!FESmtp || !Contient(Ehlo, u"STARTTLS")) throw Exception(Texte(SStartTlsNonPropose));
      EnvoyerStartTls();
      DebutTLS();
      // SMTP starts afresh once TLS is in place, so the server must be greeted again before any
      // other command.
      EnvoyerEhlo();
    }
    if (FParametres.AvecAuthentification) {
      // Tests the actual state of the session, not the settings: with IgnorerStartTls and no
      // implicit TLS, a login needs AutoriserAuthentificationEnClair.
      if (FSessionTLS.Etat() != TypeEtatSessionTLS::estInitialisee && !FParametres.AutoriserAuthentificationEnClair)
        throw Exception(Texte(SAuthentificationEnClair));
      EnvoyerAuthLogin();
      EnvoyerIdentifiantBase64();
      EnvoyerMotDePasseBase64();
    }
  } catch (const Exception& E) {
    // Traces and rethrows without disconnecting: the socket stays open until FinSessionSmtp or the
    // destructor.
    Tracer(u"Exception : " + E.Message());
    throw;
  }
}

void TClientSmtp::Envoyer(const String& ADonnees, const std::vector<String>& ADestinataires) {
  std::vector<String> Destinataires;
  const String Marqueur = FParametres.DomaineInterne.empty() ? String() : u"@" + FParametres.DomaineInterne + u".";
  // The filter acts only when the sender is itself internal. With DomaineInterne "interne" the
  // marker is "@interne.", which matches the domain "interne.fr" but not "interne-x.fr"; case
  // counts.
  const bool Filtrer = !Marqueur.empty() && Contient(FParametres.AdresseExpediteur, Marqueur);
  for (const String& D : ADestinataires) {
    if (Filtrer && !Contient(D, Marqueur)) {
      Tracer(Texte(SDestinataireHorsDomaineInterne, {D}));
      // The list grows over all the messages sent by this object; Envoyer does not clear it.
      FDestinatairesEcartes.push_back(D);
      continue;
    }
    Destinataires.push_back(D);
  }
  // With ConserverUneCopie, a single remaining address counts as no recipient. This is thrown
  // outside the try block, so its text is not reworded below.
  if (Destinataires.empty() || (Destinataires.size() == 1 && FParametres.ConserverUneCopie))
    throw Exception(Texte(SCourrierSansDestinataire));
  try {
    VerifierSansFinDeLigne(FParametres.AdresseExpediteur);
    for (const String& D : Destinataires) VerifierSansFinDeLigne(D);
    const bool Reinitialiser = FReinitialisationNecessaire;
    // Set before the first command, so that a message that fails midway is also followed by RSET
    // when the next one starts. The first message needs none.
    FReinitialisationNecessaire = true;
    if (Reinitialiser) EnvoyerRSet();
    EnvoyerMailFrom();
    // One refused recipient raises before DATA, so the message then goes to nobody.
    for (const String& D : Destinataires) EnvoyerRcptTo(D);
    EnvoyerData();
    EnvoyerDonnees(ADonnees);
  } catch (Exception& E) {
    String Message;
    if (Destinataires.size() == 1) {
      Message = Texte(SCourrierNonDelivreA, {Destinataires[0]});
    } else {
      Message = Texte(SCourrierNonDelivreAListe);
      for (const String& D : Destinataires) Message += CRLFSmtp + u"\t" + D;
    }
    Message += CRLFSmtp + E.Message();
    Tracer(u"Exception : " + Message);
    // The caught object itself is changed and rethrown, so the caller gets the full text with the
    // exception's own type.
    E.SetMessage(Message);
    throw;
  }
}

void TClientSmtp::FinSessionSmtp() noexcept {
  // Makes a second call, or one without a connection, harmless.
  if (FSocket < 0) return;
  try {
    // After Interrompre no QUIT goes out, since EnvoyerCommande checks the flag first; Deconnecter
    // still closes the socket.
    EnvoyerQuit();
  } catch (const std::exception& E) {
    const auto* Q = dynamic_cast<const Exception*>(&E);
    Tracer(u"Exception ignorée : " + (Q ? Q->Message() : S(E.what())));
  }
  Deconnecter();
}

// Tries the settings as far as the sender's acceptance; with no RCPT TO or DATA, no message is
// sent.
void TClientSmtp::Tester() {
  DebutSessionSmtp();
  EnvoyerMailFrom();
  FinSessionSmtp();
}

}  // namespace qv
