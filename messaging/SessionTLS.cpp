/*
 * Runs the client side of a TLS session with OpenSSL without touching a socket: two memory buffers
 * stand for the network and the caller carries the bytes. Received bytes enter through
 * TraiterDonneesChiffreesRecues, which advances the handshake or decrypts; handshake and closing
 * messages gather in FDonneesAEnvoyer. FEtat tells where the session is in its life, FEtatEchange
 * what the caller does next: send, wait or collect decrypted data. Initialiser comes first, and
 * its message must be fetched with DonneesChiffreesAEnvoyer; the session ends through Finaliser or
 * when the server closes TLS.
 */
#include "messaging/SessionTLS.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EErreurTLS)

namespace {

// The most the session decrypts per call of the engine.
constexpr int CTailleLecture = 16384;

// Accepts IPv4 and IPv6 text; the answer decides how Initialiser checks the server's certificate.
bool EstAdresseIp(const std::string& ANom) {
  in_addr A4;
  in6_addr A6;
  return inet_pton(AF_INET, ANom.c_str(), &A4) == 1 || inet_pton(AF_INET6, ANom.c_str(), &A6) == 1;
}

}  // namespace

// The server asked for a client certificate and none was configured: the handshake goes on
// without one, and the authorities it named are kept for the message, should it insist.
int RappelCertificatClientTLS(ssl_st* ASession, x509_st** /*ACertificat*/, evp_pkey_st** /*ACle*/) {
  auto* Session = static_cast<TSessionTLSClient*>(SSL_get_app_data(ASession));
  if (!Session) return 0;
  Session->FCertificatDemande = true;
  // Cleared because the engine may call again, which would otherwise repeat the names.
  Session->FAutoritesDemandees.clear();
  if (const STACK_OF(X509_NAME)* Liste = SSL_get_client_CA_list(ASession)) {
    for (int I = 0; I < sk_X509_NAME_num(Liste); ++I) {
      char Nom[512] = {};
      X509_NAME_oneline(sk_X509_NAME_value(Liste, I), Nom, sizeof Nom);
      AjouterAvecSeparateur(Session->FAutoritesDemandees, S(Nom), u", ");
    }
  }
  // Zero tells OpenSSL that there is no certificate to send; the handshake is not stopped.
  return 0;
}

TSessionTLSClient::TSessionTLSClient(TypeOptionsTLS AOptions) : FOptions(std::move(AOptions)) {}

TSessionTLSClient::~TSessionTLSClient() { Liberer(); }

void TSessionTLSClient::Liberer() {
  if (FSession) SSL_free(FSession);  // frees both buffers
  if (FContexte) SSL_CTX_free(FContexte);
  FSession = nullptr;
  FContexte = nullptr;
  // SSL_free has already released the two buffers, so their pointers must not survive it. With
  // everything null, a second call does nothing.
  FEntree = FSortie = nullptr;
}

// Turns OpenSSL's last error into an exception, and always throws. The code is only peeked at, and
// the queue is emptied before each throw: it belongs to the thread, and a leftover error would
// distort the next SSL_get_error.
void TSessionTLSClient::LeverErreurTLS() {
  unsigned long Code = ERR_peek_last_error();
  const int Raison = ERR_GET_REASON(Code);
  // The special message needs three things: the server asked for a certificate, none is
  // configured, and the alert is one that such a refusal produces. TLS 1.3 has an alert of its own
  // for it, earlier versions use more general ones.
  if (FCertificatDemande && FOptions.FichierCertificatClient.empty() &&
      (Raison == SSL_R_TLSV13_ALERT_CERTIFICATE_REQUIRED || Raison == SSL_R_SSLV3_ALERT_HANDSHAKE_FAILURE ||
       Raison == SSL_R_SSLV3_ALERT_BAD_CERTIFICATE)) {
    // The server insists on the certificate that the client has not.
    ERR_clear_error();
    throw EErreurTLS(Texte(SErreurCertificatClientTLS) + FAutoritesDemandees);
  }
  String Detail;
  if (Code != 0) {
    char Tampon[256] = {};
    ERR_error_string_n(Code, Tampon, sizeof Tampon);
    Detail = S(Tampon);
  }
  // The queue only says that verification failed; this result adds why, for example an expired
  // certificate.
  if (FSession) {
    const long Verification = SSL_get_verify_result(FSession);
    if (Verification != X509_V_OK) AjouterAvecSeparateur(Detail, S(X509_verify_cert_error_string(Verification)), u" : ");
  }
  ERR_clear_error();
  if (Detail.empty()) Detail = u"?";
  throw EErreurTLS(Texte(SErreurTLS, {static_cast<unsigned>(Code), Detail}));
}

