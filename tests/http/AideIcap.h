// A scan engine for the antivirus tests: an ICAP server on 127.0.0.1 (a port of the system's
// choice) that takes one connection, reads the request to its last chunk (or the client's
// close), then plays its answer, a segment at a time with pauses, and closes.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/base/Types.h"

namespace qv {

class TServeurIcapEssai {
 public:
  struct TSegment {
    std::string Octets;
    int PauseAvantMs = 0;
  };

  explicit TServeurIcapEssai(std::vector<TSegment> AReponse) : FReponse(std::move(AReponse)) {
    FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t L = sizeof A;
    ::bind(FEcoute, reinterpret_cast<sockaddr*>(&A), sizeof A);
    ::listen(FEcoute, 1);
    ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&A), &L);
    FPort = ntohs(A.sin_port);
    FFil = std::thread([this] { Servir(); });
  }
  ~TServeurIcapEssai() {
    if (FFil.joinable()) FFil.join();
    ::close(FEcoute);
  }
  Word Port() const { return FPort; }
  // What the client sent; waits for the connection's end.
  const std::string& Requete() {
    if (FFil.joinable()) FFil.join();
    return FRequete;
  }

  // A port where nothing listens (bound, then freed).
  static Word PortLibre() {
    const int S = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t L = sizeof A;
    ::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A);
    ::getsockname(S, reinterpret_cast<sockaddr*>(&A), &L);
    ::close(S);
    return ntohs(A.sin_port);
  }

 private:
  void Servir() {
    pollfd P{FEcoute, POLLIN, 0};
    if (::poll(&P, 1, 10000) <= 0 || !(P.revents & POLLIN)) return;
    const int C = ::accept(FEcoute, nullptr, nullptr);
    if (C < 0) return;
    timeval Delai{10, 0};
    ::setsockopt(C, SOL_SOCKET, SO_RCVTIMEO, &Delai, sizeof Delai);
    char Tampon[4096];
    while (FRequete.find("\r\n0\r\n\r\n") == std::string::npos) {
      const ssize_t N = ::recv(C, Tampon, sizeof Tampon, 0);
      if (N <= 0) break;
      FRequete.append(Tampon, static_cast<size_t>(N));
    }
    for (const TSegment& S : FReponse) {
      std::this_thread::sleep_for(std::chrono::milliseconds(S.PauseAvantMs));
      ::send(C, S.Octets.data(), S.Octets.size(), MSG_NOSIGNAL);
    }
    ::close(C);
  }

  std::vector<TSegment> FReponse;
  int FEcoute = -1;
  Word FPort = 0;
  std::string FRequete;
  std::thread FFil;
};

}  // namespace qv
