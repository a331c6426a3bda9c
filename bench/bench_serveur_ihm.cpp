// The windowed server's loop against the headless one: round trips per second of a small network
// order over loopback TCP, with 1 and 50 clients, through the platform loop as the server runs it
// (its passes) and through Qt's event loop over the platform loop's dispatcher with the
// QApplication up on Qt's offscreen platform (the passes of a modal box's exec()), the same
// component, order and clients; then the CPU seconds that 10 idle seconds of each loop cost.
// Prints the rates, the CPU seconds and the ratios (windowed / headless).
//
// Each rate counts the answers of two seconds after a warm-up (0.2 s after 0.05 s in the small
// mode, "--petit", whose idle spell is 1 s). Every measure must have had answers of the order's
// code.
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "core/base/ApplicationPlateforme.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/Initialisation.h"
#include "bench/AideBancOrdreTcp.h"
#include "bench/ModePetit.h"
#include "ui/widgets/DispatcheurPlateforme.h"

namespace qv {
namespace {

using namespace banc_ordre;

// The clients in their thread while the main thread runs APasse.
double Mesurer(Word APort, int ANombre, const TBytes& ARequete, const std::function<void()>& APasse) {
  std::atomic<bool> Fini{false};
  double Resultat = 0;
  std::thread Fil([&] {
    Resultat = Clients(APort, ANombre, ARequete, CM_REPONDRE_OrdreReseau);
    Fini = true;
  });
  while (!Fini) APasse();
  Fil.join();
  for (int I = 0; I < 100; ++I) Application().ProcessMessages();
  return Resultat;
}

double SecondesCpu() {
  rusage U{};
  ::getrusage(RUSAGE_SELF, &U);
  return double(U.ru_utime.tv_sec + U.ru_stime.tv_sec) + double(U.ru_utime.tv_usec + U.ru_stime.tv_usec) / 1e6;
}

// The CPU seconds of ADuree seconds of passes with nothing to do, the loop waiting as long as it
// waits in the program.
double CpuAuRepos(double ADuree, const std::function<void()>& APasse) {
  Application().AttenteMaximaleMs = 1000;
  const double Avant = SecondesCpu();
  const auto Fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(ADuree);
  while (std::chrono::steady_clock::now() < Fin) APasse();
  Application().AttenteMaximaleMs = 1;
  return SecondesCpu() - Avant;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  using namespace qv::banc_ordre;
  const bool Petit = banc::LireModePetit(argc, argv);
  if (Petit) CDureeSecondes = 0.2, CDureeChauffeSecondes = 0.05;
  const double Repos = Petit ? 1.0 : 10.0;
  InitialiserCore();
  const auto Gestionnaire = InstallerOrdreBanc();
  // The clients' thread ends a measure; the loop sees it within a millisecond.
  Application().AttenteMaximaleMs = 1;
  TComposantBanc Composant;
  if (!Composant.EcouterBouclage()) return 1;
  const TBytes Requete = TrameRequete();
  const Word Port = Composant.Tcp()->PortServeur();

  const auto PasseSansFenetres = [] { Application().HandleMessage(); };
  double SansFenetres[2];
  for (int I = 0; I < 2; ++I) SansFenetres[I] = Mesurer(Port, I == 0 ? 1 : 50, Requete, PasseSansFenetres);
  const double CpuSansFenetres = CpuAuRepos(Repos, PasseSansFenetres);

  // The windowed server's loop: the dispatcher before the application object, as it starts.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication::setEventDispatcher(new TDispatcheurPlateforme());
  QApplication App(argc, argv);
  QEventLoop Boucle;
  const auto PasseQt = [&Boucle] { Boucle.processEvents(QEventLoop::WaitForMoreEvents); };
  double AvecFenetres[2];
  for (int I = 0; I < 2; ++I) AvecFenetres[I] = Mesurer(Port, I == 0 ? 1 : 50, Requete, PasseQt);
  const double CpuAvecFenetres = CpuAuRepos(Repos, PasseQt);

  std::printf("Round trips of a small order (%zu-byte frame) on loopback, %g s each after a warm-up\n", Requete.size(),
              CDureeSecondes);
  std::printf("%-8s %18s %18s %8s\n", "clients", "headless loop (/s)", "Qt over it (/s)", "ratio");
  for (int I = 0; I < 2; ++I) {
    if (SansFenetres[I] <= 0 || AvecFenetres[I] <= 0) {
      std::fprintf(stderr, "bench_serveur_ihm: no answer, or a wrong one, with %d clients\n", I == 0 ? 1 : 50);
      return 1;
    }
    std::printf("%-8d %18.0f %18.0f %8.2f\n", I == 0 ? 1 : 50, SansFenetres[I], AvecFenetres[I],
                AvecFenetres[I] / SansFenetres[I]);
  }
  std::printf("CPU seconds of %g idle seconds: headless %.3f, with the QApplication up %.3f\n", Repos, CpuSansFenetres,
              CpuAvecFenetres);
  Composant.Desactiver(0, false, true, true);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  return 0;
}
