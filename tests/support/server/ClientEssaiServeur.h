// A small client of the server for the tests and the benchmark: a blocking socket on loopback
// that speaks the frames itself (identification, authentication, login, network orders), meant
// to run in a thread of its own while the main thread runs the server's event loop.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/OctetsLE.h"
#include "core/systeme/CryptographieMS.h"
#include "net/ChiffreurClientServeur.h"
#include "net/CommunicationIp.h"
#include "net/CommunicationTcp.h"
#include "net/CommunicationUdp.h"
#include "net/Trame.h"

namespace qv::essai {

// A blocking TCP socket connected to 127.0.0.1 on that port, without Nagle's delay.
inline int ConnecterBouclage(Word APort) {
  const int S = ::socket(AF_INET, SOCK_STREAM, 0);
  const int Un = 1;
  ::setsockopt(S, IPPROTO_TCP, TCP_NODELAY, &Un, sizeof Un);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_port = htons(APort);
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(S, reinterpret_cast<sockaddr*>(&A), sizeof A) != 0) {
    ::close(S);
    throw std::runtime_error("connect");
  }
  return S;
}

// How long a test client waits for the server's next bytes before it takes the server as
// failed: a loaded machine running sanitised builds can take seconds per answer.
inline constexpr std::chrono::seconds CSilenceMaxServeur{60};

// Looks for the server as a client program does: a presence request (0x1) naming the product,
// sent to 127.0.0.1 on that UDP port instead of broadcast, then the server's presence signal
// (0x2). True when it came before CSilenceMaxServeur.
inline bool DecouvrirServeurUdp(Word APortUdp, StringView ANomApplication = u"VELTRAC") {
  const int S = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (S < 0) throw std::runtime_error("udp socket");
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_port = htons(APortUdp);
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  TypeDemandePresence Demande;
  Demande.Genre = GP_Client;
  Demande.NomApplication = String(ANomApplication);
  Byte Donnees[TypeDemandePresence::TailleOctets];
  Demande.EcrireOctets(Donnees);
  const TBytes Trame = ConstruireTrameClaire(ConstruireOrdre({0, GE_Unique}, CM_DEMANDER_PRESENCE, Donnees, sizeof Donnees));
  bool Trouve = false;
  if (::sendto(S, Trame.data(), Trame.size(), 0, reinterpret_cast<sockaddr*>(&A), sizeof A) ==
      static_cast<ssize_t>(Trame.size())) {
    TDecodeurTrames Decodeur;
    const auto Limite = std::chrono::steady_clock::now() + CSilenceMaxServeur;
    while (!Trouve && std::chrono::steady_clock::now() < Limite) {
      pollfd P{S, POLLIN, 0};
      if (::poll(&P, 1, 100) <= 0) continue;
      Byte Tampon[65536];
      const ssize_t Lu = ::recv(S, Tampon, sizeof Tampon, 0);
      if (Lu <= 0) continue;
      Decodeur.Ajouter(Tampon, static_cast<size_t>(Lu));
      TypeOrdreDecode Ordre;
      while (Decodeur.Suivant(Ordre) == TypeResultatDecodage::rdOrdre) Trouve = Trouve || Ordre.CodeOrdre == CM_SIGNALER_PRESENCE;
    }
  }
  ::close(S);
  return Trouve;
}

class TClientEssaiServeur {
 public:
  TClientEssaiServeur() = default;
  ~TClientEssaiServeur() { Fermer(); }
  TClientEssaiServeur(const TClientEssaiServeur&) = delete;
  TClientEssaiServeur& operator=(const TClientEssaiServeur&) = delete;

  // Connects and sends the host record of a client program (the server then knows the kind of
  // the peer).
  void Connecter(Word APort, TypeGenreProcess AGenre = GP_Client) {
    Fermer();
    FSocket = ConnecterBouclage(APort);
    TypeEnvoiHostClient Hote;
    Hote.Genre = AGenre;
    Hote.Host = u"essai";
    TBytes Octets(TypeEnvoiHostClient::TailleOctets);
    Hote.EcrireOctets(Octets.data());
    EnvoyerOctets(Trame(CM_ENVOYER_HOST, Octets));
  }
  void Fermer() {
    if (FSocket >= 0) ::close(FSocket);
    FSocket = -1;
  }

