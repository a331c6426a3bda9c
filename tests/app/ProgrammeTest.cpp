// The built program, started as a child process in a folder of its own.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Modules.h"
#include "core/base/Unicode.h"
#include "tests/core/base/DossierTemporaire.h"

extern char** environ;

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& AChemin) {
  std::ifstream F(AChemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(F)), std::istreambuf_iterator<char>());
}

class Programme : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* Programme = std::getenv("QV_PROGRAMME_SERVEUR");
    ASSERT_TRUE(Programme && *Programme) << "QV_PROGRAMME_SERVEUR: the built program (CTest sets it)";
    FProgramme = Programme;
    fs::create_directories(Racine() / "verrous");
    FNotification = Racine() / "notify.sock";
    FSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un A{};
    A.sun_family = AF_UNIX;
    std::strncpy(A.sun_path, FNotification.c_str(), sizeof(A.sun_path) - 1);
    ASSERT_EQ(::bind(FSocket, reinterpret_cast<sockaddr*>(&A), sizeof(A)), 0) << FNotification;
  }
  void TearDown() override {
    for (pid_t P : FEnfants) {
      ::kill(P, SIGKILL);
      ::waitpid(P, nullptr, 0);
    }
    ::close(FSocket);
  }
  const fs::path& Racine() const { return FDossier.Chemin(); }

  // Starts the program with its folders set to the test's; its output goes to a file.
  pid_t Lancer(const std::vector<std::string>& AParametres, const std::string& ASortie) {
    std::vector<std::string> Env;
    for (char** E = environ; *E; ++E) {
      const std::string V = *E;
      if (V.rfind("QV_", 0) == 0 || V.rfind("NOTIFY_SOCKET=", 0) == 0 || V.rfind("XDG_", 0) == 0) continue;
      Env.push_back(V);
    }
    for (const auto& [N, D] : {std::pair{"QV_DOSSIER_CONFIG=", "config"}, {"QV_DOSSIER_VERROUS=", "verrous"},
                               {"QV_DOSSIER_SYSTEMD=", "systemd"}, {"QV_DOSSIER_OPTIONS=", "options"},
                               {"QV_DOSSIER_PARTAGE=", "partage"},
                               {"XDG_DATA_HOME=", "donnees"}})
      Env.push_back(N + (Racine() / D).string());
    Env.push_back("NOTIFY_SOCKET=" + FNotification.string());
    std::vector<std::string> Args{FProgramme};
    Args.insert(Args.end(), AParametres.begin(), AParametres.end());
    std::vector<char*> A, E;
    for (auto& S : Args) A.push_back(S.data());
    A.push_back(nullptr);
    for (auto& S : Env) E.push_back(S.data());
    E.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    const std::string Sortie = (Racine() / ASortie).string();
    posix_spawn_file_actions_addopen(&Actions, 1, Sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&Actions, 1, 2);
    pid_t P = 0;
    const int R = posix_spawn(&P, A[0], &Actions, nullptr, A.data(), E.data());
    posix_spawn_file_actions_destroy(&Actions);
    if (R != 0) return -1;
    FEnfants.push_back(P);
    return P;
  }

  // Runs the program in the foreground until it holds its instance, then stops it with SIGINT:
  // its exit code (-1 when it did not start).
  int PremierPlanJusquaSIGINT(const std::string& ASortie) {
    const pid_t P = Lancer({}, ASortie);
    if (P <= 0) return -1;
    EXPECT_TRUE(AttendreInstance()) << Lire(Racine() / ASortie);
    if (::kill(P, SIGINT) != 0) return -1;
    return Attendre(P);
  }

  // The exit code, or -1 past the delay (or on a signal).
  int Attendre(pid_t AProcessus, int ASecondes = 30) {
    const auto Fin = std::chrono::steady_clock::now() + std::chrono::seconds(ASecondes);
    while (std::chrono::steady_clock::now() < Fin) {
      int Statut = 0;
      if (::waitpid(AProcessus, &Statut, WNOHANG) == AProcessus) {
        std::erase(FEnfants, AProcessus);
        return WIFEXITED(Statut) ? WEXITSTATUS(Statut) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

  // The next notification to systemd, empty past the delay.
  std::string Notification(int ASecondes = 30) {
    timeval Delai{ASecondes, 0};
    ::setsockopt(FSocket, SOL_SOCKET, SO_RCVTIMEO, &Delai, sizeof(Delai));
    char Tampon[256];
    const ssize_t N = ::recv(FSocket, Tampon, sizeof(Tampon), 0);
    return N > 0 ? std::string(Tampon, static_cast<size_t>(N)) : std::string();
  }

  // Waits (30 s at most) until the instance slot is held.
  bool AttendreInstance() const {
    const auto Fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!InstanceTenue() && std::chrono::steady_clock::now() < Fin)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return InstanceTenue();
  }

  // The instance slot is held by a running program.
  bool InstanceTenue() const {
    const int Fd = ::open((Racine() / "verrous" / "VELTRAC Serveur 21.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) return false;
    const bool Tenue = ::flock(Fd, LOCK_EX | LOCK_NB) != 0;
    ::close(Fd);
    return Tenue;
  }

  DossierTemporaire FDossier;
  std::string FProgramme;
  fs::path FNotification;
  int FSocket = -1;
  std::vector<pid_t> FEnfants;
};

TEST_F(Programme, InstallStockeLesParametresSansInitialiser) {
  fs::create_directories(Racine() / "partage");
  const pid_t P = Lancer({"-install", "-porttcp", "49300", "-portudp", "55000", "-base", "/srv/quorvale/Lycee.vlt",
                          "-portsoap", "8000"},
                         "install.txt");
  ASSERT_GT(P, 0);
  EXPECT_EQ(Attendre(P), 0);
  const std::string Xcfg = Lire(Racine() / "config" / "quorvale-serveur.xcfg");
  for (const char* Attendu :
       {"<ChargementBase>true</ChargementBase>", "<NomBase>/srv/quorvale/Lycee.vlt</NomBase>",
        "<ActivationUDP>true</ActivationUDP>", "<PortUDP>55000</PortUDP>", "<PortTCP>49300</PortTCP>",
        "<ADMINISTRABLE>1</ADMINISTRABLE>", "<PORTTCP>8000</PORTTCP>", "<ROOT VERSION=\"21.0.0.15\">"})
    EXPECT_NE(Xcfg.find(Attendu), std::string::npos) << Attendu << "\n" << Xcfg;
  // The copy left for the next version in the machine's shared folder.
  EXPECT_EQ(Lire(Racine() / "partage" / "Quorvale" / "VELTRAC" / "Serveur" / "21- 0.mxcfg"), Xcfg);
  const std::string Unite = Lire(Racine() / "systemd" / "ServeurVELTRAC210Service.service");
  EXPECT_NE(Unite.find("Description=Quorvale - Serveur VELTRAC 210\n"), std::string::npos);
  EXPECT_NE(Unite.find("-svc\n"), std::string::npos);
  // Nothing initialised: no instance slot taken, no data folder, not a word said.
  EXPECT_TRUE(fs::is_empty(Racine() / "verrous"));
  EXPECT_FALSE(fs::exists(Racine() / "donnees"));
  EXPECT_EQ(Lire(Racine() / "install.txt"), "");

  // "aucun" switches the UDP presence off; without portsoap the console is inactive.
  EXPECT_EQ(Attendre(Lancer({"-uninstall", "-portudp", "AUCUN"}, "uninstall.txt")), 0);
  const std::string Apres = Lire(Racine() / "config" / "quorvale-serveur.xcfg");
  EXPECT_NE(Apres.find("<ActivationUDP>false</ActivationUDP>"), std::string::npos);
  EXPECT_NE(Apres.find("<NomBase>/srv/quorvale/Lycee.vlt</NomBase>"), std::string::npos);
  EXPECT_EQ(Apres.find("<ADMINISTRABLE>"), std::string::npos);
  EXPECT_FALSE(fs::exists(Racine() / "systemd" / "ServeurVELTRAC210Service.service"));
}

TEST_F(Programme, ServiceArreteParSIGTERMEtSecondeInstanceRefusee) {
  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_EQ(Notification(), "READY=1") << Lire(Racine() / "service.txt");
  ASSERT_TRUE(AttendreInstance());

  // A second instance, interactive: refused with its message.
  EXPECT_EQ(Attendre(Lancer({}, "second.txt")), 1);
  EXPECT_NE(Lire(Racine() / "second.txt").find("Cette application ne peut être lancée qu'une seule fois sur ce poste."),
            std::string::npos);
  // In service mode: refused without a word.
  EXPECT_EQ(Attendre(Lancer({"/SVC"}, "troisieme.txt")), 1);
  EXPECT_EQ(Notification(), "READY=1");  // its own start, before the refusal
  EXPECT_EQ(Lire(Racine() / "troisieme.txt"), "");

  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  EXPECT_EQ(Notification(), "STOPPING=1");
  EXPECT_EQ(Attendre(Service), 0);
  EXPECT_FALSE(InstanceTenue());
  EXPECT_TRUE(fs::is_empty(Racine() / "verrous"));  // the stopped service's lock file removed
  EXPECT_EQ(Lire(Racine() / "service.txt"), "");
  // The administration journal of a first start: its one restart event.
  const std::string Journal = Lire(Racine() / "donnees" / "Quorvale" / "JournauxAdmin" / "JournalAdmin.xml");
  EXPECT_NE(Journal.find("<NBEVENTS>1</NBEVENTS>"), std::string::npos) << Journal;
  EXPECT_NE(Journal.find("<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>Redémarrage du serveur</MESSAGE>"),
            std::string::npos);
}

// The first run in the foreground says what the program reads and writes, then stops on SIGINT
// and removes its instance lock file.
TEST_F(Programme, SansCommutateurAuPremierPlanJusquaSIGINT) {
  EXPECT_EQ(PremierPlanJusquaSIGINT("premier-plan.txt"), 0);
  const std::string R = Racine().string();
  EXPECT_EQ(Lire(Racine() / "premier-plan.txt"),
            "Réglages : " + R + "/config/quorvale-serveur.xcfg\n"
            "Dossier de données : " + R + "/donnees/Quorvale/\n"
            "Base servie : aucune ; ce serveur n'ouvre pas encore de base. Elle se désigne par "
            "« quorvale-serveur -install -base <fichier> » (réglage NomBase).\n"
            "Ports : TCP 49300, UDP 55000, console d'administration aucun ; rien n'écoute encore "
            "(le serveur réseau ne se met en service qu'avec une base chargée).\n"
            "Journal : " + R + "/donnees/Quorvale/JournalEvenements/Journal.log, et le journal du système (syslog)\n");
  EXPECT_TRUE(fs::is_empty(Racine() / "verrous"));
  // The users file is created in the data folder, readable by its owner only.
  struct stat Profils {};
  ASSERT_EQ(::stat((Racine() / "donnees" / "Quorvale" / "Vlt2011.profils").c_str(), &Profils), 0);
  EXPECT_EQ(Profils.st_mode & 0777, 0600u);
  // The connection settings are saved at the end, with their defaults.
  EXPECT_NE(Lire(Racine() / "config" / "quorvale-serveur.xcfg").find("<PortTCP>49300</PortTCP>"), std::string::npos);
}

// A users file held by another process stops the start, after its message.
TEST_F(Programme, FichierProfilsVerrouilleArreteLeDemarrage) {
  ASSERT_EQ(PremierPlanJusquaSIGINT("premier.txt"), 0);
  const fs::path Profils = Racine() / "donnees" / "Quorvale" / "Vlt2011.profils";
  const int Verrou = ::open(Profils.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(Verrou, 0);
  ASSERT_EQ(::flock(Verrou, LOCK_EX | LOCK_NB), 0);
  const pid_t P = Lancer({}, "verrouille.txt");
  ASSERT_GT(P, 0);
  EXPECT_EQ(Attendre(P), 1);
  ::close(Verrou);
  const std::string Sortie = Lire(Racine() / "verrouille.txt");
  EXPECT_NE(Sortie.find("Le fichier Vlt2011.profils est en cours d'utilisation."), std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find("Problème fichier profils"), std::string::npos) << Sortie;
}

TEST(Modules, DemarrageUneFoisFinsEnOrdreInverse) {
  std::vector<std::string> Journal;
  TListeModules L;
  for (const char* N : {"A", "B", "C"})
    L.Ajouter(Utf8VersString(N), [&Journal, N] { Journal.push_back(std::string("+") + N); },
              [&Journal, N] { Journal.push_back(std::string("-") + N); });
  L.Demarrer();
  L.Demarrer();  // entered again: nothing
  L.Terminer();
  L.Terminer();
  EXPECT_EQ(Journal, (std::vector<std::string>{"+A", "+B", "+C", "-C", "-B", "-A"}));
}

TEST(Modules, FinsUneFoisMemeAvecExit) {
  DossierTemporaire Dossier;
  const fs::path Fichier = Dossier.Chemin() / "fins.txt";
  const pid_t P = ::fork();
  ASSERT_GE(P, 0);
  if (P == 0) {
    static TListeModules L;
    static std::string Chemin = Fichier.string();
    for (const char* N : {"A", "B"})
      L.Ajouter(Utf8VersString(N), nullptr, [N] { std::ofstream(Chemin, std::ios::app) << N; });
    L.Demarrer();
    std::atexit([] { L.Terminer(); });
    std::atexit([] { L.Terminer(); });
    std::exit(0);  // halting from anywhere
  }
  int Statut = 0;
  ::waitpid(P, &Statut, 0);
  EXPECT_EQ(Lire(Fichier), "BA");
}

}  // namespace
}  // namespace qv
