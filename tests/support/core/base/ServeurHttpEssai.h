// A small HTTP/1.1 server for the tests of the HTTP clients: on 127.0.0.1, port 0, one
// connection at a time, each request answered by a handler and the connection closed.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/base/Types.h"

namespace qv::test {

// A request as the test server read it.
struct TRequeteRecue {
  std::string Ligne;                 // "GET /chemin HTTP/1.1"
  std::vector<std::string> Entetes;  // "Nom: valeur"
  std::string Corps;

  std::string Entete(std::string_view ANom) const {
    for (const std::string& E : Entetes)
      if (E.size() > ANom.size() && E.compare(0, ANom.size(), ANom) == 0 && E[ANom.size()] == ':')
        return E.substr(E.find_first_not_of(' ', ANom.size() + 1));
    return "<absent>";
  }
};

// A small HTTP/1.1 server on 127.0.0.1 (port 0): one connection at a time, each request
// answered by the handler and the connection closed. The answer is sent in pieces.
class TServeurHttpTest {
 public:
  using TGestionnaire = std::function<std::string(const TRequeteRecue&)>;

  explicit TServeurHttpTest(TGestionnaire AGestionnaire) : FGestionnaire(std::move(AGestionnaire)) {
    FEcoute = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t L = sizeof A;
    if (bind(FEcoute, reinterpret_cast<sockaddr*>(&A), sizeof A) != 0 || listen(FEcoute, 8) != 0 ||
        getsockname(FEcoute, reinterpret_cast<sockaddr*>(&A), &L) != 0)
      throw std::runtime_error("serveur de test");
    FPort = ntohs(A.sin_port);
    FFil = std::thread([this] { Servir(); });
  }
  ~TServeurHttpTest() {
    shutdown(FEcoute, SHUT_RDWR);
    FFil.join();
    close(FEcoute);
  }

  Word Port() const { return FPort; }
  std::vector<TRequeteRecue> Recues() {
    std::lock_guard<std::mutex> V(FVerrou);
    return FRecues;
  }

 private:
  void Servir() {
    for (;;) {
      const int C = accept(FEcoute, nullptr, nullptr);
      if (C < 0) return;
      TRequeteRecue R;
      if (Lire(C, R)) {
        {
          std::lock_guard<std::mutex> V(FVerrou);
          FRecues.push_back(R);
        }
        const std::string Reponse = FGestionnaire(R);
        for (size_t I = 0; I < Reponse.size(); I += 4000)
          if (send(C, Reponse.data() + I, std::min<size_t>(4000, Reponse.size() - I), MSG_NOSIGNAL) < 0) break;
      }
      close(C);
    }
  }

  static bool Lire(int C, TRequeteRecue& R) {
    std::string Tout;
    char T[4096];
    size_t Fin;
    while ((Fin = Tout.find("\r\n\r\n")) == std::string::npos) {
      const ssize_t N = recv(C, T, sizeof T, 0);
      if (N <= 0) return false;
      Tout.append(T, static_cast<size_t>(N));
    }
    size_t Debut = 0;
    for (size_t P; (P = Tout.find("\r\n", Debut)) <= Fin; Debut = P + 2) {
      if (R.Ligne.empty())
        R.Ligne = Tout.substr(Debut, P - Debut);
      else
        R.Entetes.push_back(Tout.substr(Debut, P - Debut));
    }
    R.Corps = Tout.substr(Fin + 4);
    const std::string Longueur = R.Entete("Content-Length");
    const size_t Attendu = Longueur == "<absent>" ? 0 : std::stoul(Longueur);
    while (R.Corps.size() < Attendu) {
      const ssize_t N = recv(C, T, sizeof T, 0);
      if (N <= 0) return false;
      R.Corps.append(T, static_cast<size_t>(N));
    }
    return true;
  }

  TGestionnaire FGestionnaire;
  int FEcoute = -1;
  Word FPort = 0;
  std::thread FFil;
  std::mutex FVerrou;
  std::vector<TRequeteRecue> FRecues;
};

}  // namespace qv::test
