// Students created per second over the network, beside SQLite inserting the same rows, in one
// run.
//
// The server side is the whole road of a request on loopback TCP, the program's: the data
// module's server, a users base, and the served school base 0 (a TVltNetBaseServeur created on a
// file and opened by the program's own opening of its served base, exclusively, its commands on,
// its notifier sending to the logged-in client programs), which the module hands to the server,
// with the real services. 1 or 20 client threads, each logged in, call IServiceEleve.Creer one
// student after the other (ciphered TOrdreInvocationService, 0x70003/0x70004); each call is one
// commit that creates the student and his two login records (own and ENT), appends its three "MA"
// commands to the base file, forced to disk before the answer (one flush for the orders that one
// pass of the event loop read), and notifies the other logged-in clients, which read those
// notifications while they wait for their own answers. The requests are written beforehand on
// the main thread, which runs the event loop, and each client frames and ciphers its own before
// the round, as the SQLite side makes its rows and ciphers their logins beforehand.
//
// The SQLite side keeps one file in WAL mode with synchronous=FULL; 1 or 20 threads, each with
// its connection, insert per student, in one transaction each (BEGIN IMMEDIATE ... COMMIT), the
// two login rows and the student's row with the records' columns (the login rows made beforehand,
// their login and password ciphered as the records hold them).
//
// Each side runs three rounds per thread count, the two sides' rounds alternating; a rate is
// that of the three rounds together.
//
// Printed after Google Benchmark's report: both rates and the ratios server / SQLite, then per
// created student the server's own flushes of its base's files (counted by the store as it
// forces them) and, on each side, the calls that force a file to disk (fdatasync and fsync,
// counted by this program's own definitions of them, which pass the call on to the system).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/InformationApplication.h"
#include "bench/AideBanc.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancEleves.h"
#include "bench/AideBancReseau.h"
#include "bench/CompteSynchronisations.h"
#include "bench/ModePetit.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "store/NetFichier.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using banc::Echec;
using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;

// Students per round, shared by the threads (40 in the small mode, set by main).
int KElevesParTour = 400;
// The rounds of each side per thread count; a rate is the students of every round over their
// seconds (one in the small mode).
int KTours = 3;

TEnvironnementServeurEssai* GEnv = nullptr;
fs::path GDossier;
// A different name for every student of the run (the service refuses a second student of the
// same name, first name and date).
int GSuivant = 0;
// The rates of the run, by side and thread count, and the disk synchronisations per student.
std::map<std::string, double> GTaux;
std::map<std::string, double> GSynchronisationsParEleve;
// The flushes of the served base's files, counted as the store forces them.
long long GFlushsBase = 0;
std::map<int, double> GFlushsBaseParEleve;

std::string NomSuivant() { return "Banc" + std::to_string(++GSuivant); }

// One round of the server: AClients threads log in, then create ANombre students each; the
// seconds of the creations. The served base's students then number as many more.
double TourServeur(int AClients, int ANombre) {
  TXiEleve& TableEleves = *static_cast<TBaseXiVlt*>(GEnv->FBase->GetBaseXi())->Table<TXiEleve>();
  const auto Avant = TableEleves.NombreArticles();
  const TGUID Liste = GEnv->FBase->GetListeProxies()->IdentifiantReseau();
  std::vector<std::vector<TBytes>> Requetes(static_cast<size_t>(AClients));
  for (auto& R : Requetes)
    for (int N = 0; N < ANombre; ++N)
      R.push_back(TEnvironnementServeurEssai::RequeteAppel(Liste, IServiceEleve::IID, essai::CIndicePremiereMethode,
                                                           essai::EntreeCreerEleve(NomSuivant(), "Marie", 40000 + N)));
  const double Secondes = banc::TourClientsReseau(*GEnv, TEnvironnementServeurEssai::RequeteProxies(Liste, 2), Requetes,
                                 [](const TBytes& AReponse) {
    TypeEnteteReponseOrdreReseau Entete;
    if (AReponse.size() < TypeEnteteReponseOrdreReseau::TailleOctets + 8) Echec("answer of Creer");
    Entete.LireOctets(AReponse.data());
    // The output ends the answer: its count 4, then the new student's ident.
    if (Entete.NomClasse.EnChaine() != u"TORDREINVOCATIONSERVICE" || LireCardinalLE(AReponse.data() + AReponse.size() - 8) != 4)
      Echec("answer of Creer: " + StringVersUtf8(Entete.NomClasse.EnChaine()));
  });
  if (TableEleves.NombreArticles() != Avant + AClients * ANombre)
    Echec("the served base holds " + std::to_string(TableEleves.NombreArticles() - Avant) + " new students, not " +
          std::to_string(AClients * ANombre));
  return Secondes;
}

