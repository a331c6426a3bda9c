// What the HTTP benchmarks share: a plain Beast server of the same Boost, on the program's event
// loop, that answers prepared bytes by path (or, for one page, its header and the page deflated
// at the console's settings at each request), blocking loopback clients, and the measure of
// answers per second from a number of client threads while this thread runs the loop (0.3 s of
// warm-up, then 2 s counted; 0.03 s and 0.1 s in the small mode).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <zlib.h>

// The project's Asio layer first: it sets the options every Asio header must see alike.
#include "core/base/Asio.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include "bench/ModePetit.h"
#include "core/base/ApplicationPlateforme.h"

namespace qv::banc {

namespace bhttp = boost::beast::http;
using asio::ip::tcp;

// Raw deflate at the console's settings (level 1, no header, 32 KiB window, memory level 9).
inline std::string Deflater(const std::string& A) {
  z_stream Z{};
  if (deflateInit2(&Z, 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
  std::string Sortie(deflateBound(&Z, A.size()), '\0');
  Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(A.data()));
  Z.avail_in = static_cast<uInt>(A.size());
  Z.next_out = reinterpret_cast<Bytef*>(Sortie.data());
  Z.avail_out = static_cast<uInt>(Sortie.size());
  if (deflate(&Z, Z_FINISH) != Z_STREAM_END) std::abort();
  Sortie.resize(Z.total_out);
  deflateEnd(&Z);
  return Sortie;
}

// The page the plain server deflates at each request, and the console's header for it.
struct TPageDeflatee {
  std::string Chemin, Entete, Page;
};

// The plain server: each request read by Beast, answered with the bytes prepared for its path,
// or, for the deflated page, its header and the page deflated there and then.
struct TSessionBrute : std::enable_shared_from_this<TSessionBrute> {
  TSessionBrute(tcp::socket S, const std::vector<std::pair<std::string, std::string>>* R, const TPageDeflatee* D)
      : Socket(std::move(S)), Reponses(R), Deflatee(D) {}
  void Lire() {
    Requete = {};
    bhttp::async_read(Socket, Tampon, Requete, [Soi = shared_from_this()](boost::system::error_code E, size_t) {
      if (E) return;
      const bool Garder = Soi->Requete.keep_alive();
      const std::string Cible(Soi->Requete.target());
      for (const auto& [Chemin, Octets] : *Soi->Reponses)
        if (Cible == Chemin) {
          const size_t K = Octets.find("Keep-Alive");
          Soi->Envoi = Garder || K == std::string::npos ? Octets : Octets.substr(0, K) + "Close" + Octets.substr(K + 10);
        }
      if (Soi->Deflatee && Cible == Soi->Deflatee->Chemin && Garder) Soi->Envoi = Soi->Deflatee->Entete + Deflater(Soi->Deflatee->Page);
      asio::async_write(Soi->Socket, asio::buffer(Soi->Envoi), [Soi, Garder](boost::system::error_code E2, size_t) {
        if (E2) return;
        if (Garder) Soi->Lire();
        else {
          boost::system::error_code I;
          Soi->Socket.shutdown(tcp::socket::shutdown_send, I);
        }
      });
    });
  }
  tcp::socket Socket;
  const std::vector<std::pair<std::string, std::string>>* Reponses;
  const TPageDeflatee* Deflatee;
  boost::beast::flat_buffer Tampon;
  bhttp::request<bhttp::string_body> Requete;
  std::string Envoi;
};

struct TServeurBrut {
  TServeurBrut(std::vector<std::pair<std::string, std::string>> R, TPageDeflatee D)
      : Reponses(std::move(R)), Deflatee(std::move(D)), Accepteur(Application().Contexte(), tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    Accepter();
  }
  void Accepter() {
    Accepteur.async_accept([this](boost::system::error_code E, tcp::socket S) {
      if (E) return;
      std::make_shared<TSessionBrute>(std::move(S), &Reponses, &Deflatee)->Lire();
      Accepter();
    });
  }
  std::vector<std::pair<std::string, std::string>> Reponses;
  TPageDeflatee Deflatee;
  tcp::acceptor Accepteur;
};

inline int Connecter(Word APort) {
  const int F = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_port = htons(APort);
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int Un = 1;
  ::setsockopt(F, IPPROTO_TCP, TCP_NODELAY, &Un, sizeof Un);
  if (::connect(F, reinterpret_cast<sockaddr*>(&A), sizeof A) != 0) {
    ::close(F);
    return -1;
  }
  return F;
}

// Sends the request and reads one whole answer (header, then Content-Length bytes).
inline bool Echanger(int F, const std::string& ARequete, std::string& ATampon) {
  if (::send(F, ARequete.data(), ARequete.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(ARequete.size())) return false;
  ATampon.clear();
  char T[65536];
  for (;;) {
    const size_t Fin = ATampon.find("\r\n\r\n");
    if (Fin != std::string::npos) {
      const size_t P = ATampon.find("Content-Length: ");
      if (P != std::string::npos && ATampon.size() >= Fin + 4 + std::stoul(ATampon.substr(P + 16))) return true;
    }
    const ssize_t N = ::recv(F, T, sizeof T, 0);
    if (N <= 0) return false;
    ATampon.append(T, static_cast<size_t>(N));
  }
}

// Answers per second from AClients clients, the loop run on this thread meanwhile.
inline double Mesurer(Word APort, const std::string& ARequete, bool ANouvelleConnexion, int AClients) {
  std::atomic<bool> Compter{false}, Arreter{false};
  std::atomic<long> Reponses{0};
  std::atomic<int> Finis{0};
  std::vector<std::thread> Clients;
  for (int C = 0; C < AClients; ++C)
    Clients.emplace_back([&] {
      std::string Tampon;
      int F = -1;
      while (!Arreter) {
        if (F < 0) F = Connecter(APort);
        if (F < 0) continue;
        const bool Ok = Echanger(F, ARequete, Tampon);
        if (Ok && Compter) ++Reponses;
        if (!Ok || ANouvelleConnexion) {
          ::close(F);
          F = -1;
        }
      }
      if (F >= 0) ::close(F);
      ++Finis;
    });
  const auto Pomper = [](std::chrono::milliseconds ADuree) {
    const auto Fin = std::chrono::steady_clock::now() + ADuree;
    while (std::chrono::steady_clock::now() < Fin)
      if (!Application().ProcessMessage()) std::this_thread::sleep_for(std::chrono::microseconds(50));
  };
  Pomper(std::chrono::milliseconds(Taille(300, 30)));
  Compter = true;
  const auto Debut = std::chrono::steady_clock::now();
  Pomper(std::chrono::milliseconds(Taille(2000, 100)));
  const long N = Reponses.load();
  const double Secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - Debut).count();
  Arreter = true;
  // The clients finish their last exchange while the loop still runs.
  while (Finis < AClients) Pomper(std::chrono::milliseconds(20));
  for (auto& T : Clients) T.join();
  Pomper(std::chrono::milliseconds(50));
  return N / Secondes;
}

// One answer of the server on APort to ARequete, the loop run on this thread meanwhile.
inline std::string Obtenir(Word APort, const std::string& ARequete) {
  std::string Reponse;
  // The answer may arrive in pieces while this thread runs the loop: wait for the whole
  // exchange, not for its first bytes.
  std::atomic<bool> Recu{false};
  std::thread T([&] {
    const int F = Connecter(APort);
    if (F >= 0) {
      Echanger(F, ARequete, Reponse);
      ::close(F);
    }
    Recu = true;
  });
  while (!Recu) Application().ProcessMessage();
  T.join();
  return Reponse;
}

// One measure of the comparison: its title, its request, a new connection per request or not.
struct TMesureHttp {
  const char* Nom;
  const std::string* Requete;
  bool Nouvelle;
};

// Each measure from 1 and 20 clients on the console's port, then on the plain server's: prints
// a table of both rates and their ratio. A server that answered nothing ends the run.
inline void ComparerAuServeurBrut(Word APortConsole, Word APortBrut, std::initializer_list<TMesureHttp> AMesures) {
  std::printf("%-44s %8s %12s %12s %7s\n", "measure", "clients", "console/s", "beast/s", "ratio");
  for (const TMesureHttp& M : AMesures)
    for (int Clients : {1, 20}) {
      const double Console = Mesurer(APortConsole, *M.Requete, M.Nouvelle, Clients);
      const double Plain = Mesurer(APortBrut, *M.Requete, M.Nouvelle, Clients);
      std::printf("%-44s %8d %12.0f %12.0f %7.2f\n", M.Nom, Clients, Console, Plain, Console / Plain);
      if (Console <= 0 || Plain <= 0) {
        std::fprintf(stderr, "%s: no answer from the %s server\n", M.Nom, Console <= 0 ? "console's" : "plain");
        std::exit(1);
      }
    }
}

}  // namespace qv::banc
