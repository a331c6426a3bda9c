// Requests per second of the console's HTTP server over loopback, beside a plain Beast server of
// the same Boost on the same event loop that answers the same bytes: a keep-alive GET of a 2 KiB
// page, a keep-alive GET of a 64 KiB page deflated (both servers deflate the page at each
// request, with the same zlib settings, and the plain server checks that its bytes are the
// console's), and a new connection per request (2 KiB page,
// "Connection: close"), each from 1 and 20 clients. The clients are threads with blocking
// sockets; the main thread runs the loop of both servers. Each measure warms up for 0.3 s, then
// counts the answers of the next 2 s. Prints both rates and the ratio of the console's to the
// plain server's. Then the same server with its request log and trace written (to a temporary
// data folder) beside the same server with its journals off, and a 1 MiB file sent by the file
// handler beside the plain server sending the same bytes (keep-alive, 1 and 20 clients).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <zlib.h>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Unicode.h"
#include "http/CompresseurHttp.h"
#include "http/JournauxHttp.h"
#include "http/TraitementRequeteFichier.h"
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

// Raw deflate at the console's settings (level 1, no header, 32 KiB window, memory level 9).
std::string Deflater(const std::string& A) {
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
        if (Cible == Chemin) Soi->Envoi = Garder ? Octets : Octets.substr(0, Octets.find("Keep-Alive")) + "Close" +
                                                                 Octets.substr(Octets.find("Keep-Alive") + 10);
      if (Cible == Soi->Deflatee->Chemin && Garder) Soi->Envoi = Soi->Deflatee->Entete + Deflater(Soi->Deflatee->Page);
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
  // The console's deflated answer is its header and the page deflated at the same settings.
  const std::string& Reponse64 = Octets[1].second;
  const size_t FinEntete = Reponse64.find("\r\n\r\n") + 4;
  TPageDeflatee Deflatee{"/p64k", Reponse64.substr(0, FinEntete), Page64};
  if (Deflatee.Entete + Deflater(Page64) != Reponse64) {
    std::fprintf(stderr, "the console's deflated page differs from the plain server's\n");
    return 1;
  }
  TServeurBrut Brut(Octets, Deflatee);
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

  // The journals: written to a temporary data folder, then off.
  char Modele[] = "/tmp/bench_http-XXXXXX";
  if (!::mkdtemp(Modele)) return 1;
  const std::string Dossier = Modele;
  TJournauxConsole Journaux = CreerJournauxConsole(Utf8VersString(Dossier));
  Serveur->GestionnaireJournaux().AjouterJournal(TRef<IJournalHttp>(Journaux.Evenements.get()));
  Serveur->GestionnaireJournaux().AjouterJournal(TRef<IJournalHttp>(Journaux.Traces.get()));
  std::printf("\n%-44s %8s %12s %12s %7s\n", "measure", "clients", "journals/s", "off/s", "ratio");
  for (int Clients : {1, 20}) {
    Journaux.Evenements->SetActif(true);
    Journaux.Traces->SetActif(true);
    const double Avec = Mesurer(PortConsole, R2, false, Clients);
    Journaux.Evenements->SetActif(false);
    Journaux.Traces->SetActif(false);
    const double Sans = Mesurer(PortConsole, R2, false, Clients);
    std::printf("%-44s %8d %12.0f %12.0f %7.2f\n", "keep-alive GET, 2 KiB page, log and trace", Clients, Avec, Sans, Avec / Sans);
  }

  // A 1 MiB file by the file handler; the plain server sends the console's answer.
  std::ofstream(Dossier + "/f1m.bin", std::ios::binary) << Page(1 << 20);
  Serveur->Aiguilleur().AjouterLien(GRH_Get, u"/f1m.bin", std::make_unique<TTraitementRequeteHttpFichier>(Utf8VersString(Dossier)));
  const std::string RFichier = "GET /f1m.bin HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n";
  std::string ReponseFichier;
  // The answer arrives in pieces while this thread runs the server's loop: wait for the whole
  // exchange, not for its first bytes, before joining.
  std::atomic<bool> Recu{false};
  std::thread T([&] {
    const int F = Connecter(PortConsole);
    Echanger(F, RFichier, ReponseFichier);
    ::close(F);
    Recu = true;
  });
  while (!Recu) Application().ProcessMessage();
  T.join();
  if (ReponseFichier.size() < (1u << 20)) {
    std::fprintf(stderr, "the file handler did not send the file\n");
    return 1;
  }
  Brut.Reponses.emplace_back("/f1m.bin", ReponseFichier);
  std::printf("\n%-44s %8s %12s %12s %7s\n", "measure", "clients", "console/s", "beast/s", "ratio");
  for (int Clients : {1, 20}) {
    const double Console = Mesurer(PortConsole, RFichier, false, Clients);
    const double Plain = Mesurer(PortBrut, RFichier, false, Clients);
    std::printf("%-44s %8d %12.0f %12.0f %7.2f\n", "keep-alive GET, 1 MiB file", Clients, Console, Plain, Console / Plain);
  }
  Serveur->GestionnaireJournaux().Vider();
  Journaux = {};
  std::error_code E;
  std::filesystem::remove_all(Dossier, E);
  return 0;
}
