// Requests per second of the console's HTTP server over loopback, beside a plain Beast server of
// the same Boost on the same event loop that answers the same bytes (prepared once): a
// keep-alive GET of a 2 KiB page, a keep-alive GET of a 64 KiB page deflated (the plain server
// sends the bytes the console's deflate gave), and a new connection per request (2 KiB page,
// "Connection: close"), each from 1 and 20 clients. The clients are threads with blocking
// sockets; the main thread runs the loop of both servers. Each measure warms up for 0.3 s, then
// counts the answers of the next 2 s. Prints both rates and the ratio of the console's to the
// plain server's.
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
#include <vector>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Unicode.h"
#include "http/CompresseurHttp.h"
#include "http/ServeurHttp.h"

using namespace qv;
namespace bhttp = boost::beast::http;
using asio::ip::tcp;

namespace {

std::string Page(size_t ATaille) {
  std::string P;
  for (size_t I = 0; P.size() < ATaille; ++I) P += "<p>Ligne " + std::to_string(I) + " du cahier de textes</p>\n";
  P.resize(ATaille);
  return P;
}

class TTraitementPage : public TTraitementRequeteHttp {
 public:
  explicit TTraitementPage(String ACorps) : FCorps(std::move(ACorps)) {}
  void ComposerReponse(TQvConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) override { AReponse.Corps = FCorps; }

 private:
  String FCorps;
};

// The plain server: each request read by Beast, answered with the bytes prepared for its path.
struct TSessionBrute : std::enable_shared_from_this<TSessionBrute> {
  TSessionBrute(tcp::socket S, const std::vector<std::pair<std::string, std::string>>* R) : Socket(std::move(S)), Reponses(R) {}
  void Lire() {
    Requete = {};
    bhttp::async_read(Socket, Tampon, Requete, [Soi = shared_from_this()](boost::system::error_code E, size_t) {
      if (E) return;
      const bool Garder = Soi->Requete.keep_alive();
      const std::string Cible(Soi->Requete.target());
      for (const auto& [Chemin, Octets] : *Soi->Reponses)
        if (Cible == Chemin) Soi->Envoi = Garder ? Octets : Octets.substr(0, Octets.find("Keep-Alive")) + "Close" +
                                                                 Octets.substr(Octets.find("Keep-Alive") + 10);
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
  boost::beast::flat_buffer Tampon;
  bhttp::request<bhttp::string_body> Requete;
  std::string Envoi;
};

struct TServeurBrut {
  explicit TServeurBrut(std::vector<std::pair<std::string, std::string>> R)
      : Reponses(std::move(R)), Accepteur(Application().Contexte(), tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    Accepter();
  }
  void Accepter() {
    Accepteur.async_accept([this](boost::system::error_code E, tcp::socket S) {
      if (E) return;
      std::make_shared<TSessionBrute>(std::move(S), &Reponses)->Lire();
      Accepter();
    });
  }
  std::vector<std::pair<std::string, std::string>> Reponses;
  tcp::acceptor Accepteur;
};

int Connecter(Word APort) {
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
bool Echanger(int F, const std::string& ARequete, std::string& ATampon) {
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
double Mesurer(Word APort, const std::string& ARequete, bool ANouvelleConnexion, int AClients) {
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
  Pomper(std::chrono::milliseconds(300));
  Compter = true;
  const auto Debut = std::chrono::steady_clock::now();
  Pomper(std::chrono::milliseconds(2000));
  const long N = Reponses.load();
  const double Secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - Debut).count();
  Arreter = true;
  // The clients finish their last exchange while the loop still runs.
  while (Finis < AClients) Pomper(std::chrono::milliseconds(20));
  for (auto& T : Clients) T.join();
  Pomper(std::chrono::milliseconds(50));
  return N / Secondes;
}

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  auto Serveur = TQvServeurHttp::Creer();
  Serveur->Addr = u"127.0.0.1";
  Serveur->KeepAliveTimeSec = 60;
  const std::string Page2 = Page(2048), Page64 = Page(65536);
  Serveur->Aiguilleur().AjouterLien(GRH_Get, u"/p2k", std::make_unique<TTraitementPage>(Utf8VersString(Page2)));
  Serveur->Aiguilleur().AjouterLien(GRH_Get, u"/p64k", std::make_unique<TTraitementPage>(Utf8VersString(Page64)));
  Serveur->GestionnaireCompresseurs().AjouterCompresseur(TRef<ICompresseurHttp>(Construire<TZCompresseurHttp>()));
  Serveur->GestionnaireCompresseurs().SetActif(true);
  Serveur->Start();
  const Word PortConsole = Serveur->PortLie();

  // The plain server's bytes: the console's own answers, read once.
  const std::string R2 = "GET /p2k HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n";
  const std::string R64 = "GET /p64k HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\nAccept-Encoding: deflate\r\n\r\n";
  const std::string RFerme = "GET /p2k HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  std::vector<std::pair<std::string, std::string>> Octets;
  for (const auto& [Chemin, Requete] : {std::pair{"/p2k", R2}, std::pair{"/p64k", R64}}) {
    std::string Reponse;
    std::thread T([&, Requete = Requete] {
      const int F = Connecter(PortConsole);
      Echanger(F, Requete, Reponse);
      ::close(F);
    });
    while (Reponse.empty() || T.joinable()) {
      Application().ProcessMessage();
      if (!Reponse.empty()) T.join();
    }
    Octets.emplace_back(Chemin, Reponse);
  }
  TServeurBrut Brut(Octets);
  const Word PortBrut = Brut.Accepteur.local_endpoint().port();

  std::printf("%-44s %8s %12s %12s %7s\n", "measure", "clients", "console/s", "beast/s", "ratio");
  const struct {
    const char* Nom;
    const std::string* Requete;
    bool Nouvelle;
  } Mesures[] = {{"keep-alive GET, 2 KiB page", &R2, false},
                 {"keep-alive GET, 64 KiB page deflated", &R64, false},
                 {"new connection per GET, 2 KiB page", &RFerme, true}};
  for (const auto& M : Mesures)
    for (int Clients : {1, 20}) {
      const double Console = Mesurer(PortConsole, *M.Requete, M.Nouvelle, Clients);
      const double Plain = Mesurer(PortBrut, *M.Requete, M.Nouvelle, Clients);
      std::printf("%-44s %8d %12.0f %12.0f %7.2f\n", M.Nom, Clients, Console, Plain, Console / Plain);
    }
  return 0;
}