  // 0x40101 as a person (administrative mode): the mask ciphered under the login's key. The
  // result of 0x40102 (0 or 4); on success the challenge is kept, deciphered with the password.
  Byte Identifier(StringView ALogin, StringView AMotDePasse) {
    FLogin = String(ALogin);
    FMotDePasse = String(AMotDePasse);
    FLoginEtendu.clear();
    FMotDePasseEtendu.clear();
    return Identifier(ML_ModeAdministratif, TChiffreurClientServeur::CleIdentification(FLogin, u""));
  }
  // 0x40101 in a teacher's or staff member's mode: the person's own login of the school base
  // beside the guest's, the mask ciphered under both; authenticated with the person's password.
  Byte IdentifierEtendu(TypeModeDeLogin AMode, StringView ALoginEtendu, StringView AMotDePasseEtendu) {
    FLogin = u"INV";
    FMotDePasse.clear();
    FLoginEtendu = String(ALoginEtendu);
    FMotDePasseEtendu = String(AMotDePasseEtendu);
    return Identifier(AMode, TChiffreurClientServeur::CleIdentification(FLogin, FLoginEtendu));
  }

 private:
  Byte Identifier(TypeModeDeLogin AMode, const String& ACle) {
    // Sixteen distinct places among 32 (a place taken twice would hide one byte under another).
    std::array<Byte, 32> Places{};
    for (Byte I = 0; I < 32; ++I) Places[I] = I;
    std::array<Byte, 32> Alea{};
    GenererOctetsAleatoires(Alea.data(), Alea.size());
    for (size_t I = 31; I > 0; --I) std::swap(Places[I], Places[Alea[I] % (I + 1)]);
    for (size_t I = 0; I < FMasque.size(); ++I) FMasque[I] = static_cast<Byte>(Places[I] | (Alea[I] & 0xE0));
    TChiffreurClientServeur Cle(ACle);
    TBytes Donnees{static_cast<Byte>(AMode)};
    const TBytes Bloc = Cle.Chiffrer(FMasque.data(), FMasque.size());
    Donnees.insert(Donnees.end(), Bloc.begin(), Bloc.end());
    const TypeOrdreDecode R = Echanger(CM_DEMANDER_IDENTIFICATION, Donnees, CM_REPONSE_IDENTIFICATION);
    if (R.Donnees.size() != 154) throw std::runtime_error("0x40102 size");
    // A wrong password leaves the challenge unread: the authentication then fails.
    if (R.Donnees[80] == 0) Credentiels().TryDechiffrer(R.Donnees.data() + 82, 72, FChallenge.data(), FChallenge.size());
    return R.Donnees[80];
  }

 public:
  // 0x40103: the challenge hidden at the mask's places, then 16 bytes of ours, ciphered under
  // the credentials. The result of 0x40104; on success both directions are ciphered with the
  // session key text from then on.
  Byte Authentifier() {
    std::array<Byte, 48> Clair{};
    MasquerDonnees(FChallenge.data(), FMasque, Clair.data());
    GenererOctetsAleatoires(Clair.data() + 32, 16);
    const TBytes Bloc = Credentiels().Chiffrer(Clair.data(), Clair.size());
    const TypeOrdreDecode R = Echanger(CM_DEMANDER_AUTHENTIFICATION, Bloc, CM_REPONSE_AUTHENTIFICATION);
    if (R.Donnees.size() != 342) throw std::runtime_error("0x40104 size");
    if (R.Donnees[0] != 0) return R.Donnees[0];
    Byte Cle[TypeChaineCourte60::TailleOctets];
    Credentiels().Dechiffrer(R.Donnees.data() + 172, 168, Cle, sizeof Cle);
    TypeChaineCourte60 Texte;
    Texte.LireOctets(Cle);
    CleSession = Texte.EnChaine();
    FDecodeur.Flux().DefinirChiffre(CleSession);
    return 0;
  }

  // 0x40001: the status and the result of 0x40003.
  std::pair<Byte, Byte> Login(Cardinal AProfil, TypeStatutConnection AStatut) {
    TBytes Donnees(8, 0);
    EcrireCardinalLE(Donnees.data(), AProfil);
    Donnees[4] = static_cast<Byte>(AStatut);
    const TypeOrdreDecode R = Echanger(CM_DEMANDER_LOGIN, Donnees, CM_REPONSE_LOGIN);
    if (R.Donnees.size() < 2) throw std::runtime_error("0x40003 size");
    return {R.Donnees[0], R.Donnees[1]};
  }