// Moves what the engine wrote behind the bytes already waiting: 100 waiting and 40 pending give
// 140. The final resize drops the added room if the read yields less.
void TSessionTLSClient::RecupererSortie() {
  if (!FSortie) return;
  const size_t N = BIO_ctrl_pending(FSortie);
  if (N == 0) return;
  const size_t Debut = FDonneesAEnvoyer.size();
  FDonneesAEnvoyer.resize(Debut + N);
  const int Lus = BIO_read(FSortie, FDonneesAEnvoyer.data() + Debut, static_cast<int>(N));
  FDonneesAEnvoyer.resize(Debut + (Lus > 0 ? static_cast<size_t>(Lus) : 0));
}

// Also restarts a used object, since the former session and its pending bytes are discarded first.
// On return the client's first message is waiting to be sent.
void TSessionTLSClient::Initialiser(const String& ANomDest) {
  Liberer();
  FDonneesAEnvoyer.clear();
  FReponse.clear();
  FCertificatDemande = false;
  ERR_clear_error();
  FContexte = SSL_CTX_new(TLS_client_method());
  if (!FContexte) LeverErreurTLS();
  SSL_CTX_set_min_proto_version(FContexte, TLS1_2_VERSION);
  // Makes the handshake fail when the server's chain does not verify; without a callback OpenSSL's
  // verdict stands.
  SSL_CTX_set_verify(FContexte, SSL_VERIFY_PEER, nullptr);
  // A configured authorities file replaces the system's default locations instead of adding to
  // them.
  const int Autorites = FOptions.FichierAutorites.empty()
                            ? SSL_CTX_set_default_verify_paths(FContexte)
                            : SSL_CTX_load_verify_locations(FContexte, StringVersUtf8(FOptions.FichierAutorites).c_str(), nullptr);
  if (Autorites != 1) LeverErreurTLS();
  if (!FOptions.FichierCertificatClient.empty()) {
    // One PEM file supplies both the certificate chain and the private key, and the last test
    // makes sure that they match.
    const std::string Fichier = StringVersUtf8(FOptions.FichierCertificatClient);
    if (SSL_CTX_use_certificate_chain_file(FContexte, Fichier.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(FContexte, Fichier.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(FContexte) != 1)
      LeverErreurTLS();
  } else {
    SSL_CTX_set_client_cert_cb(FContexte, &RappelCertificatClientTLS);
  }
  FSession = SSL_new(FContexte);
  FEntree = BIO_new(BIO_s_mem());
  FSortie = BIO_new(BIO_s_mem());
  // The buffers are not yet attached to the session, so Liberer would not free them and it is done
  // by hand. From SSL_set_bio on, the session owns both.
  if (!FSession || !FEntree || !FSortie) {
    if (FEntree) BIO_free(FEntree);
    if (FSortie) BIO_free(FSortie);
    FEntree = FSortie = nullptr;
    LeverErreurTLS();
  }
  // An empty read buffer means "more is to come", not the end of the stream.
  BIO_set_mem_eof_return(FEntree, -1);
  BIO_set_mem_eof_return(FSortie, -1);
  SSL_set_bio(FSession, FEntree, FSortie);
  SSL_set_app_data(FSession, this);
  const std::string Nom = StringVersUtf8(ANomDest);
  // Server name indication carries host names only, so an address is just checked against the
  // certificate. A name is both announced to the server and checked.
  if (EstAdresseIp(Nom)) {
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(FSession), Nom.c_str()) != 1) LeverErreurTLS();
  } else {
    if (SSL_set_tlsext_host_name(FSession, Nom.c_str()) != 1 || SSL_set1_host(FSession, Nom.c_str()) != 1)
      LeverErreurTLS();
  }
  SSL_set_connect_state(FSession);
  // The first step writes the client's greeting and then lacks an answer, so SSL_ERROR_WANT_READ
  // is the normal outcome here.
  const int Statut = SSL_do_handshake(FSession);
  if (Statut != 1 && SSL_get_error(FSession, Statut) != SSL_ERROR_WANT_READ) LeverErreurTLS();
  RecupererSortie();
  FEtat = TypeEtatSessionTLS::estInitEnCours;
  FEtatEchange = TypeEtatEchangeTLS::eetPreteAEnvoyer;
  FDernierEchange = Statut == 1;
}

