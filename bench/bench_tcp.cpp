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
#include "bench/EchoBanc.h"
#include "bench/ModePetit.h"
#include "tests/support/server/ClientEssaiServeur.h"
#include "net/ClientServeur.h"

namespace qv {

#define QV_PROPRIETES_TOrdreBanc(P) P(1, Cardinal, Nombre)
class TOrdreBanc : public TOrdreReseau {
  QV_SERIALIZABLE(TOrdreBanc, TOrdreReseau)
 public:
  bool ParametreEnReponse(Integer APosition, const TCustomFormatSerialisation*&) override { return APosition <= 1; }

 protected:
  void Traiter(TRef<IResultat>& AResultat) override {
    SetNombre(GetNombre() + 1);
    AResultat.Vider();
  }
};
QV_DEFINIR_CLASSE(TOrdreBanc, TOrdreReseau)

namespace {

using asio::ip::tcp;
constexpr Integer CGenre = 3;
// Set first in main (shorter in the small mode).
double CDureeSecondes = 2.0;
double CDureeChauffeSecondes = 0.3;

class TComposantBanc : public TQvClientServeur {
 protected:
  void ReceptionRequeteTcp(const TypeInfosEchange& I, const TypeEnteteRequeteOrdreReseau& E, const Byte* O,
                           size_t N) override {
    ReceptionOrdreTcp(I, E, O, N);
  }
  void ReceptionReponseTcp(const TypeInfosEchange&, const TypeEnteteReponseOrdreReseau&, const Byte*, size_t) override {}
  void ReceptionRequeteUdp(const TypeInfosEchange&, const TypeEnteteRequeteOrdreReseau&, const Byte*, size_t) override {}
  void ReceptionReponseUdp(const TypeInfosEchange&, const TypeEnteteReponseOrdreReseau&, const Byte*, size_t) override {}
};

// The frame of one small synchronous order, as a client sends it.
TBytes TrameRequete() {
  auto* Ordre = Construire<TOrdreBanc>(TRef<IInterlocuteur>());
  Ordre->SetNombre(12345);
  Ordre->SetSynchrone(true);
  const TBytes Octets = TTransportOrdresReseau::EcrireRequete(Ordre);
  TypeEnteteRequeteOrdreReseau Entete;
  Entete.NomClasse = Ordre->GetMetaInfoClasse()->GetNom();
  Entete.GenreInterlocuteur = CGenre;
  delete Ordre;
  const TBytes Donnees = DonneesOrdreReseau(Entete, Octets.data(), Octets.size());
  return ConstruireTrameClaire(ConstruireOrdre({0, GE_Unique}, CM_ENVOYER_OrdreReseau, Donnees.data(), Donnees.size()));
}

// N clients on blocking sockets driven by poll; each waits for one whole frame before sending
// again. Gives the round trips per second, or -1 when a frame came back with another order code
// than ACode.
double Clients(Word APort, int ANombre, const TBytes& ARequete, Cardinal ACode) {
  std::vector<int> Sockets;
  std::vector<TDecodeurTrames> Decodeurs(static_cast<size_t>(ANombre));
  for (int I = 0; I < ANombre; ++I) Sockets.push_back(essai::ConnecterBouclage(APort));
  auto Envoyer = [&](int S) {
    if (::send(S, ARequete.data(), ARequete.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(ARequete.size()))
      std::perror("send");
  };
  std::vector<pollfd> Attentes;
  for (int S : Sockets) Attentes.push_back({S, POLLIN, 0});
  for (int S : Sockets) Envoyer(S);
  Byte Tampon[65536];
  bool Etranger = false;
  // Answers read for ADuree seconds, each answered by the next request.
  auto Echanger = [&](double ADuree) {
    long long N = 0;
    const auto Debut = std::chrono::steady_clock::now();
    for (;;) {
      if (::poll(Attentes.data(), Attentes.size(), 1000) <= 0) break;
      for (size_t I = 0; I < Attentes.size(); ++I) {
        if (!(Attentes[I].revents & POLLIN)) continue;
        const ssize_t Lu = ::recv(Sockets[I], Tampon, sizeof Tampon, 0);
        if (Lu <= 0) continue;
        Decodeurs[I].Ajouter(Tampon, static_cast<size_t>(Lu));
        TypeOrdreDecode Ordre;
        while (Decodeurs[I].Suivant(Ordre) == TypeResultatDecodage::rdOrdre) {
          Etranger = Etranger || Ordre.CodeOrdre != ACode;
          ++N;
          Envoyer(Sockets[I]);
        }
      }
      if (std::chrono::duration<double>(std::chrono::steady_clock::now() - Debut).count() >= ADuree) break;
    }
    return std::pair(N, std::chrono::duration<double>(std::chrono::steady_clock::now() - Debut).count());
  };
  // Warm-up: connections accepted, buffers, zlib streams and caches of both sides made, and the
  // first exchanges of every client done, before the clock.
  Echanger(CDureeChauffeSecondes);
  const auto [Allers, Duree] = Echanger(CDureeSecondes);
  for (int S : Sockets) ::close(S);
  return Etranger ? -1 : static_cast<double>(Allers) / Duree;
}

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
  if (banc::LireModePetit(argc, argv)) CDureeSecondes = 0.2, CDureeChauffeSecondes = 0.05;
  const bool Tas = argc > 1 && std::string(argv[1]) == "--tas";
  if (Tas) {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
  }
  InitialiserCore();
  TOrdreBanc::DeclarerMetaInfoClasse();
  auto Gestionnaire = Creer<TGestionnaireInterlocuteurs>();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(Gestionnaire));
  Gestionnaire->EnregistrerInterlocuteur({CGenre}, TRef<IInterlocuteur>(Creer<TInterlocuteur>(CGenre, nullptr)));
  Application().AttenteMaximaleMs = 1;

  TComposantBanc Composant;
  Composant.SetTcp(std::make_unique<TCommunicationTcpServeur>(ContexteReseau()));
  Composant.Tcp()->FAdresseLocale = u"127.0.0.1";
  if (!Composant.Activer(false, true)) return 1;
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