  // 0x40002 (no answer): the connection is back to clear frames, ready for a new
  // identification.
  void AnnulerLogin() {
    EnvoyerOctets(Trame(CM_ANNULER_LOGIN, {}));
    CleSession.clear();
    FDecodeur.Flux().InitialiserClair();
  }

  // A network order's request bytes (TTransportOrdresReseau::EcrireRequete) in a 0x70003 frame;
  // the data of the 0x70004 answer.
  TBytes Requete(const String& ANomClasse, const TBytes& AOrdre, Integer AGenreInterlocuteur,
                 Cardinal AAutorisations = 0) {
    return Echanger(CM_ENVOYER_OrdreReseau, DonneesRequete(ANomClasse, AOrdre, AGenreInterlocuteur, AAutorisations),
                    CM_REPONDRE_OrdreReseau)
        .Donnees;
  }
  static TBytes DonneesRequete(const String& ANomClasse, const TBytes& AOrdre, Integer AGenreInterlocuteur,
                               Cardinal AAutorisations) {
    TypeEnteteRequeteOrdreReseau Entete;
    Entete.Destinataire = {0, GE_Unique};
    Entete.NomClasse = ANomClasse;
    Entete.GenreInterlocuteur = AGenreInterlocuteur;
    Entete.AutorisationsSpeciales = AAutorisations;
    return DonneesOrdreReseau(Entete, AOrdre.data(), AOrdre.size());
  }

  // The frame of an order as this client sends it now (ciphered once authenticated).
  TBytes Trame(Cardinal ACode, const TBytes& ADonnees) const {
    const TBytes Claire = ConstruireTrameClaire(ConstruireOrdre({0, GE_Unique}, ACode, ADonnees.data(), ADonnees.size()));
    return CleSession.empty() ? Claire : ConstruireTrameChiffree(Claire, CleSession);
  }
  // Sends the frame and reads until an order of code AAttendu arrives (others are skipped);
  // a silence of CSilenceMaxServeur raises.
  TypeOrdreDecode Echanger(Cardinal ACode, const TBytes& ADonnees, Cardinal AAttendu) {
    EnvoyerOctets(Trame(ACode, ADonnees));
    return Attendre(AAttendu);
  }
  void EnvoyerOctets(const TBytes& AOctets) {
    if (Capture) Capture->push_back(AOctets);
    if (::send(FSocket, AOctets.data(), AOctets.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(AOctets.size()))
      throw std::runtime_error("send");
  }
  TypeOrdreDecode Attendre(Cardinal AAttendu) {
    for (;;) {
      TypeOrdreDecode Ordre;
      while (FDecodeur.Suivant(Ordre) == TypeResultatDecodage::rdOrdre) {
        if (Ordre.CodeOrdre == AAttendu) return Ordre;
        if (Ignores) Ignores->push_back(Ordre.CodeOrdre);
      }
      pollfd P{FSocket, POLLIN, 0};
      if (::poll(&P, 1, static_cast<int>(std::chrono::milliseconds(CSilenceMaxServeur).count())) <= 0)
        throw std::runtime_error("silence of the server");
      Byte Tampon[65536];
      const ssize_t Lu = ::recv(FSocket, Tampon, sizeof Tampon, 0);
      if (Lu <= 0) throw std::runtime_error("connection closed");
      FDecodeur.Ajouter(Tampon, static_cast<size_t>(Lu));
    }
  }

  String CleSession;
  // When set, every frame sent is added to it.
  std::vector<TBytes>* Capture = nullptr;
  // When set, the code of every order skipped while waiting for another is added to it.
  std::vector<Cardinal>* Ignores = nullptr;

 private:
  TChiffreurClientServeur Credentiels() const {
    return TChiffreurClientServeur(TChiffreurClientServeur::CleAuthentification(FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu));
  }

  int FSocket = -1;
  String FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu;
  TypeMasqueCryptage FMasque{};
  TypeChallenge FChallenge{};
  TDecodeurTrames FDecodeur;
};

}  // namespace qv::essai
