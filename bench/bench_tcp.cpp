// Round trips per second of a small network order over loopback TCP, with 1 and 50 clients: the
// server's TCP transport and client/server component (frame decoded, order read, processed,
// answered, frame compressed) beside a plain Asio echo server on the same event loop that sends
// the same frame's bytes straight back. The clients run in a thread of their own with the same
// loop for both servers: each client sends its order, waits for the whole answer, sends again.
// Prints both rates and the ratio of the component's to the echo's.
//
// Each measure warms up first (connections, buffers and zlib streams made, first exchanges
// done), then counts the answers of the next two seconds. Run as "bench_tcp --tas" to keep large
// blocks in the heap (mallopt, as bench_trames does). In the small mode ("--petit"), 0.2 s after a
// warm-up of 0.05 s. Every measure must have had answers of the order's code (the component's
// answer, the echo's request).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Asio.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "bench/AideBancOrdreTcp.h"
#include "bench/EchoBanc.h"
#include "bench/ModePetit.h"
#include "tests/support/server/ClientEssaiServeur.h"
#include "net/ClientServeur.h"

namespace qv {

namespace {
using namespace banc_ordre;

// Runs the clients in their thread while the main thread runs the event loop.
double Mesurer(Word APort, int ANombre, const TBytes& ARequete, Cardinal ACode) {
  std::atomic<bool> Fini{false};
  double Resultat = 0;
  std::thread Fil([&] {
    Resultat = Clients(APort, ANombre, ARequete, ACode);
    Fini = true;
  });
  while (!Fini) Application().HandleMessage();
  Fil.join();
  // Let the closes be seen.
  for (int I = 0; I < 100; ++I) Application().ProcessMessages();
  return Resultat;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  using namespace qv::banc_ordre;
  if (banc::LireModePetit(argc, argv)) CDureeSecondes = 0.2, CDureeChauffeSecondes = 0.05;
  const bool Tas = argc > 1 && std::string(argv[1]) == "--tas";
  if (Tas) {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
  }
  InitialiserCore();
  const auto Gestionnaire = InstallerOrdreBanc();
  Application().AttenteMaximaleMs = 1;

  TComposantBanc Composant;
  if (!Composant.EcouterBouclage()) return 1;
  banc::TServeurEcho Echo(ContexteReseau());
  const TBytes Requete = TrameRequete();

  std::printf("Round trips of a small order (%zu-byte frame) on loopback, %g s each after a warm-up%s\n", Requete.size(),
              CDureeSecondes, Tas ? ", large blocks kept in the heap" : "");
  std::printf("%-8s %16s %16s %8s\n", "clients", "component (/s)", "plain echo (/s)", "ratio");
  for (int N : {1, 50}) {
    // The component answers the order; the echo sends the request back.
    const double Serveur = Mesurer(Composant.Tcp()->PortServeur(), N, Requete, CM_REPONDRE_OrdreReseau);
    const double Plain = Mesurer(Echo.Port(), N, Requete, CM_ENVOYER_OrdreReseau);
    if (Serveur <= 0 || Plain <= 0) {
      std::fprintf(stderr, "bench_tcp: no answer, or a wrong one, with %d clients (component %.0f/s, echo %.0f/s)\n", N,
                   Serveur, Plain);
      return 1;
    }
    std::printf("%-8d %16.0f %16.0f %8.2f\n", N, Serveur, Plain, Plain > 0 ? Serveur / Plain : 0.0);
  }
  Composant.Desactiver(0, false, true, true);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  return 0;
}
