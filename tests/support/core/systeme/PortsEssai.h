// Ports for the servers the tests start.
#pragma once

#include <cstddef>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace qv::essai {

// A port for a server a test starts (the program, a peer), for either protocol: outside the
// system's ephemeral range (where outgoing connections and every other process's bind to port 0
// take theirs) and reserved for as long as this test process lives by an abstract socket named
// after it. Another test process, running beside this one, never hands out the same port, even
// while the server is stopped and restarted on it; a port handed out is free at that moment. A
// port bound to 0 and closed again is not: another process may take it before the server binds it.
inline unsigned short PortReserve() {
  static std::mutex Verrou;
  static unsigned short Suivant = 0;
  const std::lock_guard<std::mutex> Garde(Verrou);
  int Bas = 32768, Haut = 60999;
  std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> Bas >> Haut;
  // Below the ephemeral range when it leaves room there, else above it.
  const int Debut = Bas > 12000 ? 10000 : Haut + 1, Fin = Bas > 12000 ? Bas : 65535;
  if (Fin - Debut < 100) return 0;
  const int Etendue = Fin - Debut;
  if (Suivant == 0) Suivant = static_cast<unsigned short>(Debut + static_cast<int>(::getpid() * 7919u % static_cast<unsigned>(Etendue)));
  const auto LibrePour = [](unsigned short APort, int AGenre) {
    const int S = ::socket(AF_INET, AGenre | SOCK_CLOEXEC, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_addr.s_addr = htonl(INADDR_ANY);
    A.sin_port = htons(APort);
    const bool Libre = S >= 0 && ::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A) == 0;
    if (S >= 0) ::close(S);
    return Libre;
  };
  for (int Essai = 0; Essai < Etendue; ++Essai) {
    const unsigned short Port = Suivant;
    Suivant = static_cast<unsigned short>(Suivant + 1 >= Fin ? Debut : Suivant + 1);
    const int Reservation = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Reservation < 0) return 0;
    sockaddr_un A{};
    A.sun_family = AF_UNIX;
    const std::string Nom = "quorvale-essais-port-" + std::to_string(Port);
    std::memcpy(A.sun_path + 1, Nom.data(), Nom.size());  // abstract: no file, gone with the process
    const auto Longueur = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + Nom.size());
    if (::bind(Reservation, reinterpret_cast<sockaddr*>(&A), Longueur) != 0 || !LibrePour(Port, SOCK_STREAM) ||
        !LibrePour(Port, SOCK_DGRAM)) {
      ::close(Reservation);
      continue;
    }
    return Port;  // the reservation stays open until the process ends
  }
  return 0;
}

}  // namespace qv::essai
