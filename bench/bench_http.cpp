// Requests per second of the console's HTTP server over loopback, beside a plain Beast server of
// the same Boost on the same event loop that answers the same bytes: a keep-alive GET of a 2 KiB
// page, a keep-alive GET of a 64 KiB page deflated (both servers deflate the page at each
// request, with the same zlib settings, and the plain server checks that its bytes are the
// console's), and a new connection per request (2 KiB page,
// "Connection: close"), each from 1 and 20 clients. The clients are threads with blocking
// sockets; the main thread runs the loop of both servers. Each measure warms up for 0.3 s, then
// counts the answers of the next 2 s (0.03 s and 0.1 s in the small mode). Prints both rates and the ratio of the console's to the
// plain server's. Then the same server with its request log and trace written (to a temporary
// data folder; the time the journals' writer takes after the measure to write what it still
// holds is added to the measure's, and the lines its full queue lost are printed) beside the
// same server with its journals off, and a 1 MiB file sent by the file
// handler beside the plain server sending the same bytes (keep-alive, 1 and 20 clients).
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bench/AideBancHttp.h"
#include "core/base/Unicode.h"
#include "http/CompresseurHttp.h"
#include "http/JournauxHttp.h"
#include "http/TraitementRequeteFichier.h"
#include "http/ServeurHttp.h"

using namespace qv;
using namespace qv::banc;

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

}  // namespace

int main(int argc, char** argv) {
  LireModePetit(argc, argv);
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
    Octets.emplace_back(Chemin, Obtenir(PortConsole, Requete));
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

  ComparerAuServeurBrut(PortConsole, PortBrut, {{"keep-alive GET, 2 KiB page", &R2, false},
                                                 {"keep-alive GET, 64 KiB page deflated", &R64, false},
                                                 {"new connection per GET, 2 KiB page", &RFerme, true}});

  // The journals: written to a temporary data folder, then off.
  char Modele[] = "/tmp/bench_http-XXXXXX";
  if (!::mkdtemp(Modele)) return 1;
  const std::string Dossier = Modele;
  TJournauxConsole Journaux = CreerJournauxConsole(Utf8VersString(Dossier));
  Serveur->GestionnaireJournaux().AjouterJournal(TRef<IJournalHttp>(Journaux.Evenements.get()));
  Serveur->GestionnaireJournaux().AjouterJournal(TRef<IJournalHttp>(Journaux.Traces.get()));
  std::printf("\n%-44s %8s %12s %12s %7s %8s\n", "measure", "clients", "journals/s", "off/s", "ratio", "lost");
  for (int Clients : {1, 20}) {
    Journaux.Evenements->SetActif(true);
    Journaux.Traces->SetActif(true);
    const Int64 PerduesAvant = Journaux.Evenements->GetEcrituresPerdues() + Journaux.Traces->GetEcrituresPerdues();
    const double Mesure = Mesurer(PortConsole, R2, false, Clients);
    // What the journals' writer still holds is written, and its time counted with the measure's.
    const auto DebutVidange = std::chrono::steady_clock::now();
    TCustomJournal::Vidanger();
    const double Vidange = std::chrono::duration<double>(std::chrono::steady_clock::now() - DebutVidange).count();
    const double Duree = Taille(2000, 100) / 1000.0;
    const double Avec = Mesure * Duree / (Duree + Vidange);
    const Int64 Perdues = Journaux.Evenements->GetEcrituresPerdues() + Journaux.Traces->GetEcrituresPerdues() - PerduesAvant;
    Journaux.Evenements->SetActif(false);
    Journaux.Traces->SetActif(false);
    const double Sans = Mesurer(PortConsole, R2, false, Clients);
    std::printf("%-44s %8d %12.0f %12.0f %7.2f %8lld\n", "keep-alive GET, 2 KiB page, log and trace", Clients, Avec, Sans, Avec / Sans,
                static_cast<long long>(Perdues));
  }

  // A 1 MiB file by the file handler; the plain server sends the console's answer.
  std::ofstream(Dossier + "/f1m.bin", std::ios::binary) << Page(1 << 20);
  Serveur->Aiguilleur().AjouterLien(GRH_Get, u"/f1m.bin", std::make_unique<TTraitementRequeteHttpFichier>(Utf8VersString(Dossier)));
  const std::string RFichier = "GET /f1m.bin HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n";
  const std::string ReponseFichier = Obtenir(PortConsole, RFichier);
  if (ReponseFichier.size() < (1u << 20)) {
    std::fprintf(stderr, "the file handler did not send the file\n");
    return 1;
  }
  Brut.Reponses.emplace_back("/f1m.bin", ReponseFichier);
  std::printf("\n");
  ComparerAuServeurBrut(PortConsole, PortBrut, {{"keep-alive GET, 1 MiB file", &RFichier, false}});
  Serveur->GestionnaireJournaux().Vider();
  Journaux = {};
  std::error_code E;
  std::filesystem::remove_all(Dossier, E);
  return 0;
}
