// Logins and remote calls per second through the whole server on loopback TCP, with 1 and 50
// clients, beside a plain TCP echo of the same bytes in the same run.
//
// The server is the data module's, set up as the server application does (users base through
// its store, the connected user set around each call) over the program's served school base: base
// 0 made by the server's instantiator on a file and opened by the program's own opening of its
// served base, which the module hands to the server, its list holding beside the real services
// one that tells who calls it. Each call goes the program's road: the base's network processing
// begun and ended around it, one base transaction for it. Its clients run in threads of their own
// while the main thread runs the event loop:
//   - a login is one identification (0x40101/0x40102), one authentication (0x40103/0x40104),
//     one login (0x40001/0x40003) and the cancellation that makes the connection ready for the
//     next one (0x40002, no answer): three round trips;
//   - a call is one ciphered TOrdreInvocationService (0x70003/0x70004) to the service of the
//     served base's list that answers the caller's identifier, checked on every answer (it
//     changes nothing: nothing is written or forced to disk).
// The echo clients send the very frames that a client of the server sent (captured from one
// real login or call of each client) to a plain Asio echo server on the same loop, wait for
// each frame to come back, and decode it as the real clients decode the server's answers (the
// ciphered ones deciphered with the same key): same bytes, same waits, nothing written to disk
// on either side. The black list is off: all the clients share the loopback address.
// For calls, a second baseline sends the same frames as the server: a same-frames echo server
// writes each frame back between the two frames that the server sends around every call to
// every logged-in client (CM_DEBUT_REQUETE, CM_FIN_REQUETE), and sends those two to every other
// connected client too, each client's copies ciphered under its own key as the server ciphers
// them; its clients skip those frames while they wait for their echo, as the real clients skip
// the server's.
// Printed after Google Benchmark's report: the rates and the ratios.
// Then the latency of calls while work runs off the loop, two rounds of the same run: 20 logged-in
// clients call without pause for about two seconds, alone, then while the background helper
// (core/base/TravailArrierePlan.h) runs a job of two seconds of computation on a thread of its
// own, reporting its progress (the clients stop when the job's result has reached the loop),
// then alone again. The median and the 99th percentile of each round's calls, and what of the
// job reached the loop.
// In the small mode ("--petit"), each round runs once, with about a hundred logins or five hundred
// calls, and the latency rounds and the job last 0.2 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancPetit.h"
#include "school/services/core/DroitsOperationsServices.h"
#include "bench/EchoBanc.h"
#include "core/base/TravailArrierePlan.h"
#include "net/CommunicationTcp.h"
#include "tests/support/server/EnvironnementServeurEssai.h"