void TSessionTLSClient::Finaliser() {
  if (!FSession) LeverErreurTLS();
  ERR_clear_error();
  // Zero means that our closing message is written and the server's has not come; it counts as
  // success, since the server's is not awaited.
  if (SSL_shutdown(FSession) < 0) LeverErreurTLS();
  RecupererSortie();
  FEtat = TypeEtatSessionTLS::estFinalEnCours;
  FEtatEchange = TypeEtatEchangeTLS::eetPreteAEnvoyer;
  // Once the closing message is fetched, FinEchange releases the session.
  FDernierEchange = true;
}

// Only a start or an end under way becomes an error; an established session keeps its state.
// Nothing is freed here.
void TSessionTLSClient::Abandonner() {
  if (FEtat == TypeEtatSessionTLS::estInitEnCours || FEtat == TypeEtatSessionTLS::estFinalEnCours)
    FEtat = TypeEtatSessionTLS::estErreur;
  FEtatEchange = TypeEtatEchangeTLS::eetHorsEchange;
}

void TSessionTLSClient::DonneesChiffreesAEnvoyer(TBytes& ADonnees) {
  // Emptied before FinEchange, which may decrypt early data and put a new answer in the same
  // buffer.
  ADonnees = std::move(FDonneesAEnvoyer);
  FDonneesAEnvoyer.clear();
  if (FDernierEchange)
    FinEchange();
  else
    FEtatEchange = TypeEtatEchangeTLS::eetAttenteDonnees;
}

void TSessionTLSClient::TraiterDonneesChiffreesRecues(const Byte* AOctets, size_t ANombre) {
  if (!FSession || (FEtat != TypeEtatSessionTLS::estInitialisee && FEtat != TypeEtatSessionTLS::estInitEnCours)) {
    // Nothing can be read on a session closed or not started.
    FEtatEchange = TypeEtatEchangeTLS::eetHorsEchange;
    return;
  }
  // The engine takes its input from this buffer, so the bytes must be in it before either step
  // below runs.
  if (ANombre > 0 && BIO_write(FEntree, AOctets, static_cast<int>(ANombre)) != static_cast<int>(ANombre)) LeverErreurTLS();
  if (FEtat == TypeEtatSessionTLS::estInitialisee)
    EtapeDechiffrement();
  else
    EtapeNegociation();
}

void TSessionTLSClient::EtapeNegociation() {
  ERR_clear_error();
  const int Statut = SSL_do_handshake(FSession);
  if (Statut == 1) {
    RecupererSortie();
    // In TLS 1.3 the client finishes first on its side and still has a message to send; a full TLS
    // 1.2 handshake ends on the server's message, with nothing left to send.
    if (!FDonneesAEnvoyer.empty()) {
      // The handshake's last message, which the server must have before the exchange ends.
      FEtatEchange = TypeEtatEchangeTLS::eetPreteAEnvoyer;
      FDernierEchange = true;
      return;
    }
    FinEchange();
    return;
  }
  if (SSL_get_error(FSession, Statut) == SSL_ERROR_WANT_READ) {
    RecupererSortie();
    FDernierEchange = false;
    // With only part of the server's messages received there may be nothing to answer yet, so the
    // caller goes on reading.
    FEtatEchange = FDonneesAEnvoyer.empty() ? TypeEtatEchangeTLS::eetAttenteDonnees : TypeEtatEchangeTLS::eetPreteAEnvoyer;
    return;
  }
  LeverErreurTLS();
}

