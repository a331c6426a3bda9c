// The TLS client session over memory buffers, against an OpenSSL server over memory buffers:
// the bytes move by hand, so every record boundary is the test's choice.
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <fstream>

#include "core/base/Unicode.h"
#include "messaging/SessionTLS.h"
#include "tests/messaging/AideMessagerie.h"

namespace qv {
namespace {

using test::TCertificatsEssai;

// An OpenSSL server with no socket: what the client sends goes into FEntree, and what the server
// wants to send piles up in FSortie until Sortie takes it. Nothing moves unless the test moves it.
class TServeurTLSMemoire {
 public:
  // ACertificat is the base name of both files: "serveur" loads serveur.pem and serveur.key.
  // AVersionMaximale at 0 keeps the library's default versions and ciphers.
  TServeurTLSMemoire(const char* ACertificat, bool AExigerCertificatClient = false, int AVersionMaximale = 0) {
    const auto& C = TCertificatsEssai::Instance();
    FContexte = SSL_CTX_new(TLS_server_method());
    if (AVersionMaximale != 0) {
      // Current OpenSSL refuses TLS 1.0 and 1.1 above security level 0. Without lowering it here,
      // the server itself would turn the old version down and the test would say nothing about the
      // client.
      SSL_CTX_set_security_level(FContexte, 0);
      SSL_CTX_set_cipher_list(FContexte, "DEFAULT@SECLEVEL=0");
      SSL_CTX_set_min_proto_version(FContexte, TLS1_VERSION);
      SSL_CTX_set_max_proto_version(FContexte, AVersionMaximale);
    }
    SSL_CTX_use_certificate_file(FContexte, C.Chemin((std::string(ACertificat) + ".pem").c_str()).c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_use_PrivateKey_file(FContexte, C.Chemin((std::string(ACertificat) + ".key").c_str()).c_str(), SSL_FILETYPE_PEM);
    if (AExigerCertificatClient) {
      SSL_CTX_load_verify_locations(FContexte, C.Chemin("ca.pem").c_str(), nullptr);
      // The list of authorities goes out with the certificate request; that is where the client
      // gets the name quoted in its error message.
      SSL_CTX_set_client_CA_list(FContexte, SSL_load_client_CA_file(C.Chemin("ca.pem").c_str()));
      // SSL_VERIFY_PEER alone would ask for a certificate and accept its absence; the second flag
      // turns the absence into a failed handshake.
      SSL_CTX_set_verify(FContexte, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
    FSession = SSL_new(FContexte);
    FEntree = BIO_new(BIO_s_mem());
    FSortie = BIO_new(BIO_s_mem());
    // An empty input must read as "try again later", not as an end of file, so that the handshake
    // and SSL_read pause between two deliveries.
    BIO_set_mem_eof_return(FEntree, -1);
    // The session takes ownership of both buffers, so the destructor must not free them itself.
    SSL_set_bio(FSession, FEntree, FSortie);
    SSL_set_accept_state(FSession);
  }
  // The error queue of OpenSSL belongs to the thread, not to the session: errors left by a refused
  // handshake would otherwise still be there for the next test.
  ~TServeurTLSMemoire() {
    SSL_free(FSession);
    SSL_CTX_free(FContexte);
    ERR_clear_error();
  }
  // During the handshake, the delivery also advances the server, whose answer lands in FSortie.
  // The result of SSL_do_handshake is ignored: waiting for more and failing look the same here,
  // and a failure shows on the client's side. Afterwards the bytes wait for Lire.
  void Recevoir(const TBytes& AOctets) {
    BIO_write(FEntree, AOctets.data(), static_cast<int>(AOctets.size()));
    if (!SSL_is_init_finished(FSession)) SSL_do_handshake(FSession);
  }
  // Takes all that is pending, so a second call without new activity gives an empty array.
  TBytes Sortie() {
    TBytes B(BIO_ctrl_pending(FSortie));
    if (!B.empty()) BIO_read(FSortie, B.data(), static_cast<int>(B.size()));
    return B;
  }
  void Ecrire(const std::string& ATexte) { SSL_write(FSession, ATexte.data(), static_cast<int>(ATexte.size())); }
  // Stops at the first result of 0 or less, so missing data, a close notification and an error all
  // end the text without distinction.
  std::string Lire() {
    std::string R;
    char B[16384];
    for (int N; (N = SSL_read(FSession, B, sizeof B)) > 0;) R.append(B, static_cast<size_t>(N));
    return R;
  }
  // Queues the close notification in FSortie without waiting for the client's own.
  void Fermer() { SSL_shutdown(FSession); }
  bool CertificatClientRecu() const {
    X509* C = SSL_get1_peer_certificate(FSession);
    // SSL_get1_peer_certificate adds a reference, released at once; afterwards the pointer is
    // compared with null and never followed.
    X509_free(C);
    return C != nullptr;
  }

 private:
  SSL_CTX* FContexte;
  SSL* FSession;
  BIO* FEntree;
  BIO* FSortie;
};

// The handshake, the bytes moved by hand until the session has left it.
void Negocier(TSessionTLSClient& AClient, TServeurTLSMemoire& AServeur, const String& ANom = u"localhost") {
  AClient.Initialiser(ANom);
  // The bound of 20 turns keeps a stalled exchange from looping forever. Leaving the loop is no
  // proof of success, so callers check Etat themselves.
  for (int I = 0; I < 20 && AClient.Etat() == TypeEtatSessionTLS::estInitEnCours; ++I) {
    if (AClient.EtatEchange() == TypeEtatEchangeTLS::eetPreteAEnvoyer) {
      TBytes B;
      AClient.DonneesChiffreesAEnvoyer(B);
      AServeur.Recevoir(B);
    } else {
      // A failed ASSERT leaves this function but not the calling test, another reason for the
      // state check after the call.
      ASSERT_EQ(AClient.EtatEchange(), TypeEtatEchangeTLS::eetAttenteDonnees);
      AClient.TraiterDonneesChiffreesRecues(AServeur.Sortie());
    }
  }
}

std::string TexteRecu(TSessionTLSClient& AClient) {
  TBytes B;
  AClient.DonneesRecuesDechiffrees(B);
  return std::string(B.begin(), B.end());
}

// The application-data records of a byte stream.
int NombreEnregistrementsDonnees(const TBytes& AOctets) {
  int N = 0;
  // A record starts with 5 bytes: its type, two of version, then the payload length with the high
  // byte first. With 1 and 44 as length bytes the payload has 300 bytes, and the next record
  // starts 305 further on. Type 23 is application data.
  for (size_t P = 0; P + 5 <= AOctets.size(); P += 5 + ((AOctets[P + 3] << 8) | AOctets[P + 4]))
    if (AOctets[P] == 23) ++N;
  return N;
}

// One session goes through all the steps in turn, so each depends on the previous one having left
// it outside an exchange.
TEST(SessionTLS, EnregistrementsGroupesCoupesLongsPuisFermetureDuServeur) {
  TServeurTLSMemoire Serveur("serveur");
  TSessionTLSClient Client(TypeOptionsTLS{TCertificatsEssai::Instance().Fichier("ca.pem"), {}});
  Negocier(Client, Serveur);
  ASSERT_EQ(Client.Etat(), TypeEtatSessionTLS::estInitialisee);
  EXPECT_EQ(Client.EtatEchange(), TypeEtatEchangeTLS::eetHorsEchange);
  EXPECT_EQ(StringVersUtf8(Client.InfoTLS()).rfind("TLSv1.", 0), 0u) << StringVersUtf8(Client.InfoTLS());

  // Two records in one read: both plaintexts, in order.
  Serveur.Ecrire("220 un\r\n");
  // Both writes stay in FSortie until the single call to Sortie below, which delivers them
  // together.
  Serveur.Ecrire("250 deux\r\n");
  Client.TraiterDonneesChiffreesRecues(Serveur.Sortie());
  ASSERT_EQ(Client.EtatEchange(), TypeEtatEchangeTLS::eetDonneesRecues);
  EXPECT_EQ(TexteRecu(Client), "220 un\r\n250 deux\r\n");
  EXPECT_EQ(Client.EtatEchange(), TypeEtatEchangeTLS::eetHorsEchange);

  // A record split over two reads: the session waits with the first part kept.
  Serveur.Ecrire("354 suite\r\n");
  const TBytes Enregistrement = Serveur.Sortie();
  ASSERT_GT(Enregistrement.size(), 12u);
  // Seven bytes are the whole 5-byte header and 2 bytes of the payload: the length is known but
  // nothing can be decrypted yet.
  Client.TraiterDonneesChiffreesRecues(TBytes(Enregistrement.begin(), Enregistrement.begin() + 7));
  EXPECT_EQ(Client.EtatEchange(), TypeEtatEchangeTLS::eetAttenteDonnees);
  Client.TraiterDonneesChiffreesRecues(TBytes(Enregistrement.begin() + 7, Enregistrement.end()));
  ASSERT_EQ(Client.EtatEchange(), TypeEtatEchangeTLS::eetDonneesRecues);
  EXPECT_EQ(TexteRecu(Client), "354 suite\r\n");

  // A payload longer than a record: several records in one output, the whole read back.
  std::string Long(50000, 'x');
  // A changing letter every 97 bytes makes a lost or swapped record visible, which a run of
  // identical characters would hide.
  for (size_t I = 0; I < Long.size(); I += 97) Long[I] = static_cast<char>('a' + I % 26);
  TBytes Chiffre;
  Client.ChiffrerDonnees(TBytes(Long.begin(), Long.end()), Chiffre);
  // A record carries at most 16384 bytes of plaintext: three full ones hold 49152, and the
  // remaining 848 need a fourth.
  EXPECT_GE(NombreEnregistrementsDonnees(Chiffre), 4);
  EXPECT_EQ(Client.EtatEchange(), TypeEtatEchangeTLS::eetHorsEchange);
  Serveur.Recevoir(Chiffre);
  EXPECT_EQ(Serveur.Lire(), Long);
  // Chiffre still holds the previous output, so this also checks that it is emptied.
  Client.ChiffrerDonnees({}, Chiffre);
  EXPECT_TRUE(Chiffre.empty());

  // The server's close notification ends the session.
  Serveur.Fermer();
  Client.UnMessageDoitArriver();
  Client.TraiterDonneesChiffreesRecues(Serveur.Sortie());
  EXPECT_EQ(Client.Etat(), TypeEtatSessionTLS::estFinalisee);
  EXPECT_EQ(Client.EtatEchange(), TypeEtatEchangeTLS::eetHorsEchange);
  EXPECT_EQ(Client.InfoTLS(), u"");
}

// Finaliser only prepares the close notification. Collecting the bytes is what moves the session
// to estFinalisee, without waiting for an answer from the server.
TEST(SessionTLS, FermetureParLeClient) {
  TServeurTLSMemoire Serveur("serveur");
  TSessionTLSClient Client(TypeOptionsTLS{TCertificatsEssai::Instance().Fichier("ca.pem"), {}});
  Negocier(Client, Serveur);
  Client.Finaliser();
  EXPECT_EQ(Client.Etat(), TypeEtatSessionTLS::estFinalEnCours);
  ASSERT_EQ(Client.EtatEchange(), TypeEtatEchangeTLS::eetPreteAEnvoyer);
  TBytes Fin;
  Client.DonneesChiffreesAEnvoyer(Fin);
  EXPECT_EQ(Client.Etat(), TypeEtatSessionTLS::estFinalisee);
  EXPECT_EQ(Client.EtatEchange(), TypeEtatEchangeTLS::eetHorsEchange);
  Serveur.Recevoir(Fin);
  EXPECT_EQ(Serveur.Lire(), "");
}

// The server's certificate is verified: its chain up to a known authority, and the name.
TEST(SessionTLS, CertificatDuServeurVerifie) {
  struct TCas {
    const char* Certificat;
    const char16_t* Nom;
    bool Accepte;
  };
  // The first two rows pair the same certificate with a host name and with an IP address: both
  // must be accepted.
  const TCas Cas[] = {
      {"serveur", u"localhost", true},  {"serveur", u"127.0.0.1", true},
      {"autre", u"localhost", false},   // another host's
      {"serveur", u"127.0.0.2", false},  // another address
      {"inconnu", u"localhost", false},  // signed by nobody known
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(std::string(C.Certificat) + " " + StringVersUtf8(C.Nom));
    TServeurTLSMemoire Serveur(C.Certificat);
    TSessionTLSClient Client(TypeOptionsTLS{TCertificatsEssai::Instance().Fichier("ca.pem"), {}});
    if (C.Accepte) {
      Negocier(Client, Serveur, C.Nom);
      EXPECT_EQ(Client.Etat(), TypeEtatSessionTLS::estInitialisee);
      continue;
    }
    try {
      Negocier(Client, Serveur, C.Nom);
      ADD_FAILURE() << "accepté";
    } catch (const EErreurTLS& E) {
      // Only the start is compared, because the error code that follows in hexadecimal comes from
      // OpenSSL.
      EXPECT_EQ(StringVersUtf8(E.Message()).rfind("Impossible de sécuriser l'échange avec TLS (0x", 0), 0u)
          << StringVersUtf8(E.Message());
      EXPECT_NE(E.Message().find(u"certificate"), String::npos) << StringVersUtf8(E.Message());
    }
    EXPECT_NE(Client.Etat(), TypeEtatSessionTLS::estInitialisee);
  }
}

TEST(SessionTLS, VersionsAnterieuresATLS12Refusees) {
  for (const int Version : {TLS1_VERSION, TLS1_1_VERSION}) {
    TServeurTLSMemoire Serveur("serveur", false, Version);
    TSessionTLSClient Client(TypeOptionsTLS{TCertificatsEssai::Instance().Fichier("ca.pem"), {}});
    EXPECT_THROW(Negocier(Client, Serveur), EErreurTLS) << Version;
    EXPECT_NE(Client.Etat(), TypeEtatSessionTLS::estInitialisee);
  }
  // The counter-check: the same lowered security level, capped at TLS 1.2, succeeds. The refusals
  // above therefore come from the version and not from the server's settings.
  TServeurTLSMemoire Serveur("serveur", false, TLS1_2_VERSION);
  TSessionTLSClient Client(TypeOptionsTLS{TCertificatsEssai::Instance().Fichier("ca.pem"), {}});
  Negocier(Client, Serveur);
  EXPECT_EQ(StringVersUtf8(Client.InfoTLS()).rfind("TLSv1.2 / ", 0), 0u);
}

TEST(SessionTLS, CertificatClientExigeParLeServeur) {
  const auto& C = TCertificatsEssai::Instance();
  {
    // Without one: the handshake goes on without it, and the server's refusal names the authority.
    TServeurTLSMemoire Serveur("serveur", true);
    TSessionTLSClient Client(TypeOptionsTLS{C.Fichier("ca.pem"), {}});
    try {
      Negocier(Client, Serveur);
      // In TLS 1.3 the client finishes its handshake before the server has judged its certificate,
      // so the refusal may arrive with the first read afterwards. The exchange goes on here to
      // catch it in either place.
      Serveur.Ecrire("220 pret\r\n");
      Client.UnMessageDoitArriver();
      Client.TraiterDonneesChiffreesRecues(Serveur.Sortie());
      ADD_FAILURE() << "accepté sans certificat";
    } catch (const EErreurTLS& E) {
      EXPECT_EQ(StringVersUtf8(E.Message()),
                "Impossible de trouver un certificat client pour poursuivre l'échange TLS - Autorité de certification : "
                "/CN=Autorite essai");
    }
  }
  {
    // With the PEM file of a certificate and its key.
    std::ofstream(C.Chemin("client.pem")) << std::ifstream(C.Chemin("autre.pem")).rdbuf()
                                          << std::ifstream(C.Chemin("autre.key")).rdbuf();
    // The output stream above is a temporary, closed at the end of its statement, so client.pem is
    // complete before the client opens it.
    TServeurTLSMemoire Serveur("serveur", true);
    TSessionTLSClient Client(TypeOptionsTLS{C.Fichier("ca.pem"), C.Fichier("client.pem")});
    Negocier(Client, Serveur);
    EXPECT_EQ(Client.Etat(), TypeEtatSessionTLS::estInitialisee);
    // Delivers no bytes, but runs the server's handshake once more if it has not finished.
    Serveur.Recevoir({});
    EXPECT_TRUE(Serveur.CertificatClientRecu());
  }
}

}  // namespace
}  // namespace qv