// A student's rows for SQLite: his two login records and his name.
struct TLignesEleve {
  TypeAuthentifiant Propre, ENT;
  std::string Nom;
};

// One round of SQLite on a new file: AThreads threads insert ANombre students each, one
// transaction per student; the seconds of the insertions.
double TourSqlite(int AThreads, int ANombre) {
  const std::string Fichier = (GDossier / "eleves.db").string();
  for (const char* Suffixe : {"", "-wal", "-shm"}) fs::remove(Fichier + Suffixe);
  sqlite3* Base = banc::OuvrirSqliteEleves(Fichier);
  banc::CreerTablesElevesSqlite(Base);
  sqlite3_close(Base);

  std::vector<std::vector<TLignesEleve>> Lignes(static_cast<size_t>(AThreads));
  TXiAuthentifiant Modele;
  for (auto& L : Lignes)
    for (int N = 0; N < ANombre; ++N) {
      TLignesEleve E;
      E.Nom = NomSuivant();
      for (auto [A, Genre] : {std::pair{&E.Propre, GAut_Dorvan}, std::pair{&E.ENT, GAut_ENT}}) {
        Modele.InitialiserAuthentifiant(Genre, GConnex_Eleves, *A);
        A->Login.SetValeur(Utf8VersString(E.Nom + (Genre == GAut_ENT ? ".ENT" : "")));
        A->MotDePasse.SetValeur(u"k7Qm2x");
      }
      L.push_back(std::move(E));
    }

  std::atomic<int> Prets{0};
  std::atomic<bool> Go{false};
  std::vector<std::thread> Fils;
  for (const auto& L : Lignes)
    Fils.emplace_back([&] {
      sqlite3* Connexion = banc::OuvrirSqliteEleves(Fichier);
      sqlite3_busy_timeout(Connexion, 60000);
      sqlite3_stmt* Login = banc::Preparer(Connexion, banc::CInsertionAuthentifiant);
      sqlite3_stmt* Eleve = banc::Preparer(Connexion, "INSERT INTO eleve VALUES (NULL, ?, ?, ?, ?, ?, 1)");
      ++Prets;
      while (!Go) std::this_thread::yield();
      Integer N = 0;
      for (const TLignesEleve& E : L) {
        banc::Executer(Connexion, "BEGIN IMMEDIATE");
        banc::InsererAuthentifiant(Connexion, Login, E.Propre);
        const sqlite3_int64 Propre = sqlite3_last_insert_rowid(Connexion);
        banc::InsererAuthentifiant(Connexion, Login, E.ENT);
        const sqlite3_int64 ENT = sqlite3_last_insert_rowid(Connexion);
        sqlite3_bind_text(Eleve, 1, E.Nom.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(Eleve, 2, "Marie", -1, SQLITE_STATIC);
        sqlite3_bind_double(Eleve, 3, 40000 + N++);
        sqlite3_bind_int64(Eleve, 4, Propre);
        sqlite3_bind_int64(Eleve, 5, ENT);
        if (sqlite3_step(Eleve) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(Connexion));
        sqlite3_reset(Eleve);
        banc::Executer(Connexion, "COMMIT");
      }
      sqlite3_finalize(Login);
      sqlite3_finalize(Eleve);
      sqlite3_close(Connexion);
    });
  while (Prets < AThreads) std::this_thread::yield();
  const auto Debut = banc::TChrono::now();
  Go = true;
  for (auto& F : Fils) F.join();
  const double Secondes = banc::Secondes(Debut);
  // The file then holds every student of the round.
  sqlite3* Compte = banc::OuvrirSqliteEleves(Fichier);
  const int64_t Inscrits = banc::ValeurEntiere(Compte, "SELECT count(*) FROM eleve");
  sqlite3_close(Compte);
  if (Inscrits != static_cast<int64_t>(AThreads) * ANombre)
    Echec("SQLite holds " + std::to_string(Inscrits) + " students, not " + std::to_string(AThreads * ANombre));
  return Secondes;
}

// What the rounds of one side and thread count add up to.
struct TCumul {
  double Secondes = 0;
  long long Eleves = 0, Synchronisations = 0, Flushs = 0;
};
std::map<std::string, TCumul> GCumuls;

// One round of one side, added to its side's and thread count's sums; the rate and the
// synchronisations per student are those of every round so far.
void Mesurer(benchmark::State& AEtat, bool AServeur) {
  const int Fils = static_cast<int>(AEtat.range(0));
  const int Nombre = KElevesParTour / Fils;
  const std::string Cle = std::string(AServeur ? "serveur/" : "sqlite/") + std::to_string(Fils);
  TCumul& C = GCumuls[Cle];
  for (auto _ : AEtat) {
    const long long Avant = GSynchronisations.load();
    const long long FlushsAvant = GFlushsBase;
    const double S = AServeur ? TourServeur(Fils, Nombre) : TourSqlite(Fils, Nombre);
    C.Synchronisations += GSynchronisations.load() - Avant;
    C.Flushs += GFlushsBase - FlushsAvant;
    AEtat.SetIterationTime(S);
    C.Secondes += S;
    C.Eleves += static_cast<long long>(Fils) * Nombre;
  }
  const double Taux = C.Secondes > 0 ? static_cast<double>(C.Eleves) / C.Secondes : 0;
  AEtat.counters["eleves_par_s"] = Taux;
  GTaux[Cle] = Taux;
  GSynchronisationsParEleve[Cle] = C.Eleves > 0 ? static_cast<double>(C.Synchronisations) / static_cast<double>(C.Eleves) : 0;
  if (AServeur) GFlushsBaseParEleve[Fils] = C.Eleves > 0 ? static_cast<double>(C.Flushs) / static_cast<double>(C.Eleves) : 0;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  if (banc::LireModePetit(argc, argv)) KElevesParTour = 40, KTours = 1;
  GDossier = banc::DemarrerBancEcoleServie("bench_eleves_reseau");
  {
    banc::TEcoleServieBanc Ecole(GDossier);
    TEnvironnementServeurEssai& Env = Ecole.FEnv;
    // Twenty clients from one address would be black-listed (each connection counts against
    // its address): the black list is off, as the security settings allow.
    Env.FModule->Serveur()->BlackListage().FDesactiverLaBlackListe = true;
    GEnv = &Env;
    TNetFichier::CrochetFlush = [](TNetFichier& AFichier) {
      if (AFichier.GetNetBase() == GEnv->FBase) ++GFlushsBase;
    };
    // Per thread count, the two sides' rounds alternate (the server's, then SQLite's, and so
    // on), so that a slow or fast period of the machine falls on both.
    for (const int Fils : {1, 20})
      for (int Tour = 1; Tour <= KTours; ++Tour)
        for (const bool Serveur : {true, false})
          benchmark::RegisterBenchmark((std::string(Serveur ? "CreerEleve/Serveur" : "CreerEleve/SQLite") + "/tour" +
                                        std::to_string(Tour))
                                           .c_str(),
                                       [Serveur](benchmark::State& E) { Mesurer(E, Serveur); })
              ->Arg(Fils)
              ->UseManualTime()
              ->Iterations(1)
              ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TNetFichier::CrochetFlush = nullptr;
    GEnv = nullptr;
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  std::error_code Ignoree;
  fs::remove_all(GDossier, Ignoree);

  std::printf("\nStudents created per second, each one commit forced to disk\n");
  std::printf("%-8s %20s %20s %8s\n", "threads", "server (Creer, TCP)", "SQLite (WAL, FULL)", "ratio");
  for (const int N : {1, 20}) {
    const double S = GTaux["serveur/" + std::to_string(N)], Q = GTaux["sqlite/" + std::to_string(N)];
    std::printf("%-8d %20.1f %20.1f %8.3f\n", N, S, Q, Q > 0 ? S / Q : 0.0);
  }
  std::printf("\nPer created student: the server's flushes of its base file, fdatasync + fsync on each side\n");
  std::printf("%-8s %20s %20s %20s\n", "threads", "server (base flushes)", "server (syncs)", "SQLite (syncs)");
  for (const int N : {1, 20})
    std::printf("%-8d %20.2f %20.2f %20.2f\n", N, GFlushsBaseParEleve[N], GSynchronisationsParEleve["serveur/" + std::to_string(N)],
                GSynchronisationsParEleve["sqlite/" + std::to_string(N)]);
  return 0;
}