namespace qv {
namespace {

using essai::IServiceAppelantEssai;
using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;
using essai::TServiceAppelantEssai;

// The server's instantiator of the served school, the service that tells who calls it added to
// each list it gives base 0, offered to the client programs of type 1.
class TInstanciateurBancServeur : public essai::TInstanciateurEcoleServieEssai {
 public:
  void SurVidage(TNetBase* ANetBase) override {
    essai::TInstanciateurEcoleServieEssai::SurVidage(ANetBase);
    if (TListeProxiesServicesInvocables* Liste = ANetBase->GetListeProxies())
      Creer<TServiceAppelantEssai>(Liste)->Recenser<IServiceAppelantEssai>(1);
  }
};

enum class TOperation { Login, Appel };
// The baseline of a round: none (the server), the same bytes, the same frames.
enum class TEcho { Aucun, MemesOctets, MemesTrames };

// The same-frames echo server, on the main loop. A client first sends its index in the round
// (4 bytes, before the measured part), which names its session key in FCles.
class TServeurEchoTrames {
 public:
  TServeurEchoTrames(asio::io_context& AContexte, const std::vector<String>& ACles)
      : FAccepteur(AContexte, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
        FCles(ACles),
        FDebut(ConstruireTrameClaire(ConstruireOrdre(TCommunicationTcp::AdresseTousLogues(), CM_DEBUT_REQUETE, nullptr, 0))),
        FFin(ConstruireTrameClaire(ConstruireOrdre(TCommunicationTcp::AdresseTousLogues(), CM_FIN_REQUETE, nullptr, 0))) {
    Accepter();
  }
  Word Port() const { return FAccepteur.local_endpoint().port(); }

 private:
  struct TSession {
    explicit TSession(asio::ip::tcp::socket ASocket) : Socket(std::move(ASocket)) {
      Socket.set_option(asio::ip::tcp::no_delay(true));
    }
    asio::ip::tcp::socket Socket;
    String Cle;
    bool Nommee = false;
    TBytes Recu;
    std::array<Byte, 65536> Tampon{};
  };

  void Accepter() {
    FAccepteur.async_accept([this](const asio::error_code& E, asio::ip::tcp::socket S) {
      if (E) return;
      FSessions.push_back(std::make_shared<TSession>(std::move(S)));
      Lire(FSessions.back());
      Accepter();
    });
  }

  void Lire(const std::shared_ptr<TSession>& ASession) {
    ASession->Socket.async_read_some(asio::buffer(ASession->Tampon), [this, ASession](const asio::error_code& E, size_t N) {
      if (E) {
        std::erase(FSessions, ASession);
        return;
      }
      TBytes& R = ASession->Recu;
      R.insert(R.end(), ASession->Tampon.data(), ASession->Tampon.data() + N);
      if (!ASession->Nommee && R.size() >= 4) {
        ASession->Cle = FCles.at(LireCardinalLE(R.data()));
        ASession->Nommee = true;
        R.erase(R.begin(), R.begin() + 4);
      }
      size_t Debut = 0;
      while (ASession->Nommee && R.size() - Debut >= CTailleEnteteTrame) {
        const size_t Taille = CTailleEnteteTrame + LireCardinalLE(R.data() + Debut + 2);
        if (R.size() - Debut < Taille) break;
        Appel(*ASession, R.data() + Debut, Taille);
        Debut += Taille;
      }
      R.erase(R.begin(), R.begin() + static_cast<std::ptrdiff_t>(Debut));
      Lire(ASession);
    });
  }

  // One call: the sender gets the two frames around its echo, every other client the two
  // frames; one write per client.
  void Appel(TSession& AEmetteur, const Byte* ATrame, size_t ATaille) {
    for (const auto& S : FSessions) {
      if (!S->Nommee) continue;
      TBytes Lot = ConstruireTrameChiffree(FDebut, S->Cle);
      if (S.get() == &AEmetteur) Lot.insert(Lot.end(), ATrame, ATrame + ATaille);
      const TBytes Fin = ConstruireTrameChiffree(FFin, S->Cle);
      Lot.insert(Lot.end(), Fin.begin(), Fin.end());
      asio::error_code Erreur;
      asio::write(S->Socket, asio::buffer(Lot), Erreur);
    }
  }

  asio::ip::tcp::acceptor FAccepteur;
  const std::vector<String>& FCles;
  const TBytes FDebut, FFin;
  std::vector<std::shared_ptr<TSession>> FSessions;
};

TEnvironnementServeurEssai* GEnv = nullptr;
banc::TServeurEcho* GEcho = nullptr;
TServeurEchoTrames* GEchoTrames = nullptr;
// The session keys of the round's clients, by index, for the same-frames echo.
std::vector<String> GCles;
// The rates of the run, by name, for the closing table.
std::map<std::string, double> GTaux;

// One frame sent and how the echo client reads it back: the key it was ciphered with (empty:
// clear) and whether the real exchange waited for an answer to it.
struct TTrameBanc {
  TBytes Octets;
  String Cle;
  bool Attendue = true;
};

// What each client thread does, once ready: ANombre operations.
struct TClientBanc {
  TClientEssaiServeur Client;
  std::vector<TTrameBanc> Trames;  // the echo client's frames
  int Socket = -1;                 // the echo client's socket
  TDecodeurTrames Decodeur;
  Cardinal IdentAttendu = 0;
};

// Called from the client threads too: ends the process without running the destructors of
// statics under the threads still running.
void Echouer(const char* AMessage) {
  std::fprintf(stderr, "bench_serveur: %s\n", AMessage);
  std::fflush(nullptr);
  std::_Exit(1);
}

// One login of the real client, its frames captured when asked.
void Loguer(TClientBanc& C, std::vector<TTrameBanc>* ACapture) {
  std::vector<TBytes> Octets;
  if (ACapture) C.Client.Capture = &Octets;
  TEnvironnementServeurEssai::Loguer(C.Client);
  const String Cle = C.Client.CleSession;
  C.Client.AnnulerLogin();
  C.Client.Capture = nullptr;
  if (!ACapture) return;
  // Host record aside: identification and authentication in clear, login and cancellation
  // ciphered; the cancellation has no answer.
  if (Octets.size() < 4) Echouer("frames of a login");
  const size_t D = Octets.size() - 4;
  ACapture->assign({{Octets[D], u"", true}, {Octets[D + 1], u"", true}, {Octets[D + 2], Cle, true},
                    {Octets[D + 3], Cle, false}});
}

// The request of the call, written once on the main thread (the client threads only frame,
// cipher, send, read and check bytes).
TBytes GRequeteAppel;
// The call by which a client declares its type (1, the type the called service is offered to).
TBytes GDeclaration;

void Appeler(TClientBanc& C, std::vector<TTrameBanc>* ACapture) {
  std::vector<TBytes> Octets;
  if (ACapture) C.Client.Capture = &Octets;
  const TBytes Reponse = C.Client.Requete(u"TOrdreInvocationService", GRequeteAppel, CGenreInterlocuteurProgrammes);
  C.Client.Capture = nullptr;
  // The answer of TOrdreInvocationService ends with its output bytes: the count 4, then the
  // caller's identifier.
  TypeEnteteReponseOrdreReseau Entete;
  if (Reponse.size() < TypeEnteteReponseOrdreReseau::TailleOctets + 8) Echouer("answer of a call");
  Entete.LireOctets(Reponse.data());
  const Byte* Fin = Reponse.data() + Reponse.size();
  if (Entete.NomClasse.EnChaine() != u"TORDREINVOCATIONSERVICE" || LireCardinalLE(Fin - 8) != 4 ||
      LireCardinalLE(Fin - 4) != C.IdentAttendu)
    Echouer("answer of a call");
  if (ACapture) ACapture->assign({{Octets.at(0), C.Client.CleSession, true}});
}

// The echo client: each frame sent, then read back whole and decoded (its order checked); the
// frames around calls are skipped, as the real client skips them.
void Echo(TClientBanc& C) {
  for (const TTrameBanc& T : C.Trames) {
    if (::send(C.Socket, T.Octets.data(), T.Octets.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(T.Octets.size()))
      Echouer("send");
    if (T.Cle.empty())
      C.Decodeur.Flux().InitialiserClair();
    else
      C.Decodeur.Flux().DefinirChiffre(T.Cle);
    // A frame without an answer is read back with the next one, as the real client reads on.
    if (!T.Attendue) continue;
    for (;;) {
      TypeOrdreDecode Ordre;
      bool Fini = false;
      while (!Fini && C.Decodeur.Suivant(Ordre) == TypeResultatDecodage::rdOrdre)
        Fini = Ordre.CodeOrdre != CM_DEBUT_REQUETE && Ordre.CodeOrdre != CM_FIN_REQUETE;
      if (Fini) break;
      Byte Tampon[65536];
      const ssize_t Lu = ::recv(C.Socket, Tampon, sizeof Tampon, 0);
      if (Lu <= 0) Echouer("echo closed");
      C.Decodeur.Ajouter(Tampon, static_cast<size_t>(Lu));
    }
  }
}

// A round of calls measured one by one: the clients call until the main thread, which runs the
// loop meanwhile (Pendant), returns; each call's time, in microseconds, by client.
struct TLatences {
  std::function<void()> Pendant;
  std::vector<std::vector<double>> Appels;
};

// One round: every client thread gets ready (connected; logged in for calls; frames captured
// for the echo), then all run ANombre operations at once (or, given ALatences, call until its
// Pendant returns); the seconds of that part.
double Tour(TOperation AOperation, TEcho AEcho, int AClients, int ANombre, TLatences* ALatences = nullptr) {
  GRequeteAppel = TEnvironnementServeurEssai::RequeteAppel(GEnv->FBase->GetListeProxies()->IdentifiantReseau(),
                                                          IServiceAppelantEssai::IID, essai::CIndicePremiereMethode);
  GDeclaration = TEnvironnementServeurEssai::RequeteProxies(TGUID{}, 1);
  std::vector<std::unique_ptr<TClientBanc>> Clients;
  GCles.assign(static_cast<size_t>(AClients), String());
  for (int I = 0; I < AClients; ++I) {
    Clients.push_back(std::make_unique<TClientBanc>());
    Clients.back()->IdentAttendu = GEnv->Ident(GEnv->FProf);
  }
  std::atomic<int> Prets{0}, Finis{0};
  std::atomic<bool> Go{false}, Arret{false};
  if (ALatences) ALatences->Appels.assign(static_cast<size_t>(AClients), {});
  std::vector<std::thread> Fils;
  for (size_t Indice = 0; Indice < Clients.size(); ++Indice)
    Fils.emplace_back([&, C = Clients[Indice].get(), Indice] {
     try {
      C->Client.Connecter(GEnv->FPort);
      // Warm-up and capture: one operation of the real client.
      if (AOperation == TOperation::Login) {
        Loguer(*C, &C->Trames);
      } else {
        TEnvironnementServeurEssai::Loguer(C->Client);
        C->Client.Requete(u"TOrdreInvocationService", GDeclaration, CGenreInterlocuteurProgrammes);
        Appeler(*C, &C->Trames);
      }
      if (AEcho == TEcho::MemesOctets) C->Socket = essai::ConnecterBouclage(GEcho->Port());
      if (AEcho == TEcho::MemesTrames) {
        GCles[Indice] = C->Client.CleSession;
        C->Socket = essai::ConnecterBouclage(GEchoTrames->Port());
        Byte Nom[4];
        EcrireCardinalLE(Nom, static_cast<Cardinal>(Indice));
        if (::send(C->Socket, Nom, sizeof Nom, MSG_NOSIGNAL) != sizeof Nom) Echouer("send");
      }
      ++Prets;
      while (!Go) std::this_thread::yield();
      if (ALatences) {
        std::vector<double>& Latences = ALatences->Appels[Indice];
        while (!Arret) {
          const auto Avant = std::chrono::steady_clock::now();
          Appeler(*C, nullptr);
          Latences.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Avant).count());
        }
      }
      for (int N = 0; !ALatences && N < ANombre; ++N) {
        if (AEcho != TEcho::Aucun)
          Echo(*C);
        else if (AOperation == TOperation::Login)
          Loguer(*C, nullptr);
        else
          Appeler(*C, nullptr);
      }
     } catch (const std::exception& E) {
       Echouer(E.what());
     }
      ++Finis;
    });
  while (Prets < AClients) Application().HandleMessage();
  const auto Debut = std::chrono::steady_clock::now();
  Go = true;
  if (ALatences) {
    ALatences->Pendant();
    Arret = true;
  }
  while (Finis < AClients) Application().HandleMessage();
  const double Secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - Debut).count();
  for (auto& F : Fils) F.join();
  for (auto& C : Clients) {
    C->Client.Fermer();
    if (C->Socket >= 0) ::close(C->Socket);
  }
  for (int I = 0; I < 200; ++I) Application().ProcessMessages();
  return Secondes;
}

void Mesurer(benchmark::State& AEtat, TOperation AOperation, TEcho AEcho) {
  const int Clients = static_cast<int>(AEtat.range(0));
  // Operations per client per round: about a thousand logins and five thousand calls a round (a
  // tenth of them in the small mode), at least one.
  const int Nombre = std::max(1, AOperation == TOperation::Login ? banc::Taille(1000, 100) / Clients
                                                                 : banc::Taille(5000, 500) / Clients);
  double Total = 0;
  long long Operations = 0;
  for (auto _ : AEtat) {
    const double S = Tour(AOperation, AEcho, Clients, Nombre);
    AEtat.SetIterationTime(S);
    Total += S;
    Operations += static_cast<long long>(Clients) * Nombre;
  }
  const double Taux = Total > 0 ? static_cast<double>(Operations) / Total : 0;
  AEtat.counters["par_s"] = Taux;
  static const char* const Cotes[] = {"/serveur/", "/echo/", "/trames/"};
  GTaux[std::string(AOperation == TOperation::Login ? "login" : "appel") + Cotes[static_cast<int>(AEcho)] +
        std::to_string(Clients)] = Taux;
}

using THorloge = std::chrono::steady_clock;
// How long each latency round runs, and the background job (set first in main: shorter in the
// small mode).
std::chrono::milliseconds CDureeLatences(2000);

// The median and the 99th percentile of a round's calls, in microseconds, and their number.
struct TRepartition {
  double Mediane = 0, P99 = 0;
  size_t Nombre = 0;
};

TRepartition Repartition(const TLatences& ALatences) {
  std::vector<double> Toutes;
  for (const auto& L : ALatences.Appels) Toutes.insert(Toutes.end(), L.begin(), L.end());
  if (Toutes.empty()) Echouer("no call in a latency round");
  std::sort(Toutes.begin(), Toutes.end());
  return {Toutes[Toutes.size() / 2], Toutes[std::min(Toutes.size() - 1, Toutes.size() * 99 / 100)], Toutes.size()};
}

// The three latency rounds, 20 clients each: two seconds without work off the loop, then while a
// job of two seconds runs on the background helper, then two seconds without again (the two
// rounds without show the noise); printed side by side with what of the job reached the loop.
void MesurerLatencesAvecTravail() {
  constexpr int CClients = 20;
  TLatences Avant, Apres;
  Avant.Pendant = [] {
    const THorloge::time_point Fin = THorloge::now() + CDureeLatences;
    while (THorloge::now() < Fin) Application().HandleMessage();
  };
  Apres.Pendant = Avant.Pendant;
  Tour(TOperation::Appel, TEcho::Aucun, CClients, 0, &Avant);

  // The job: two seconds of digests over a buffer of its own, a progress report every tenth.
  TTravailArrierePlan Travaux;
  const std::thread::id Boucle = std::this_thread::get_id();
  bool Fini = false, ResultatSurLaBoucle = false, ProgresSurLaBoucle = true;
  Cardinal Resultat = 0;
  int Progres = 0;
  double SecondesTravail = 0;
  TLatences AvecTravail;
  AvecTravail.Pendant = [&] {
    const THorloge::time_point Debut = THorloge::now();
    Travaux.Lancer<Cardinal>(
        [](const TAvancementTravail& A) {
          std::vector<Byte> Octets(1 << 20);
          Cardinal Somme = 1;
          const THorloge::time_point Fin = THorloge::now() + CDureeLatences;
          for (Integer Dixieme = 1; Dixieme <= 10 && !A.Arrete(); ++Dixieme) {
            while (THorloge::now() < Fin - (10 - Dixieme) * CDureeLatences / 10)
              for (Byte& O : Octets) O = static_cast<Byte>(Somme = Somme * 31 + O + 1);
            A.Signaler(Dixieme, 10);
          }
          return Somme;
        },
        [&](Cardinal AResultat) {
          Resultat = AResultat;
          ResultatSurLaBoucle = std::this_thread::get_id() == Boucle;
          Fini = true;
        },
        [](std::exception_ptr) { Echouer("the background job failed"); },
        [&](Integer, Integer) {
          ++Progres;
          ProgresSurLaBoucle = ProgresSurLaBoucle && std::this_thread::get_id() == Boucle;
        });
    while (!Fini) Application().HandleMessage();
    SecondesTravail = std::chrono::duration<double>(THorloge::now() - Debut).count();
  };
  Tour(TOperation::Appel, TEcho::Aucun, CClients, 0, &AvecTravail);
  Tour(TOperation::Appel, TEcho::Aucun, CClients, 0, &Apres);

  std::printf("\n%d clients calling      %12s %12s %10s\n", CClients, "median (us)", "p99 (us)", "calls");
  const char* const AvecJob = banc::ModePetit() ? "with a 0.2 s job" : "with a 2 s job";
  for (const auto& [Nom, Latences] : {std::pair("without job, before", &Avant), std::pair(AvecJob, &AvecTravail),
                                      std::pair("without job, after", &Apres)}) {
    const TRepartition R = Repartition(*Latences);
    std::printf("%-23s %12.0f %12.0f %10zu\n", Nom, R.Mediane, R.P99, R.Nombre);
  }
  std::printf("job: %.2f s to its result on the loop (%s, value %u), %d progress reports (%s)\n", SecondesTravail,
              ResultatSurLaBoucle ? "on the loop's thread" : "NOT on the loop's thread", Resultat, Progres,
              ProgresSurLaBoucle ? "on the loop's thread" : "NOT all on the loop's thread");
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  if (banc::LireModePetit(argc, argv)) CDureeLatences = std::chrono::milliseconds(200);
  banc::TArgumentsBenchmark Arguments;
  banc::ArgumentsBenchmarkPetits(argc, argv, Arguments);
  const std::filesystem::path Dossier = banc::DemarrerBancEcoleServie("bench_serveur");
  {
    banc::TEcoleServieBanc Ecole(Dossier, nullptr, nullptr, Creer<TInstanciateurBancServeur>());
    TEnvironnementServeurEssai& Env = Ecole.FEnv;
    banc::TServeurEcho Echo(ContexteReseau());
    TServeurEchoTrames EchoTrames(ContexteReseau(), GCles);
    // Fifty clients from one address would be black-listed at once (each connection counts
    // against its address): the black list is off, as the security settings allow.
    Env.FModule->Serveur()->BlackListage().FDesactiverLaBlackListe = true;
    // Each call is checked against the rights guarding it, as the server application does.
    PublierControleDroitsAppels();
    GEnv = &Env;
    GEcho = &Echo;
    GEchoTrames = &EchoTrames;
    for (const auto& [Nom, Operation] : {std::pair("Login", TOperation::Login), std::pair("Appel", TOperation::Appel)})
      for (const TEcho Cote : {TEcho::Aucun, TEcho::MemesOctets, TEcho::MemesTrames}) {
        // Logins are not calls: no frames around them.
        if (Operation == TOperation::Login && Cote == TEcho::MemesTrames) continue;
        static const char* const Noms[] = {"/Serveur", "/EchoMemesOctets", "/EchoMemesTrames"};
        benchmark::RegisterBenchmark((std::string(Nom) + Noms[static_cast<int>(Cote)]).c_str(),
                                     [Operation = Operation, Cote](benchmark::State& E) { Mesurer(E, Operation, Cote); })
            ->Arg(1)
            ->Arg(50)
            ->UseManualTime()
            ->Iterations(banc::Taille(3, 1))
            ->Unit(benchmark::kMillisecond);
      }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%-8s %-8s %16s %16s %8s %17s %8s\n", "", "clients", "server (/s)", "same-bytes echo", "ratio",
                "same-frames echo", "ratio");
    for (const char* Operation : {"login", "appel"})
      for (const int N : {1, 50}) {
        const std::string Suffixe = "/" + std::to_string(N);
        const double S = GTaux[std::string(Operation) + "/serveur" + Suffixe];
        const double E = GTaux[std::string(Operation) + "/echo" + Suffixe];
        std::printf("%-8s %-8d %16.0f %16.0f %8.3f", Operation, N, S, E, E > 0 ? S / E : 0.0);
        if (const double T = GTaux[std::string(Operation) + "/trames" + Suffixe]; T > 0)
          std::printf(" %17.0f %8.3f", T, S / T);
        std::printf("\n");
      }
    MesurerLatencesAvecTravail();
    RetirerControleDroitsAppels();
    GEnv = nullptr;
    GEcho = nullptr;
    GEchoTrames = nullptr;
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  std::error_code Ignoree;
  std::filesystem::remove_all(Dossier, Ignoree);
  return 0;
}