void TSessionTLSClient::FinEchange() {
  // Set first, because the decryption below may replace it with a state that asks the caller to
  // collect or send.
  FEtatEchange = TypeEtatEchangeTLS::eetHorsEchange;
  if (FEtat == TypeEtatSessionTLS::estInitEnCours) {
    FEtat = TypeEtatSessionTLS::estInitialisee;
    // Application data that came with the end of the handshake.
    if (BIO_ctrl_pending(FEntree) > 0) EtapeDechiffrement();
  } else if (FEtat == TypeEtatSessionTLS::estFinalEnCours) {
    FEtat = TypeEtatSessionTLS::estFinalisee;
    Liberer();
  }
}

// Reads until the engine runs dry: one block from the network can hold several records, and a
// single SSL_read returns data from one at most. An incomplete record stays in the engine until
// the rest arrives.
void TSessionTLSClient::EtapeDechiffrement() {
  bool Recu = false;
  Byte Tampon[CTailleLecture];
  for (;;) {
    ERR_clear_error();
    const int N = SSL_read(FSession, Tampon, sizeof Tampon);
    if (N > 0) {
      FReponse.insert(FReponse.end(), Tampon, Tampon + N);
      Recu = true;
      continue;
    }
    const int Erreur = SSL_get_error(FSession, N);
    if (Erreur == SSL_ERROR_WANT_READ) break;
    // Data decrypted before the closure is still delivered, as Liberer leaves FReponse alone.
    if (Erreur == SSL_ERROR_ZERO_RETURN) {
      // The server closed TLS.
      FEtat = TypeEtatSessionTLS::estFinalisee;
      Liberer();
      FEtatEchange = Recu ? TypeEtatEchangeTLS::eetDonneesRecues : TypeEtatEchangeTLS::eetHorsEchange;
      return;
    }
    LeverErreurTLS();
  }
  // When data was received, it is delivered first and the engine's answer stays in FSortie until a
  // later RecupererSortie, such as the one in ChiffrerDonnees.
  if (!Recu && BIO_ctrl_pending(FSortie) > 0) {
    // The engine answers the server (a renegotiation, a key update) before more data comes.
    RecupererSortie();
    FDernierEchange = false;
    FEtatEchange = TypeEtatEchangeTLS::eetPreteAEnvoyer;
    return;
  }
  FEtatEchange = Recu ? TypeEtatEchangeTLS::eetDonneesRecues : TypeEtatEchangeTLS::eetAttenteDonnees;
}

void TSessionTLSClient::DonneesRecuesDechiffrees(TBytes& ADonnees) {
  ADonnees = std::move(FReponse);
  FReponse.clear();
  FEtatEchange = TypeEtatEchangeTLS::eetHorsEchange;
}

void TSessionTLSClient::ChiffrerDonnees(const TBytes& ADonnees, TBytes& AChiffrees) {
  AChiffrees.clear();
  // Without an established session, encrypting nothing gives nothing, while real data raises an
  // error.
  if (FEtat != TypeEtatSessionTLS::estInitialisee || !FSession) {
    if (ADonnees.empty()) return;
    ERR_clear_error();
    LeverErreurTLS();
  }
  ERR_clear_error();
  if (!ADonnees.empty() &&
      SSL_write(FSession, ADonnees.data(), static_cast<int>(ADonnees.size())) != static_cast<int>(ADonnees.size()))
    LeverErreurTLS();
  // Older pending bytes go out before the new ones: TLS records are numbered implicitly, and the
  // server would reject them out of order.
  TBytes Attente = std::move(FDonneesAEnvoyer);
  FDonneesAEnvoyer.clear();
  RecupererSortie();
  AChiffrees = std::move(Attente);
  AChiffrees.insert(AChiffrees.end(), FDonneesAEnvoyer.begin(), FDonneesAEnvoyer.end());
  FDonneesAEnvoyer.clear();
}

String TSessionTLSClient::InfoTLS() const {
  if (!FSession) return {};
  const SSL_CIPHER* Chiffre = SSL_get_current_cipher(FSession);
  String Info = S(SSL_get_version(FSession));
  // Bits receives the algorithm's key size, giving for instance "TLSv1.3 / TLS_AES_256_GCM_SHA384
  // [256]".
  if (Chiffre) {
    int Bits = 0;
    SSL_CIPHER_get_bits(Chiffre, &Bits);
    Info += u" / " + S(SSL_CIPHER_get_name(Chiffre)) + u" [" + IntToStr(Bits) + u"]";
  }
  return Info;
}

}  // namespace qv
