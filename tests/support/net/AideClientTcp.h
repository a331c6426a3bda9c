// A test peer of the TCP transport on a plain non-blocking socket, in the test's own thread: it
// sends orders (clear, or ciphered once it holds a session key) and takes the orders received by
// their code; Attendre runs the event loop until a condition holds.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <ios>
#include <optional>
#include <vector>

#include "core/base/ApplicationPlateforme.h"
#include "net/CommunicationIp.h"
#include "net/Trame.h"

namespace qv::essai {

class TPosteTcp {
 public:
  // ASource: the loopback address the peer speaks from (127.0.0.1 when none).
  explicit TPosteTcp(Word APort, const char* ASource = nullptr) {
    FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (ASource) {
      sockaddr_in S{};
      S.sin_family = AF_INET;
      ::inet_pton(AF_INET, ASource, &S.sin_addr);
      EXPECT_EQ(::bind(FSocket, reinterpret_cast<sockaddr*>(&S), sizeof S), 0);
    }
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_port = htons(APort);
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(FSocket, reinterpret_cast<sockaddr*>(&A), sizeof A), 0);
    ::fcntl(FSocket, F_SETFL, O_NONBLOCK);
  }
  ~TPosteTcp() { ::close(FSocket); }
  TPosteTcp(const TPosteTcp&) = delete;
  TPosteTcp& operator=(const TPosteTcp&) = delete;

  void EnvoyerBrut(const TBytes& AOctets) {
    size_t Fait = 0;
    while (Fait < AOctets.size()) {
      const ssize_t N = ::send(FSocket, AOctets.data() + Fait, AOctets.size() - Fait, MSG_NOSIGNAL);
      if (N > 0) Fait += static_cast<size_t>(N);
      if (N < 0 && errno != EAGAIN) return;
    }
  }
  // The order in one frame, ciphered with the session key when the peer holds one.
  void Envoyer(Cardinal ACode, const TBytes& ADonnees, Integer AIdent = 0, TypeGenreEchange AGenre = GE_Unique) {
    TBytes Trame = ConstruireTrameClaire(ConstruireOrdre({AIdent, AGenre}, ACode, ADonnees.data(), ADonnees.size()));
    if (!FCle.empty()) Trame = ConstruireTrameChiffree(Trame, FCle);
    EnvoyerBrut(Trame);
  }
  // From now on both directions are ciphered with the key text ("" : clear again).
  void Chiffrer(const String& ACle) {
    FCle = ACle;
    if (ACle.empty())
      FDecodeur.Flux().InitialiserClair();
    else
      FDecodeur.Flux().DefinirChiffre(ACle);
  }
  // Reads what has arrived; false once the server closed the connection.
  bool Lire() {
    Byte Tampon[65536];
    for (;;) {
      const ssize_t N = ::recv(FSocket, Tampon, sizeof Tampon, MSG_DONTWAIT);
      if (N == 0 || (N < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) FFerme = true;
      if (N <= 0) break;
      FDecodeur.Ajouter(Tampon, static_cast<size_t>(N));
    }
    TypeOrdreDecode Ordre;
    while (FDecodeur.Suivant(Ordre) == TypeResultatDecodage::rdOrdre) FRecus.push_back(Ordre);
    return !FFerme;
  }
  // The first order received of that code, removed.
  std::optional<TypeOrdreDecode> Prendre(Cardinal ACode) {
    Lire();
    for (auto It = FRecus.begin(); It != FRecus.end(); ++It)
      if (It->CodeOrdre == ACode) {
        TypeOrdreDecode R = *It;
        FRecus.erase(It);
        return R;
      }
    return std::nullopt;
  }
  bool Ferme() {
    Lire();
    return FFerme;
  }

  int FSocket = -1;
  bool FFerme = false;
  String FCle;
  TDecodeurTrames FDecodeur;
  std::vector<TypeOrdreDecode> FRecus;
};

// Runs the event loop until the condition holds (120 s at most). The limit only ends a wait for
// what never comes: every wait ends as soon as its condition holds, and a loaded machine running
// the sanitised build may take long over 200 connections.
inline bool Attendre(const std::function<bool()>& ACondition) {
  const auto Fin = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < Fin) {
    if (ACondition()) return true;
    Application().HandleMessage();
  }
  return ACondition();
}

// The next order of that code that the peer receives (a failure when none comes).
inline TypeOrdreDecode Recevoir(TPosteTcp& APoste, Cardinal ACode) {
  std::optional<TypeOrdreDecode> R;
  EXPECT_TRUE(Attendre([&] { return (R = APoste.Prendre(ACode)).has_value(); })) << std::hex << ACode;
  return R.value_or(TypeOrdreDecode{});
}

}  // namespace qv::essai
