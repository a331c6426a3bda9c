// The built program, started as a child process in a folder of its own.
#include "tests/program/AideProgramme.h"
#include "core/config/DonneesApplication.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "messaging/ServiceProfilsMessagerie.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "tests/program/AideServicesReadme.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/teaching/ServiceMEFGEP.interface.h"
#include "school/services/timetable/ServiceContrat.interface.h"

#include <regex>
#include <sstream>

namespace qv {
namespace {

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
  // It says what it wrote and how the service starts.
  const std::string R = Racine().string();
  EXPECT_EQ(Lire(Racine() / "install.txt"),
            "Réglages enregistrés : " + R + "/config/quorvale-serveur.xcfg\n"
            "Service systemd ServeurVELTRAC210Service.service installé : " + R + "/systemd/ServeurVELTRAC210Service.service "
            "(activé au prochain démarrage de la machine)\n"
            "Pour le démarrer maintenant : systemctl daemon-reload && systemctl start ServeurVELTRAC210Service.service\n");

  // "aucun" switches the UDP presence off; without portsoap the console is inactive.
  EXPECT_EQ(Attendre(Lancer({"-uninstall", "-portudp", "AUCUN"}, "uninstall.txt")), 0);
  const std::string Apres = Lire(Racine() / "config" / "quorvale-serveur.xcfg");
  EXPECT_NE(Apres.find("<ActivationUDP>false</ActivationUDP>"), std::string::npos);
  EXPECT_NE(Apres.find("<NomBase>/srv/quorvale/Lycee.vlt</NomBase>"), std::string::npos);
  EXPECT_EQ(Apres.find("<ADMINISTRABLE>"), std::string::npos);
  EXPECT_FALSE(fs::exists(Racine() / "systemd" / "ServeurVELTRAC210Service.service"));
  EXPECT_EQ(Lire(Racine() / "uninstall.txt"),
            "Réglages enregistrés : " + R + "/config/quorvale-serveur.xcfg\n"
            "Service systemd ServeurVELTRAC210Service.service retiré : " + R + "/systemd/ServeurVELTRAC210Service.service supprimé\n"
            "S'il tourne encore : systemctl stop ServeurVELTRAC210Service.service && systemctl daemon-reload\n");
}

TEST_F(Programme, ServiceArreteParSIGTERMEtSecondeInstanceRefusee) {
  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_EQ(Notification(), "READY=1") << Lire(Racine() / "service.txt");
  // Its start over, it holds its instance.
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
  EXPECT_TRUE(InstanceTenue());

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
            "Base servie : aucune. Elle se crée par « quorvale-admin creer-base » et se désigne par "
            "« quorvale-serveur -install -base <fichier> » (réglage NomBase).\n"
            "Ports : TCP 49300, UDP 55000, console d'administration aucun ; rien n'écoute encore "
            "(le serveur réseau ne se met en service qu'avec une base chargée).\n"
            "Journal : " + R + "/donnees/Quorvale/JournalEvenements/Journal.txt (une ligne par évènement ; sa page "
            "HTML : " + R + "/donnees/Quorvale/JournalEvenements/Journal.log), et le journal du système (syslog)\n"
            "Serveur arrêté.\n");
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

// -install without the console's port and with no UDP port ("aucun" or empty): the start-up
// base to load, UDP presence off, the console inactive.
TEST_F(Programme, InstallSansUdpNiConsole) {
  for (const char* Udp : {"aucun", ""}) {
    fs::remove_all(Racine() / "config");
    EXPECT_EQ(Attendre(Lancer({"-install", "-porttcp", "49301", "-portudp", Udp, "-base", "/srv/B.vlt"}, "install.txt")), 0);
    const std::string Xcfg = Lire(Racine() / "config" / "quorvale-serveur.xcfg");
    for (const char* Attendu : {"<ChargementBase>true</ChargementBase>", "<NomBase>/srv/B.vlt</NomBase>",
                                "<ActivationUDP>false</ActivationUDP>", "<PortTCP>49301</PortTCP>"})
      EXPECT_NE(Xcfg.find(Attendu), std::string::npos) << Udp << " " << Attendu << "\n" << Xcfg;
    EXPECT_EQ(Xcfg.find("<ADMINISTRABLE>1"), std::string::npos) << Xcfg;
  }
}

// This test executable run by hand (outside CTest, without its folders): the data folder of the
// cases, whose served bases write their documents and pictures there, is under a temporary
// folder of its own, not the one the variables it was given name.
TEST_F(Programme, ExecutableHorsCTestDansUnDossierTemporaire) {
  if (std::getenv("QV_ESSAI_HORS_CTEST")) {
    // The run by hand: a file into the data folder, whose path is said.
    const std::string Fichier = StringVersUtf8(RepertoireDonneesApplication()) + "essai.txt";
    std::ofstream(Fichier) << "x";
    std::printf("%s\n", Fichier.c_str());
    return;
  }
  FEnvironnementEnPlus = {"QV_ESSAI_HORS_CTEST=1", "QV_PROGRAMME_SERVEUR=" + FProgramme, "GTEST_TOTAL_SHARDS=1",
                          "GTEST_SHARD_INDEX=0"};
  const pid_t Enfant = LancerProgramme(fs::read_symlink("/proc/self/exe").string(),
                                       {"--gtest_filter=Programme.ExecutableHorsCTestDansUnDossierTemporaire"}, "enfant.txt");
  ASSERT_EQ(Attendre(Enfant), 0) << Lire(Racine() / "enfant.txt");
  const std::string Sortie = Lire(Racine() / "enfant.txt");
  const size_t Debut = Sortie.find("Hors de CTest : dossiers de l'utilisateur et de la machine sous ");
  ASSERT_NE(Debut, std::string::npos) << Sortie;
  const std::string Dossier = Sortie.substr(Debut + 64, Sortie.find('\n', Debut) - Debut - 64);
  EXPECT_NE(Dossier.find("quorvale-essais."), std::string::npos) << Dossier;
  EXPECT_NE(Sortie.find(Dossier + "/xdg_data_home/Quorvale/essai.txt\n"), std::string::npos) << Sortie;
  EXPECT_FALSE(fs::exists(Racine() / "donnees"));  // the XDG_DATA_HOME it was given
  fs::remove_all(Dossier);
}

// The unit's step before each start adds the TCP port to the reserved ones, keeping those
// already reserved: run by the shell over a file in place of the system's.
TEST_F(Programme, UniteReserveLePortTcp) {
  ASSERT_EQ(Attendre(Lancer({"-install", "-porttcp", "49300", "-portudp", "aucun"}, "install.txt")), 0);
  const std::string Unite = Lire(Racine() / "systemd" / "ServeurVELTRAC210Service.service");
  const std::string Cle = "ExecStartPre=-+/bin/sh -c '";
  const size_t Debut = Unite.find(Cle);
  ASSERT_NE(Debut, std::string::npos) << Unite;
  EXPECT_LT(Debut, Unite.find("ExecStart=")) << Unite;
  std::string Script = Unite.substr(Debut + Cle.size(), Unite.find("'\n", Debut) - Debut - Cle.size());
  // systemd's "$$" is the shell's "$".
  for (size_t P; (P = Script.find("$$")) != std::string::npos;) Script.erase(P, 1);
  const std::string Systeme = "/proc/sys/net/ipv4/ip_local_reserved_ports";
  ASSERT_NE(Script.find(Systeme), std::string::npos) << Script;
  const fs::path Fichier = Racine() / "reserves";
  Script.replace(Script.find(Systeme), Systeme.size(), Fichier.string());
  for (const auto& [Avant, Apres] : {std::pair{"\n", "49300\n"}, {"8080,50000-50010\n", "8080,50000-50010,49300\n"}}) {
    std::ofstream(Fichier) << Avant;
    ASSERT_EQ(std::system(("/bin/sh -c '" + Script + "'").c_str()), 0) << Script;
    EXPECT_EQ(Lire(Fichier), Apres);
  }
  // A port given by a name the system does not know reserves nothing.
  ASSERT_EQ(Attendre(Lancer({"-install", "-porttcp", "inconnu-quorvale", "-portudp", "aucun"}, "install2.txt")), 0);
  EXPECT_EQ(Lire(Racine() / "systemd" / "ServeurVELTRAC210Service.service").find("ExecStartPre"), std::string::npos);
}

// A TCP port that another socket holds (bound, as an outgoing connection's port is): the service
// tries again after 1 s, then 2 s, each failure journalled and given as its status, and serves
// once the port is free. With its tries spent, it stops with exit code 1.
TEST_F(Programme, PortTcpPrisEssayeDeNouveau) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  const auto Occuper = [Tcp] {
    const int S = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_port = htons(Tcp);
    EXPECT_EQ(::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A), 0);
    return S;
  };
  const std::string Echec = "STATUS=Impossible d'activer l'application sur le port TCP " + std::to_string(Tcp);
  const auto EstEchec = [&](const std::string& AStatut, const std::string& AFin) {
    return AStatut.rfind(Echec, 0) == 0 && AStatut.size() > AFin.size() &&
           AStatut.compare(AStatut.size() - AFin.size(), AFin.size(), AFin) == 0;
  };
  int Occupant = Occuper();
  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_EQ(Notification(), "READY=1");
  std::string Statut = Notification();
  EXPECT_TRUE(EstEchec(Statut, " Nouvel essai dans 1 s (essai 1 sur 8).")) << Statut;
  Statut = Notification();
  EXPECT_TRUE(EstEchec(Statut, " Nouvel essai dans 2 s (essai 2 sur 8).")) << Statut;
  EXPECT_FALSE(TcpAccepte(Tcp));
  ::close(Occupant);
  EXPECT_EQ(Notification(), "STATUS=Serveur réseau mis en service au 3e essai.");
  EXPECT_TRUE(ConnexionSuperviseur(Tcp, "motdepas"));
  const std::string Journal = JournalEvenements();
  for (const char* Ligne : {"Nouvel essai dans 1 s (essai 1 sur 8).", "Nouvel essai dans 2 s (essai 2 sur 8).",
                            "Serveur réseau mis en service au 3e essai."})
    EXPECT_NE(Journal.find(Ligne), std::string::npos) << Ligne;
  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  EXPECT_EQ(Notification(), "STOPPING=1");
  EXPECT_EQ(Attendre(Service), 0);

  // One try after the first failure, the port still held: the service stops, exit code 1.
  Occupant = Occuper();
  FEnvironnementEnPlus = {"QV_REPRISES_ACTIVATION=1"};
  const pid_t Epuise = Lancer({"-svc"}, "epuise.txt");
  ASSERT_GT(Epuise, 0);
  ASSERT_EQ(Notification(), "READY=1");
  Statut = Notification();
  EXPECT_TRUE(EstEchec(Statut, " Nouvel essai dans 1 s (essai 1 sur 1).")) << Statut;
  Statut = Notification();
  EXPECT_TRUE(EstEchec(Statut, " Le serveur réseau n'est pas mis en service après 2 essais.")) << Statut;
  EXPECT_EQ(Notification(), "STOPPING=1");
  EXPECT_EQ(Attendre(Epuise), 1) << Lire(Racine() / "epuise.txt");
  ::close(Occupant);
  EXPECT_NE(JournalEvenements().find("pas mis en service après 2 essais."), std::string::npos);  // the page writes the apostrophe as an entity
}

// A base made by the administration command, SPR's password of 8 characters: served (UDP
// presence, TCP, the supervisor's login), its restart journalled; stopped in order by SIGTERM,
// the base saved; served again at the next start.
TEST_F(Programme, ServiceSurUneBaseCreeeParLaCommande) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
      << Lire(Racine() / "creation.txt");
  EXPECT_EQ(Lire(Racine() / "creation.txt"), "Base créée : " + Base.string() + "\nMot de passe de SPR défini.\n"
                                              "Base de démarrage du serveur : " + Base.string() + "\n");
  EXPECT_FALSE(fs::exists(Racine() / "donnees" / "Quorvale" / "MotDePasseSPR.txt"));
  {
    // The new base's journal tells how it was made.
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(Base.string()), {GOF_LectureSeule}, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(Erreur->GetMessage());
    TXiInformationBase& Informations = *Servie->GetBaseXiVlt()->Table<TXiInformationBase>();
    std::vector<TypeInfoBaseOperation> Journal;
    for (Cardinal N : Informations.ListeNumeros()) Journal.push_back(Informations.Lire(N).Operation);
    EXPECT_EQ(Journal, std::vector<TypeInfoBaseOperation>{IBO_Creation});
    Servie->Decharger();
  }
  const Word Tcp = Installer();
  const auto Creee = fs::last_write_time(Base);

  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_EQ(Notification(), "READY=1");
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
  EXPECT_TRUE(fs::exists(Racine() / "donnees" / "Quorvale" / "Vlt2011.profils"));
  EXPECT_NE(JournalEvenements().find("Base servie : " + Base.string()), std::string::npos);
  EXPECT_TRUE(TcpAccepte(Tcp));
  EXPECT_TRUE(essai::DecouvrirServeurUdp(FPortUdp));  // the presence answered on its UDP port
  EXPECT_TRUE(ConnexionSuperviseur(Tcp, "motdepas"));
  EXPECT_FALSE(ConnexionSuperviseur(Tcp, "motdepaX"));
  // A logged-in client finds the served base's service list, whose proxies offered to the
  // client programs hold the students' service.
  InitialiserCore();
  {
    essai::TClientEssaiServeur Client;
    Client.Connecter(Tcp);
    LoguerSuperviseur(Client, "motdepas");
    const TBytes Proxies = essai::TEnvironnementServeurEssai::SortieAppel(Client.Requete(
        u"TOrdreInvocationService", RequetesSurLaBasePubliee(Client, {}).Proxies, CGenreInterlocuteurProgrammes));
    const auto& Eleve = essai::CGuidServiceEleve.D4;
    EXPECT_NE(std::search(Proxies.begin(), Proxies.end(), Eleve.begin(), Eleve.end()), Proxies.end());
  }
  const std::string Journal = Lire(Racine() / "donnees" / "Quorvale" / "JournauxAdmin" / "JournalAdmin.xml");
  EXPECT_NE(Journal.find("<NBEVENTS>1</NBEVENTS>"), std::string::npos) << Journal;
  EXPECT_NE(Journal.find("<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>Redémarrage du serveur</MESSAGE>"),
            std::string::npos);
  // The command is refused while the server runs, and creates nothing.
  EXPECT_EQ(Administrer({"creer-base", (Racine() / "autre.vlt").string()}, "refus.txt"), 1);
  EXPECT_NE(Lire(Racine() / "refus.txt").find("Le serveur est en cours d'exécution"), std::string::npos);
  EXPECT_FALSE(fs::exists(Racine() / "autre.vlt"));

  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  EXPECT_EQ(Attendre(Service), 0);
  EXPECT_GT(fs::last_write_time(Base), Creee);  // saved at the stop

  // Never over a file that exists.
  const std::string Avant = Lire(Base);
  EXPECT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "existe.txt", "autremot\n"), 1);
  EXPECT_NE(Lire(Racine() / "existe.txt").find("existe déjà"), std::string::npos) << Lire(Racine() / "existe.txt");
  EXPECT_NE(Lire(Racine() / "existe.txt").find("quorvale-admin mot-de-passe-spr"), std::string::npos);
  EXPECT_EQ(Lire(Base), Avant);

  const pid_t Relance = Lancer({"-svc"}, "relance.txt");
  ASSERT_GT(Relance, 0);
  ASSERT_TRUE(AttendreDemarrages(2));
  EXPECT_TRUE(ConnexionSuperviseur(Tcp, "motdepas"));
  ASSERT_EQ(::kill(Relance, SIGTERM), 0);
  EXPECT_EQ(Attendre(Relance), 0);
}

// The names of the services whose proxies a call's output bytes hold: each proxy begins with
// its class's name, the service's GUID and the interface's name (the methods' descriptions
// follow, which only a client holding the school's tables would read).
std::set<std::string> NomsProxies(const TBytes& ASortie) {
  const TBytes Classe = essai::Chaine("TPROXYAUTOSERVICEINVOCABLE");
  std::set<std::string> Noms;
  for (auto P = std::search(ASortie.begin(), ASortie.end(), Classe.begin(), Classe.end()); P != ASortie.end();
       P = std::search(P + 1, ASortie.end(), Classe.begin(), Classe.end())) {
    const auto Lecteur = essai::Lecteur(TBytes(P, ASortie.end()));
    String Lu;
    TGUID Guid;
    Lecteur->LireChaine(Lu);
    Lecteur->LireGuid(Guid);
    Lecteur->LireChaine(Lu);
    Noms.insert(StringVersUtf8(Lu));
  }
  return Noms;
}

// The README's section on what runs now lists exactly the services that the program's served
// base offers over the network: to a client of kind 2, and those it adds for kind 8 (each kind
// declared on a connection of its own). Run against each build of the program (CI runs it
// against the optimised one too), it sees what that link of the program registered.
TEST_F(Programme, LeReadmeListeLesServicesOffertsParLaBaseServie) {
  ASSERT_EQ(Administrer({"creer-base", (Racine() / "ecole.vlt").string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
      << Lire(Racine() / "creation.txt");
  const Word Tcp = Installer();
  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
  InitialiserCore();
  const auto Noms = [Tcp](Cardinal ATypeClient) {
    essai::TClientEssaiServeur Client;
    Client.Connecter(Tcp);
    LoguerSuperviseur(Client, "motdepas");
    const TBytes Reponse = Client.Requete(u"TOrdreInvocationService",
                                          essai::TEnvironnementServeurEssai::RequeteProxies(ListePubliee(Client), ATypeClient),
                                          CGenreInterlocuteurProgrammes);
    return NomsProxies(essai::TEnvironnementServeurEssai::SortieAppel(Reponse));
  };
  essai::ComparerServicesReadme(Noms);
  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  EXPECT_EQ(Attendre(Service), 0) << Lire(Racine() / "service.txt");
}

// The README's synopsis of the administration command is the command's own usage text (what it
// prints on a missing or unknown subcommand), line for line, its notes in parentheses left out.
TEST_F(Programme, LeReadmeListeLesSousCommandesDeLAdministration) {
  const char* Readme = std::getenv("QV_README");
  ASSERT_TRUE(Readme && *Readme) << "QV_README: the checkout's README.md (CTest sets it)";
  ASSERT_EQ(Administrer({}, "usage.txt"), 2);
  EXPECT_EQ(Administrer({"aide"}, "inconnue.txt"), 2);
  const std::string Texte = Lire(Racine() / "usage.txt");
  EXPECT_EQ(Lire(Racine() / "inconnue.txt"), Texte);
  std::vector<std::string> Usage;
  std::istringstream Lignes(Texte);
  for (std::string Ligne; std::getline(Lignes, Ligne);) {
    if (Ligne.rfind("Usage : ", 0) == 0) Ligne.erase(0, 8);
    Ligne.erase(0, std::min(Ligne.size(), Ligne.find_first_not_of(' ')));
    if (const size_t Note = Ligne.find("   ("); Note != std::string::npos) Ligne.erase(Note);
    if (!Ligne.empty()) Usage.push_back(Ligne);
  }
  std::vector<std::string> Lu;
  for (std::string Ligne : essai::LignesListeReadme(Readme, "sous-commandes de quorvale-admin"))
    Lu.push_back(Ligne.erase(0, Ligne.find_first_not_of(' ')));
  ASSERT_FALSE(Usage.empty()) << Texte;
  EXPECT_EQ(Lu, Usage) << Texte;
}

// The README's list of the benchmarks names each benchmark program of bench/CMakeLists.txt once,
// and its count is the one the README gives.
TEST(Readme, ListeLesBancsDuDossierBench) {
  const char* Readme = std::getenv("QV_README");
  ASSERT_TRUE(Readme && *Readme) << "QV_README: the checkout's README.md (CTest sets it)";
  std::set<std::string> Construits;
  std::ifstream Cmake(fs::path(Readme).parent_path() / "bench" / "CMakeLists.txt");
  const std::regex Cible(R"(^\s*add_executable\(\s*(bench_\w+))");
  std::smatch M;
  for (std::string Ligne; std::getline(Cmake, Ligne);)
    if (std::regex_search(Ligne, M, Cible)) Construits.insert(M[1]);
  std::vector<std::string> Lus;
  for (const std::string& Ligne : essai::LignesListeReadme(Readme, "bancs"))
    if (Ligne.rfind("- `", 0) == 0) Lus.push_back(Ligne.substr(3, Ligne.find('`', 3) - 3));
  ASSERT_FALSE(Construits.empty());
  const std::set<std::string> Listes(Lus.begin(), Lus.end());
  EXPECT_EQ(Listes, Construits) << "README (+ missing, - not built):" << essai::EcartsServices(Listes, Construits);
  EXPECT_EQ(Lus.size(), Construits.size()) << "a benchmark listed twice";
  EXPECT_NE(Lire(Readme).find("The " + std::to_string(Construits.size()) + " benchmarks"), std::string::npos);
}

// A student created over the network against the program: the server found by UDP, client A
// creates him, client B (logged in) is notified, the commit ends the file before the answer;
// stopped by SIGTERM, the base saved; restarted, it serves the student (the same creation
// refused, appending nothing; another student created).
// The base made by the command holds its default exit regime, which every new student takes.
TEST_F(Programme, EleveCreeParLeReseauPuisServiApresRedemarrage) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");

  InitialiserCore();
  const TBytes Entree = essai::EntreeCreerEleve(" Dupont ", "Marie", EncodeDate(2015, 3, 12));
  const auto Loguer = [](essai::TClientEssaiServeur& AClient) { LoguerSuperviseur(AClient, "motdepas"); };
  const auto Requetes = [&Entree](essai::TClientEssaiServeur& AClient) { return RequetesSurLaBasePubliee(AClient, Entree); };
  const essai::TResultatsCreationEleve R = essai::EtapesCreationEleve(
      FPortUdp, Tcp, Loguer, Requetes, [&Base] { return LireOctets(Base); }, CGenreInterlocuteurProgrammes);
  EXPECT_TRUE(R.Trouve);
  EXPECT_EQ(essai::TEnvironnementServeurEssai::SortieAppel(R.Reponse).size(), 4u);  // the new student's ident
  EXPECT_EQ(essai::TablesAjoutees(R.Avant, R.ALaReponse), (std::vector<std::string>{"AUTHENTIFIANT", "AUTHENTIFIANT", "ELEVE"}));
  EXPECT_TRUE(essai::NotificationLoginsPuisEleve(R.Notification, "Dupont"));
  EXPECT_TRUE(essai::ReponseException(R.ReponseDouble));
  EXPECT_EQ(R.ApresDouble, R.ALaReponse);
  const auto Servie = fs::last_write_time(Base);

  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  EXPECT_EQ(Attendre(Service), 0);
  EXPECT_GT(fs::last_write_time(Base), Servie);  // saved at the stop

  const pid_t Relance = Lancer({"-svc"}, "relance.txt");
  ASSERT_GT(Relance, 0);
  ASSERT_TRUE(AttendreDemarrages(2));
  {
    essai::TClientEssaiServeur A;
    A.Connecter(Tcp);
    Loguer(A);
    const TBytes Sauvee = LireOctets(Base);
    // A new connection declares its type again.
    const essai::TRequetesCreationEleve Memes = Requetes(A);
    EXPECT_FALSE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Memes.Proxies, CGenreInterlocuteurProgrammes)));
    EXPECT_TRUE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Memes.Creer, CGenreInterlocuteurProgrammes)));
    EXPECT_EQ(LireOctets(Base), Sauvee);
    const TBytes Autre = RequetesSurLaBasePubliee(A, essai::EntreeCreerEleve("Durand", "Paul", EncodeDate(2015, 5, 2))).Creer;
    EXPECT_FALSE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Autre, CGenreInterlocuteurProgrammes)));
    EXPECT_EQ(essai::TablesAjoutees(Sauvee, LireOctets(Base)).back(), "ELEVE");
  }
  ASSERT_EQ(::kill(Relance, SIGTERM), 0);
  EXPECT_EQ(Attendre(Relance), 0);
}

// Every order that changes the served base is on disk before its answer and its notifications
// leave, one flush for the orders of a pass: the program, run with the library that notes its
// fdatasync and fsync calls, forces the base's file once per student created over the network,
// before the creator's answer and before the other client hears of it; two creations sent in one
// write are made durable by one flush; orders that change nothing (the list and proxies asked
// for, a creation refused) force nothing.
TEST_F(Programme, ChaqueChangementSurLeDisqueAvantSaReponseUnFlushParPasse) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  CompterSynchronisations();
  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");

  InitialiserCore();
  essai::TClientEssaiServeur A, B;
  for (essai::TClientEssaiServeur* Client : {&A, &B}) {
    Client->Connecter(Tcp);
    LoguerSuperviseur(*Client, "motdepas");
  }
  const size_t Depart = Synchronisations(Base);
  int Suivant = 0;
  const auto Creation = [&] {
    const TBytes Entree = essai::EntreeCreerEleve("Eleve" + std::to_string(++Suivant), "Marie", EncodeDate(2015, 3, 12));
    return RequetesSurLaBasePubliee(A, Entree);
  };
  const auto Trame = [&A](const TBytes& ARequete) {
    return A.Trame(CM_ENVOYER_OrdreReseau, essai::TClientEssaiServeur::DonneesRequete(u"TOrdreInvocationService", ARequete,
                                                                                      CGenreInterlocuteurProgrammes, 0));
  };
  const auto Reussie = [](const TypeOrdreDecode& AReponse) { return !essai::ReponseException(AReponse.Donnees); };
  const essai::TRequetesCreationEleve Premiere = Creation();
  ASSERT_FALSE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Premiere.Proxies, CGenreInterlocuteurProgrammes)));
  EXPECT_EQ(Synchronisations(Base), Depart);

  // The other client's notification and the answer both come after the flush.
  A.EnvoyerOctets(Trame(Premiere.Creer));
  const TypeOrdreDecode Notification = B.Attendre(CM_ENVOYER_OrdreReseau);
  EXPECT_EQ(Synchronisations(Base), Depart + 1);
  EXPECT_TRUE(essai::NotificationLoginsPuisEleve(Notification, "Eleve1"));
  EXPECT_TRUE(Reussie(A.Attendre(CM_REPONDRE_OrdreReseau)));
  EXPECT_EQ(Synchronisations(Base), Depart + 1);
  // One after the other: one flush each, before each answer.
  for (size_t N = 2; N <= 4; ++N) {
    EXPECT_FALSE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Creation().Creer, CGenreInterlocuteurProgrammes)));
    EXPECT_EQ(Synchronisations(Base), Depart + N);
  }
  // Two orders read at once are one pass: two answers, one flush.
  TBytes Deux = Trame(Creation().Creer);
  const TBytes Seconde = Trame(Creation().Creer);
  Deux.insert(Deux.end(), Seconde.begin(), Seconde.end());
  A.EnvoyerOctets(Deux);
  EXPECT_TRUE(Reussie(A.Attendre(CM_REPONDRE_OrdreReseau)));
  EXPECT_TRUE(Reussie(A.Attendre(CM_REPONDRE_OrdreReseau)));
  EXPECT_EQ(Synchronisations(Base), Depart + 5);
  // The first student again: refused, nothing written, nothing forced.
  const TBytes Fichier = LireOctets(Base);
  EXPECT_TRUE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Premiere.Creer, CGenreInterlocuteurProgrammes)));
  EXPECT_EQ(LireOctets(Base), Fichier);
  EXPECT_EQ(Synchronisations(Base), Depart + 5);

  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  EXPECT_EQ(Attendre(Service), 0);
}

// A teacher created over the network by IServiceProfesseur.Creer (name, first name; the second
// operation) and a staff member by IServicePersonnel.Creer (the first) on the base that the
// program serves, which holds the built-in status and subject a new teacher takes: kept at the
// stop, served after a restart (the same names refused, the file unchanged; others created).
TEST_F(Programme, ProfesseurEtPersonnelCreesParLeReseauGardesApresRedemarrage) {
  constexpr TGUID CGuidServiceProfesseur = GUID("{EC6B8085-A288-4704-8259-1B63EF9B8D09}");
  constexpr TGUID CGuidServicePersonnel = GUID("{E6592149-5F80-40D7-B140-92A19E16BE52}");
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  const auto Creation = [&](essai::TClientEssaiServeur& AClient, const TGUID& AService, Integer AOperation,
                            const std::string& ANom) {
    const TGUID Liste = ListePubliee(AClient);
    TBytes Entree = essai::ChaineFormatter(ANom);
    const TBytes Prenom = essai::ChaineFormatter("Marie");
    Entree.insert(Entree.end(), Prenom.begin(), Prenom.end());
    const TBytes Proxies = essai::TEnvironnementServeurEssai::RequeteProxies(Liste, 2);
    EXPECT_FALSE(essai::ReponseException(AClient.Requete(u"TOrdreInvocationService", Proxies, CGenreInterlocuteurProgrammes)));
    return AClient.Requete(u"TOrdreInvocationService",
                           essai::TEnvironnementServeurEssai::RequeteAppel(Liste, AService,
                                                                          essai::CIndicePremiereMethode + AOperation, Entree),
                           CGenreInterlocuteurProgrammes);
  };
  const auto Professeur = [&](essai::TClientEssaiServeur& AClient, const std::string& ANom) {
    return Creation(AClient, CGuidServiceProfesseur, 1, ANom);
  };
  const auto Personnel = [&](essai::TClientEssaiServeur& AClient, const std::string& ANom) {
    return Creation(AClient, CGuidServicePersonnel, 0, ANom);
  };
  for (int Demarrage = 1; Demarrage <= 2; ++Demarrage) {
    SCOPED_TRACE(Demarrage);
    const pid_t Service = Lancer({"-svc"}, "service.txt");
    ASSERT_GT(Service, 0);
    ASSERT_TRUE(AttendreDemarrages(Demarrage)) << Lire(Racine() / "service.txt");
    InitialiserCore();
    {
      essai::TClientEssaiServeur A;
      A.Connecter(Tcp);
      LoguerSuperviseur(A, "motdepas");
      const TBytes Avant = LireOctets(Base);
      if (Demarrage == 1) {
        EXPECT_FALSE(essai::ReponseException(Professeur(A, "Curie")));
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(Avant, LireOctets(Base)), "PROFESSEUR"));
        const TBytes AvantPersonnel = LireOctets(Base);
        EXPECT_FALSE(essai::ReponseException(Personnel(A, "Durand")));
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(AvantPersonnel, LireOctets(Base)), "PERSONNEL"));
      } else {
        EXPECT_TRUE(essai::ReponseException(Professeur(A, "Curie")));  // Curie Marie is there already
        Personnel(A, "Durand");                                        // so is Durand Marie
        EXPECT_EQ(LireOctets(Base), Avant);
        EXPECT_FALSE(essai::ReponseException(Professeur(A, "Langevin")));
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(Avant, LireOctets(Base)), "PROFESSEUR"));
        const TBytes AvantPersonnel = LireOctets(Base);
        EXPECT_FALSE(essai::ReponseException(Personnel(A, "Petit")));
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(AvantPersonnel, LireOctets(Base)), "PERSONNEL"));
      }
    }
    ASSERT_EQ(::kill(Service, SIGTERM), 0);
    EXPECT_EQ(Attendre(Service), 0);
  }
}

// A national export's MEF statistics code by IServiceMEFStat4GEP.Creer and a discipline by
// IServiceDisciplineGEP.Creer (the second operation of each), created over the network on the
// base that the program serves: kept at the stop, served after a restart (the same codes refused,
// the file unchanged; others created).
TEST_F(Programme, CodeMEFEtDisciplineNationauxCreesParLeReseauGardesApresRedemarrage) {
  constexpr TGUID CGuidServiceMEFStat4GEP = GUID("{5585DEE7-B80F-4E06-9A3B-404486E60635}");
  constexpr TGUID CGuidServiceDisciplineGEP = GUID("{6960DC87-1658-4E86-B200-B79FB3F08947}");
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  const auto Creation = [&](essai::TClientEssaiServeur& AClient, const TGUID& AService, const std::string& ACode) {
    const TGUID Liste = ListePubliee(AClient);
    const TBytes Proxies = essai::TEnvironnementServeurEssai::RequeteProxies(Liste, 2);
    EXPECT_FALSE(essai::ReponseException(AClient.Requete(u"TOrdreInvocationService", Proxies, CGenreInterlocuteurProgrammes)));
    return AClient.Requete(u"TOrdreInvocationService",
                           essai::TEnvironnementServeurEssai::RequeteAppel(Liste, AService, essai::CIndicePremiereMethode + 1,
                                                                          essai::ChaineFormatter(ACode)),
                           CGenreInterlocuteurProgrammes);
  };
  for (int Demarrage = 1; Demarrage <= 2; ++Demarrage) {
    SCOPED_TRACE(Demarrage);
    const pid_t Service = Lancer({"-svc"}, "service.txt");
    ASSERT_GT(Service, 0);
    ASSERT_TRUE(AttendreDemarrages(Demarrage)) << Lire(Racine() / "service.txt");
    InitialiserCore();
    {
      essai::TClientEssaiServeur A;
      A.Connecter(Tcp);
      LoguerSuperviseur(A, "motdepas");
      const TBytes Avant = LireOctets(Base);
      if (Demarrage == 1) {
        EXPECT_FALSE(essai::ReponseException(Creation(A, CGuidServiceMEFStat4GEP, "1001")));
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(Avant, LireOctets(Base)), "MEFSTAT4GEP"));
        const TBytes AvantDiscipline = LireOctets(Base);
        EXPECT_FALSE(essai::ReponseException(Creation(A, CGuidServiceDisciplineGEP, "L0100")));
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(AvantDiscipline, LireOctets(Base)), "DISCIPLINEGEP"));
      } else {
        EXPECT_TRUE(essai::ReponseException(Creation(A, CGuidServiceMEFStat4GEP, "1001")));
        EXPECT_TRUE(essai::ReponseException(Creation(A, CGuidServiceDisciplineGEP, "L0100")));
        EXPECT_EQ(LireOctets(Base), Avant);
        EXPECT_FALSE(essai::ReponseException(Creation(A, CGuidServiceMEFStat4GEP, "2002")));
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(Avant, LireOctets(Base)), "MEFSTAT4GEP"));
      }
    }
    ASSERT_EQ(::kill(Service, SIGTERM), 0);
    EXPECT_EQ(Attendre(Service), 0);
  }
}

// The bytes of the parts one after the other.
TBytes Concatenes(std::initializer_list<TBytes> AParties) {
  TBytes R;
  for (const TBytes& P : AParties) R.insert(R.end(), P.begin(), P.end());
  return R;
}
// The call of operation AOperation of the service I through client A on the published list
// AListe: the answer.
template <class I>
TBytes AppelOperation(essai::TClientEssaiServeur& A, const TGUID& AListe, const char16_t* AOperation,
                      const TBytes& AEntree) {
  const TInfosInterfaceService& Infos = I::InfosService();
  Integer Indice = -1;
  for (Integer N = 0; N < Infos.NombreMethodes(); ++N)
    if (String(Infos.Methode(N)->FNom) == AOperation) Indice = essai::CIndicePremiereMethode + N;
  return A.Requete(u"TOrdreInvocationService",
                   essai::TEnvironnementServeurEssai::RequeteAppel(AListe, I::IID, Indice, AEntree),
                   CGenreInterlocuteurProgrammes);
}
// The ident an answer's out number carries (the answer an exception fails the case).
Cardinal NumeroCree(const TBytes& AReponse) {
  EXPECT_FALSE(essai::ReponseException(AReponse));
  const TBytes Sortie = essai::TEnvironnementServeurEssai::SortieAppel(AReponse);
  return Sortie.size() >= 4 ? LireCardinalLE(Sortie.data()) : 0u;
}

// A national division and a national MEF, each created whole by IServiceDivisionGEP.CreerSurModele
// and IServiceMEFGEP.CreerSurModele (the record in its stored layout, as a client writes it: the
// division naming the contract and the base establishment created before it, by their idents),
// over the network on the base that the program serves: kept at the stop, served after a
// restart (the same division refused by its name in its establishment, the file unchanged; the
// MEF found by its ident and changed).
TEST_F(Programme, DivisionEtMEFNationauxCreesParLeReseauGardesApresRedemarrage) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  const auto Octets = Concatenes;
  const auto Texte = [](const char* A) { return essai::ChaineFormatter(A); };
  const auto Nombre = [](Cardinal A) { return essai::Idents({A}); };
  Cardinal Contrat = 0, Etablissement = 0, MEF = 0;
  // The stored division: ident, name, head-count, part, principal teacher, processed, ANFF, base
  // establishment, contract.
  const auto Division = [&] {
    return Octets({Nombre(0), Texte("2B"), Nombre(24), TBytes{0}, Nombre(0), TBytes{0}, Texte(""),
                   Nombre(Etablissement), Nombre(Contrat)});
  };
  for (int Demarrage = 1; Demarrage <= 2; ++Demarrage) {
    SCOPED_TRACE(Demarrage);
    const pid_t Service = Lancer({"-svc"}, "service.txt");
    ASSERT_GT(Service, 0);
    ASSERT_TRUE(AttendreDemarrages(Demarrage)) << Lire(Racine() / "service.txt");
    InitialiserCore();
    {
      essai::TClientEssaiServeur A;
      A.Connecter(Tcp);
      LoguerSuperviseur(A, "motdepas");
      const TGUID Liste = ListePubliee(A);
      EXPECT_FALSE(essai::ReponseException(A.Requete(
          u"TOrdreInvocationService", essai::TEnvironnementServeurEssai::RequeteProxies(Liste, 2), CGenreInterlocuteurProgrammes)));
      const auto Appel = [&]<class I>(I*, const char16_t* AOperation, const TBytes& AEntree) {
        return AppelOperation<I>(A, Liste, AOperation, AEntree);
      };
      const auto Cree = NumeroCree;
      const TBytes Avant = LireOctets(Base);
      if (Demarrage == 1) {
        Contrat = Cree(Appel((IServiceContrat*)nullptr, u"Creer", Texte("P1")));
        Etablissement = Cree(Appel((IServiceEtablissementBase*)nullptr, u"Creer",
                                   Octets({TBytes{Byte(Et_Secondaire)}, Texte("Annexe"), Texte("")})));
        ASSERT_TRUE(Contrat && Etablissement);
        const TBytes AvantDivision = LireOctets(Base);
        EXPECT_NE(Cree(Appel((IServiceDivisionGEP*)nullptr, u"CreerSurModele", Division())), 0u);
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(AvantDivision, LireOctets(Base)), "DIVISIONGEP"));
        // The stored MEF: ident, matricule, code, second code, label, long label, head-count,
        // statistics code.
        const TBytes AvantMEF = LireOctets(Base);
        MEF = Cree(Appel((IServiceMEFGEP*)nullptr, u"CreerSurModele",
                         Octets({Nombre(0), Texte("10010012110"), Texte("2NDE"), Texte(""), Texte("2NDE"),
                                 Texte("SECONDE GENERALE"), Nombre(30), Nombre(0)})));
        EXPECT_NE(MEF, 0u);
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(AvantMEF, LireOctets(Base)), "MEFGEP"));
      } else {
        EXPECT_TRUE(essai::ReponseException(Appel((IServiceDivisionGEP*)nullptr, u"CreerSurModele", Division())));
        EXPECT_EQ(LireOctets(Base), Avant);
        EXPECT_FALSE(essai::ReponseException(
            Appel((IServiceMEFGEP*)nullptr, u"ModifierEffectif", Octets({Nombre(MEF), Nombre(31)}))));
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(Avant, LireOctets(Base)), "MEFGEP"));
        EXPECT_TRUE(essai::ReponseException(
            Appel((IServiceMEFGEP*)nullptr, u"ModifierEffectif", Octets({Nombre(MEF + 1000), Nombre(31)}))));
      }
    }
    ASSERT_EQ(::kill(Service, SIGTERM), 0);
    EXPECT_EQ(Attendre(Service), 0);
  }
}

// A homework template and a progression of a teacher, created over the network by their services
// (the teacher, level and subject first), on the base that the program serves: kept at the stop,
// there after a restart (the same template refused, the progression's title changed; no other
// progression of that number).
TEST_F(Programme, ModeleEtProgressionCreesParLeReseauGardesApresRedemarrage) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  const auto Octets = Concatenes;
  const auto Texte = [](const char* A) { return essai::ChaineFormatter(A); };
  const auto Ident = [](Cardinal A) { return essai::Idents({A}); };
  Cardinal Professeur = 0, Progression = 0;
  for (int Demarrage = 1; Demarrage <= 2; ++Demarrage) {
    SCOPED_TRACE(Demarrage);
    const pid_t Service = Lancer({"-svc"}, "service.txt");
    ASSERT_GT(Service, 0);
    ASSERT_TRUE(AttendreDemarrages(Demarrage)) << Lire(Racine() / "service.txt");
    InitialiserCore();
    {
      essai::TClientEssaiServeur A;
      A.Connecter(Tcp);
      LoguerSuperviseur(A, "motdepas");
      const TGUID Liste = ListePubliee(A);
      EXPECT_FALSE(essai::ReponseException(A.Requete(
          u"TOrdreInvocationService", essai::TEnvironnementServeurEssai::RequeteProxies(Liste, 2), CGenreInterlocuteurProgrammes)));
      const auto Appel = [&]<class I>(I*, const char16_t* AOperation, const TBytes& AEntree) {
        return AppelOperation<I>(A, Liste, AOperation, AEntree);
      };
      const auto Cree = NumeroCree;
      if (Demarrage == 1) {
        Professeur = Cree(Appel((IServiceProfesseur*)nullptr, u"Creer", Octets({Texte("Curie"), Texte("Marie")})));
        const Cardinal Niveau = Cree(Appel((IServiceNiveau*)nullptr, u"Creer", Texte("Sixième")));
        const Cardinal Matiere = Cree(Appel((IServiceMatiere*)nullptr, u"Creer",
                                            Octets({Texte("Histoire"), Texte("HG"), Ident(0), Ident(0), TBytes{0, 0}})));
        ASSERT_TRUE(Professeur && Niveau && Matiere);
        Cree(Appel((IServiceModeleTravailAFaire*)nullptr, u"Creer",
                   Octets({Ident(Professeur), Texte("Relire le cours"), TBytes{1}})));
        Progression = Cree(Appel((IServiceProgression*)nullptr, u"CreerDeProfesseur",
                                 Octets({Ident(Professeur), Texte("Histoire 6e"), Ident(Niveau), Ident(Matiere),
                                         Texte(""), TBytes{0}})));
        ASSERT_NE(Progression, 0u);
      } else {
        EXPECT_TRUE(essai::ReponseException(Appel((IServiceModeleTravailAFaire*)nullptr, u"Creer",
                                                   Octets({Ident(Professeur), Texte("Relire le cours"), TBytes{1}}))));
        EXPECT_FALSE(essai::ReponseException(Appel((IServiceProgression*)nullptr, u"ModifierTitre",
                                                    Octets({Ident(Progression), Texte("Histoire sixième")}))));
        EXPECT_TRUE(essai::ReponseException(Appel((IServiceProgression*)nullptr, u"ModifierTitre",
                                                   Octets({Ident(Progression + 1000), Texte("Autre")}))));
      }
    }
    ASSERT_EQ(::kill(Service, SIGTERM), 0);
    EXPECT_EQ(Attendre(Service), 0);
  }
}

// A base made by the administration command, given a class of a level with its constraints, a
// student with an address and a title, and his guardian with address, logins, profession and
// kinship, the student's places, regime, status, leaving reason, class, subjects, family and
// DozeZod account while the server is stopped (through the served base's services where they
// exist), holds them all once the program has served it, been stopped, started and stopped again
// (each stop saving it).
TEST_F(Programme, ClasseEtEleveDUneBaseCreeeParLaCommandeGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt());
    test::AjouterResponsableDEleve(AServie);
    test::AjouterLieuxEtLiensDEleve(AServie);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  test::VerifierClasseEtEleve(*Servie->GetBaseXiVlt());
  test::VerifierResponsableDEleve(*Servie->GetBaseXiVlt());
  test::VerifierLieuxEtLiensDEleve(*Servie->GetBaseXiVlt());
  Servie->Decharger();
}

// A base made by the administration command, given a weighting, a contract given to a group, an
// establishment's first language, an option, an alternation and a national one, a pole with its
// teacher and that teacher's nature of post, an exam and a mark-sheet template given to a class, a
// mention, an absence sequence, a course on the new weighting and alternation, and a student's
// missed meal, exemption and national-format absence line while the server is stopped, holds them
// all, with its built-in articles once each, after the program has served it twice; every table
// of theirs is bound to its stored layout.
TEST_F(Programme, ListesEnseignementDUneBaseCreeeParLaCommandeGardeesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt());
    test::AjouterListesEnseignement(AServie);
    test::AjouterEvaluationsEtAbsences(AServie);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  test::VerifierListesEnseignement(*Servie->GetBaseXiVlt());
  test::VerifierEvaluationsEtAbsences(*Servie->GetBaseXiVlt());
  test::VerifierTablesStockees<TXiBulletin, TXiMaquetteReleve, TXiExamenScolaire, TXiMention, TXiPonderation, TXiContrat,
                               TXiAlternance, TXiAlternanceGEP, TXiNatureSupport, TXiPoleDisciplinaire,
                               TXiRelationProfPoleDisciplinaire, TXiLV1, TXiOption, TXiRelationEtablissementLV1,
                               TXiAbsenceRepas, TXiAbsenceFormatGEP, TXiDispense, TXiSequenceAbsence>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command receives the eighteen built-in absence reasons; a
// student's absence with one of them, and a reason of the school's own, made through the tables'
// checked creations (the absences have no service yet), are there once the program has served
// the base twice, the reasons still once each; both tables are bound to their stored layouts.
TEST_F(Programme, AbsenceDEleveEtMotifsGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    test::AjouterClasseEtEleve(X);
    auto& Motifs = *X.Table<TXiMotifAbsenceEleve>();
    ASSERT_EQ(Motifs.NombreArticles(), 18u);
    TypeMotifAbsenceEleve M;
    Motifs.InitialiserContenu(M);
    M.Libelle = u"Pèlerinage";
    M.Code = u"PE";
    ASSERT_NE(Motifs.Creer(M), 0u);
    TypeAbsenceEleve A;
    X.Table<TXiAbsenceEleve>()->InitialiserContenu(A);
    A.NumeroEleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    A.NumeroMotif = Motifs.NumeroDeLibelle(u"MALADIE AVEC CERTIFICAT");
    A.PlaceDebut = 10;
    A.PlaceFin = TXiAbsenceEleve::cPlaceFinOuverte;
    A.DemiJourneesBulletin = 200;
    A.CauseSante = true;
    ASSERT_NE(A.NumeroMotif, 0u);
    ASSERT_NE(X.Table<TXiAbsenceEleve>()->Creer(A), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  auto& Motifs = *X.Table<TXiMotifAbsenceEleve>();
  EXPECT_EQ(Motifs.NombreArticles(), 19u);
  EXPECT_EQ(Motifs.Lire(Motifs.NumeroDeLibelle(u"Pèlerinage")).OrigineCreation, OCMAE_Utilisateur);
  auto& Absences = *X.Table<TXiAbsenceEleve>();
  const TCardinalDynArray DeLEleve = Absences.GetListeAbsencesDEleve(test::TableEleves(X)->ListeNumerosParIdent().front());
  ASSERT_EQ(DeLEleve.size(), 1u);
  const TypeAbsenceEleve A = Absences.Lire(DeLEleve[0]);
  EXPECT_EQ(Motifs.Lire(A.NumeroMotif).OrigineCreation, OCMAE_Expl_MaladieAvecCertificat);
  EXPECT_TRUE(Absences.EstAbsenceOuverte(DeLEleve[0]));
  EXPECT_EQ(A.PlaceDebut, 10u);
  // An open absence's report-card count is brought up to date at every load.
  EXPECT_EQ(A.DemiJourneesBulletin, X.Requetes<TRequetesAbsenceEleve>()->GetDureeAbsenceSurAnnee(DeLEleve[0]));
  EXPECT_TRUE(A.CauseSante && A.HorsEtablissement);
  test::VerifierTablesStockees<TXiAbsenceEleve, TXiMotifAbsenceEleve>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command receives the thirteen built-in lateness motifs; a
// student's lateness with one of them and its follow-up, a follow-up of his absence, his boarding
// absence and a motif of the school's own, made through the tables' checked creations (no service
// creates them yet), are there once the program has served the base twice, the built-in motifs
// still once each; the four tables are bound to their stored layouts.
TEST_F(Programme, RetardsEtSuivisGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    test::AjouterClasseEtEleve(X);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    auto& Motifs = *X.Table<TXiMotifRetard>();
    ASSERT_EQ(Motifs.NombreArticles(), 13u);
    TypeMotifRetard M;
    Motifs.InitialiserContenu(M);
    M.Libelle = u"Panne de bus";
    M.Code = u"PB";
    ASSERT_NE(Motifs.Creer(M), 0u);
    TypeRetard R;
    X.Table<TXiRetard>()->InitialiserContenu(R);
    R.NumeroEleve = Eleve;
    R.NumeroMotif = Motifs.NumeroDeLibelle(u"RDV COP");
    R.Place = 30;
    R.Duree = 10;
    ASSERT_NE(R.NumeroMotif, 0u);
    const Cardinal Retard = X.Table<TXiRetard>()->Creer(R);
    TypeAbsenceEleve A;
    X.Table<TXiAbsenceEleve>()->InitialiserContenu(A);
    A.NumeroEleve = Eleve;
    A.PlaceDebut = 10;
    A.PlaceFin = 12;
    const Cardinal Absence = X.Table<TXiAbsenceEleve>()->Creer(A);
    TypeAbsenceInternat I;
    X.Table<TXiAbsenceInternat>()->InitialiserContenu(I);
    I.NumeroEleve = Eleve;
    I.DateDebut = 46010.5;
    I.DateFin = 46011.5;
    ASSERT_NE(X.Table<TXiAbsenceInternat>()->Creer(I), 0u);
    auto& Suivis = *X.Table<TXiSuiviAbsenceRetard>();
    for (const auto& [Genre, Element, Commentaire] :
         {std::tuple{GAR_Retard, Retard, u"Appel pour le retard"}, std::tuple{GAR_Absence, Absence, u"Courrier"}}) {
      TypeSuiviAbsenceRetard S;
      Suivis.InitialiserContenu(S);
      S.GenreAbsenceRetard = Genre;
      S.NumeroElement = Element;
      S.Commentaire = Commentaire;
      S.Envoi.Interlocuteur = u"Mère";
      ASSERT_NE(Suivis.Creer(S), 0u);
    }
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
  auto& Motifs = *X.Table<TXiMotifRetard>();
  EXPECT_EQ(Motifs.NombreArticles(), 14u);
  std::set<Integer> Origines;
  for (const Cardinal N : Motifs.ListeNumerosParIdent()) Origines.insert(Motifs.Lire(N).OrigineCreation);
  EXPECT_EQ(Origines.size(), 14u);  // each built-in origin once, and the school's motif
  EXPECT_EQ(Motifs.Lire(Motifs.NumeroDeLibelle(u"Panne de bus")).OrigineCreation, OCMR_UtilisateurRetard);
  const TCardinalDynArray Retards = X.Table<TXiRetard>()->GetListeRetardsDEleve(Eleve);
  ASSERT_EQ(Retards.size(), 1u);
  const TypeRetard R = X.Table<TXiRetard>()->Lire(Retards[0]);
  EXPECT_EQ(Motifs.Lire(R.NumeroMotif).OrigineCreation, OCMR_Expl_RDVCOP);
  EXPECT_EQ(R.Place, 30u);
  EXPECT_EQ(R.Duree, 10u);
  const TCardinalDynArray Internat = X.Table<TXiAbsenceInternat>()->GetListeAbsencesInternatDEleve(Eleve);
  ASSERT_EQ(Internat.size(), 1u);
  EXPECT_EQ(X.Table<TXiAbsenceInternat>()->Lire(Internat[0]).DateFin, 46011.5);
  auto& Suivis = *X.Table<TXiSuiviAbsenceRetard>();
  const TCardinalDynArray DuRetard = Suivis.GetListeSuivisDElement(Retards[0], GAR_Retard);
  ASSERT_EQ(DuRetard.size(), 1u);
  EXPECT_EQ(Suivis.Lire(DuRetard[0]).Commentaire, u"Appel pour le retard");
  const TCardinalDynArray Absences = X.Table<TXiAbsenceEleve>()->GetListeAbsencesDEleve(Eleve);
  ASSERT_EQ(Absences.size(), 1u);
  const TCardinalDynArray DeLAbsence = Suivis.GetListeSuivisDElement(Absences[0], GAR_Absence);
  ASSERT_EQ(DeLAbsence.size(), 1u);
  EXPECT_EQ(Suivis.Lire(DeLAbsence[0]).Envoi.Interlocuteur, u"Mère");
  test::VerifierTablesStockees<TXiMotifRetard, TXiRetard, TXiAbsenceInternat, TXiSuiviAbsenceRetard>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command receives, through the tables' checked creations, a
// company with its address, domain, function, head office and two trades,
// and a tutor of it with his own address and three login records: all there once the program has
// served the base twice, each table bound to its stored layout.
TEST_F(Programme, EntrepriseEtMaitreDeStageGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    const auto Adresse = [&](const String& ALigne) {
      TypeCoordonnees C;
      X.Table<TXiCoordonnees>()->InitialiserContenu(C);
      C.Adresse1 = ALigne;
      return X.Table<TXiCoordonnees>()->Creer(C);
    };
    const auto Login = [&](TypeGenreAuthentifiant AGenre, const String& ALogin) {
      TypeAuthentifiant A;
      X.Table<TXiAuthentifiant>()->InitialiserAuthentifiant(AGenre, GConnex_MaitresStages, A);
      A.Login.SetValeur(ALogin);
      return X.Table<TXiAuthentifiant>()->Creer(A);
    };
    TypeSiegeSocial S{};
    S.Nom = u"Groupe Lenoir";
    TypeEntreprise E;
    X.Table<TXiEntreprise>()->InitialiserContenu(E);
    E.RaisonSociale = u"Lenoir SA";
    E.NumeroCoordonnees = Adresse(u"1 rue Haute");
    E.NumeroDomaineProfessionnel = X.Table<TXiDomaineProfessionnel>()->Creer({0, u"Commerce"});
    E.NumeroFonctionResponsable = X.Table<TXiFonctionEntreprise>()->Creer({0, u"Gérant"});
    E.NumeroSiegeSocial = X.Table<TXiSiegeSocial>()->Creer(S);
    E.TelephoneMobileResponsable = {u"+33", u"612345678"};
    const Cardinal NE = X.Table<TXiEntreprise>()->Creer(E);
    ASSERT_NE(NE, 0u);
    for (const char16_t* Libelle : {u"Boulanger", u"Pâtissier"})
      ASSERT_NE(X.Table<TXiRelationEntrepriseMetier>()->Creer({0, NE, X.Table<TXiMetier>()->Creer({0, Libelle})}), 0u);
    TypeMaitreDeStage M;
    X.Table<TXiMaitreDeStage>()->InitialiserContenu(M);
    M.Nom = u"Durand";
    M.Prenoms = u"Anne";
    M.NumeroEntreprise = NE;
    M.NumeroCoordonnees = Adresse(u"9 rue du Tuteur");
    M.NumeroAuthentifiant = Login(GAut_Dorvan, u"adurand");
    M.NumeroAuthentifiantENT = Login(GAut_ENT, u"ent.durand");
    M.NumeroAuthentifiantCAS = Login(GAut_CAS, u"cas.durand");
    ASSERT_NE(X.Table<TXiMaitreDeStage>()->Creer(M), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  auto& Entreprises = *X.Table<TXiEntreprise>();
  const Cardinal NE = Entreprises.GetNumeroParRaisonSociale(u"Lenoir SA", false);
  ASSERT_NE(NE, 0u);
  const TypeEntreprise E = Entreprises.Lire(NE);
  TypeCoordonnees C;
  Entreprises.GetCoordonnees(NE, C);
  EXPECT_EQ(C.Adresse1, u"1 rue Haute");
  EXPECT_EQ(X.Table<TXiDomaineProfessionnel>()->Lire(E.NumeroDomaineProfessionnel).Libelle, u"Commerce");
  EXPECT_EQ(X.Table<TXiFonctionEntreprise>()->GetNumeroParNom(u"Gérant"), E.NumeroFonctionResponsable);
  EXPECT_EQ(X.Table<TXiSiegeSocial>()->Lire(E.NumeroSiegeSocial).Nom, u"Groupe Lenoir");
  EXPECT_EQ(E.TelephoneMobileResponsable.Numero, u"612345678");
  EXPECT_EQ(X.Table<TXiRelationEntrepriseMetier>()->GetListeNumerosDEntreprise(NE).size(), 2u);
  const TCardinalDynArray Maitres = X.Table<TXiMaitreDeStage>()->GetListeNumerosParEntreprise(NE);
  ASSERT_EQ(Maitres.size(), 1u);
  const TypeMaitreDeStage M = X.Table<TXiMaitreDeStage>()->Lire(Maitres[0]);
  EXPECT_EQ(M.Nom, u"Durand");
  X.Table<TXiMaitreDeStage>()->GetCoordonnees(Maitres[0], C);
  EXPECT_EQ(C.Adresse1, u"9 rue du Tuteur");
  auto& Logins = *X.Table<TXiAuthentifiant>();
  EXPECT_EQ(Logins.Lire(M.NumeroAuthentifiant).Login.GetValeur(), u"ADURAND");
  EXPECT_EQ(Logins.Lire(M.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Logins.Lire(M.NumeroAuthentifiantCAS).Login.GetValeur(), u"CAS.DURAND");
  test::VerifierTablesStockees<TXiDomaineProfessionnel, TXiFonctionEntreprise, TXiMetier, TXiSiegeSocial, TXiEntreprise,
                               TXiRelationEntrepriseMetier, TXiMaitreDeStage>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command, served by the program: client A creates the class
// "5B" and a teaching service of class 6A through the published list's proxies by their wire
// indexes, the logged-in client B hears of each; the class gets a grading-period link for the
// whole year (0) and for each period, so does the service. Then, stopped, a test on that service
// with two marks and its link to two periods, a student's mention and bonus in a period, an exam
// mark, an evaluation and a past-year one go in through the tables' checked creations. All are
// there once the program has served the base twice more; every table of theirs is bound to its
// stored layout.
TEST_F(Programme, PeriodesDevoirsEtNotesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const TypeService S = ServiceDAnglaisEn6A(AServie);
    auto [Classe, EntreeClasse] =
        essai::EntreeOperation(*Liste, IServiceClasse::IID, "Creer", {essai::V("ANom", String(u"5B"))});
    Appels.push_back({IServiceClasse::IID, Classe, std::move(EntreeClasse)});
    auto [Service, EntreeService] = essai::EntreeOperation(*Liste, IServiceService::IID, "Creer", {essai::V("AService", S)});
    Appels.push_back({IServiceService::IID, Service, std::move(EntreeService)});
  });
  ASSERT_EQ(Appels.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  // The class's and the service's period links, one for the whole year first then one per period.
  const auto LiensDePeriodes = [](TBaseXiVlt& X, Cardinal AClasse, Cardinal AService) {
    TCardinalDynArray Periodes = X.Table<TXiPeriodeNotation>()->ListeNumeros();
    Periodes.insert(Periodes.begin(), 0);
    for (const Cardinal P : Periodes) {
      SCOPED_TRACE(P);
      EXPECT_NE(X.Table<TXiRelationPeriodeNotationClasse>()->GetNumeroRelation(AClasse, P), 0u);
      EXPECT_NE(X.Table<TXiRelationPeriodeNotationService>()->GetNumeroRelationDeService(P, AService), 0u);
    }
    EXPECT_EQ(X.Table<TXiRelationPeriodeNotationService>()->GetListePeriodesDeService(AService).size(), Periodes.size());
    return Periodes;
  };
  struct TNumeros {
    Cardinal Classe = 0, Service = 0, Prof = 0, Matiere = 0, Martin = 0, Petit = 0;
  };
  const auto Numeros = [](TBaseXiVlt& X) {
    TNumeros N;
    N.Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"5B");
    N.Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie");
    N.Matiere = X.Table<TXiMatiere>()->ChercherParLibelleCode(u"Anglais", u"ANG");
    N.Service = X.Table<TXiService>()->GetNumeroService(GS_Matiere, N.Matiere, X.Table<TXiClasse>()->ChercherParNomExact(u"6A"),
                                                        0, N.Prof);
    for (const Cardinal E : test::TableEleves(X)->ListeNumerosParIdent())
      (test::TableEleves(X)->Lire(E).Nom == u"Martin" ? N.Martin : N.Petit) = E;
    return N;
  };
  {
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(Base.string()), {GOF_LectureEcriture}, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(Erreur->GetMessage());
    TBaseXiVlt& X = *Servie->GetBaseXiVlt();
    test::CreerEleve(X, u"Petit", test::CreerAuthentifiant(X, u"PETIT", GAut_Dorvan, GConnex_Eleves));
    const TNumeros N = Numeros(X);
    ASSERT_TRUE(N.Classe && N.Service && N.Prof && N.Matiere && N.Martin && N.Petit);
    const TCardinalDynArray Periodes = LiensDePeriodes(X, N.Classe, N.Service);
    ASSERT_GE(Periodes.size(), 3u);
    TypeDevoir D;
    X.Table<TXiDevoir>()->InitialiserContenu(D);
    D.NumeroService = N.Service;
    D.DateDevoir = 46000;
    D.Coefficient = 512;
    D.NatureDevoir = u"Contrôle";
    D.Bareme = 20;
    const Cardinal Devoir = X.Table<TXiDevoir>()->Creer(D);
    ASSERT_NE(Devoir, 0u);
    ASSERT_NE(X.Table<TXiNoteDEleve>()->Creer({0, 1500, N.Martin, Devoir}), 0u);
    ASSERT_NE(X.Table<TXiNoteDEleve>()->Creer({0, 900, N.Petit, Devoir}), 0u);
    ASSERT_NE(X.Table<TXiRelationDevoirService>()->Creer({0, Devoir, N.Service, Periodes[1], Periodes[2]}), 0u);
    const Cardinal Mention = X.Table<TXiMention>()->ListeNumerosParIdent().front();
    ASSERT_NE(X.Table<TXiRelationPeriodeNotationEleve>()->Creer({0, Periodes[1], N.Martin, Mention, u"Sérieux"}), 0u);
    const Cardinal LienService = X.Table<TXiRelationPeriodeNotationService>()->GetNumeroRelationDeService(Periodes[1], N.Service);
    ASSERT_NE(X.Table<TXiRelationEleveService>()->Creer({0, N.Martin, LienService, 3}), 0u);
    const Cardinal LV1 = X.Table<TXiMetaMatiere>()->ChercherParOrigineCreation(OCMM_Pre_LV1);
    ASSERT_NE(X.Table<TXiNoteExamen>()->Creer({0, N.Martin, LV1, Periodes[1], 1400}), 0u);
    TypeEvaluation E;
    X.Table<TXiEvaluation>()->InitialiserContenu(E);
    E.GenreIndividu = tGI_Professeur;
    E.NumeroIndividu = N.Prof;
    E.NumeroService = N.Service;
    E.Libelle = u"Oral";
    E.GenreRessource = TypeGenreRessource::Classe;
    E.NumeroRessource = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    E.NumeroMatiere = N.Matiere;
    ASSERT_NE(X.Table<TXiEvaluation>()->Creer(E), 0u);
    TypeEvaluationHistorique H;
    X.Table<TXiEvaluationHistorique>()->InitialiserContenu(H);
    H.GenreIndividu = tGI_Professeur;
    H.NumeroIndividu = N.Prof;
    H.Libelle = u"Écrit de l'an passé";
    H.NumeroMatiere = N.Matiere;
    H.NumeroNiveau = X.Table<TXiClasse>()->Lire(E.NumeroRessource).NumeroNiveau;
    ASSERT_NE(X.Table<TXiEvaluationHistorique>()->Creer(H), 0u);
    Environnement.EcrireEtDecharger(Servie);
  }

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TNumeros N = Numeros(X);
  ASSERT_TRUE(N.Classe && N.Service && N.Martin && N.Petit);
  const TCardinalDynArray Periodes = LiensDePeriodes(X, N.Classe, N.Service);
  ASSERT_GE(Periodes.size(), 3u);
  const TCardinalDynArray Devoirs = X.Table<TXiDevoir>()->GetListeDevoirsDeService(N.Service);
  ASSERT_EQ(Devoirs.size(), 1u);
  const TypeDevoir D = X.Table<TXiDevoir>()->Lire(Devoirs[0]);
  EXPECT_EQ(D.NatureDevoir, u"Contrôle");
  EXPECT_EQ(D.Coefficient, 512);
  EXPECT_EQ(D.DateDevoir, 46000);
  auto& Notes = *X.Table<TXiNoteDEleve>();
  ASSERT_EQ(Notes.NombreArticles(), 2u);
  for (const Cardinal Note : Notes.ListeNumeros()) {
    const TypeNoteDEleve Lue = Notes.Lire(Note);
    EXPECT_EQ(Lue.NumeroDevoir, Devoirs[0]);
    EXPECT_EQ(Lue.Note, Lue.NumeroEleve == N.Martin ? 1500 : 900);
  }
  const Cardinal Lien = X.Table<TXiRelationDevoirService>()->GetNumeroRelation(Devoirs[0], N.Service);
  ASSERT_NE(Lien, 0u);
  const TypeRelationDevoirService L = X.Table<TXiRelationDevoirService>()->Lire(Lien);
  EXPECT_EQ(L.NumeroDevoir, Devoirs[0]);
  EXPECT_EQ(L.NumeroPeriodeNotationPrincipale, Periodes[1]);
  EXPECT_EQ(L.NumeroPeriodeNotationSecondaire, Periodes[2]);
  auto& Mentions = *X.Table<TXiRelationPeriodeNotationEleve>();
  ASSERT_EQ(Mentions.NombreArticles(), 1u);
  const TypeRelationPeriodeNotationEleve Me = Mentions.Lire(Mentions.ListeNumeros()[0]);
  EXPECT_EQ(Me.NumeroEleve, N.Martin);
  EXPECT_EQ(Me.NumeroPeriodeNotation, Periodes[1]);
  EXPECT_EQ(Me.NumeroMention, X.Table<TXiMention>()->ListeNumerosParIdent().front());
  EXPECT_EQ(Me.Commentaire, u"Sérieux");
  auto& Bonus = *X.Table<TXiRelationEleveService>();
  ASSERT_EQ(Bonus.NombreArticles(), 1u);
  const TypeRelationEleveService B = Bonus.Lire(Bonus.ListeNumeros()[0]);
  EXPECT_EQ(B.NumeroEleve, N.Martin);
  EXPECT_EQ(B.NumeroRelationPeriodeNotationService,
            X.Table<TXiRelationPeriodeNotationService>()->GetNumeroRelationDeService(Periodes[1], N.Service));
  EXPECT_EQ(B.Bonus, 3);
  auto& Examens = *X.Table<TXiNoteExamen>();
  ASSERT_EQ(Examens.NombreArticles(), 1u);
  const TypeNoteExamen Ex = Examens.Lire(Examens.ListeNumeros()[0]);
  EXPECT_EQ(Ex.NumeroEleve, N.Martin);
  EXPECT_EQ(Ex.NumeroMetaMatiere, X.Table<TXiMetaMatiere>()->ChercherParOrigineCreation(OCMM_Pre_LV1));
  EXPECT_EQ(Ex.NumeroPeriodeNotation, Periodes[1]);
  EXPECT_EQ(Ex.Note, 1400);
  auto& Evaluations = *X.Table<TXiEvaluation>();
  ASSERT_EQ(Evaluations.NombreArticles(), 1u);
  const TypeEvaluation E = Evaluations.Lire(Evaluations.ListeNumeros()[0]);
  EXPECT_EQ(E.Libelle, u"Oral");
  EXPECT_EQ(E.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(E.NumeroIndividu, N.Prof);
  EXPECT_EQ(E.NumeroService, N.Service);
  EXPECT_EQ(E.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(E.NumeroRessource, X.Table<TXiClasse>()->ChercherParNomExact(u"6A"));
  auto& Historiques = *X.Table<TXiEvaluationHistorique>();
  ASSERT_EQ(Historiques.NombreArticles(), 1u);
  const TypeEvaluationHistorique H = Historiques.Lire(Historiques.ListeNumeros()[0]);
  EXPECT_EQ(H.Libelle, u"Écrit de l'an passé");
  EXPECT_EQ(H.NumeroIndividu, N.Prof);
  EXPECT_EQ(H.NumeroNiveau, X.Table<TXiClasse>()->Lire(E.NumeroRessource).NumeroNiveau);
  test::VerifierTablesStockees<TXiDevoir, TXiNoteDEleve, TXiNoteExamen, TXiEvaluation, TXiEvaluationHistorique,
                               TXiPeriodeNotation, TXiRelationNiveauPeriodeNotation, TXiRelationPeriodeNotationClasse,
                               TXiRelationPeriodeNotationEleve, TXiRelationPeriodeNotationService,
                               TXiRelationEleveService, TXiRelationDevoirService>(*Servie);
  Servie->Decharger();
}

// A class service's general coefficient set over the network makes the coefficient's row and the
// coefficient 1 deletes it, each change on disk at the answer and told to the other client; the
// appraisals, a year and a generic appraisal, a coefficient set and a student's attachment to it
// written through the tables while the program is stopped: all there after a restart.
TEST_F(Programme, AppreciationsEtCoefficientsGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const TypeService S = ServiceDAnglaisEn6A(AServie);
    const Cardinal Service = X.Table<TXiService>()->Creer(S);
    Cardinal Periode = 0;
    for (const Cardinal P : X.Table<TXiPeriodeNotation>()->ListeNumeros())
      if (!Periode && X.Table<TXiPeriodeNotation>()->EstModifiable(P)) Periode = P;
    ASSERT_NE(Periode, 0u);
    for (const Word C : {Word(512), Word(256)}) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, IServiceService::IID, "ModifierCoefficientGeneral",
                                                     {essai::V("ANumeroService", Service), essai::V("ACoefficient", C),
                                                      essai::V("ANumeroPeriodeNotation", Periode)});
      Appels.push_back({IServiceService::IID, Indice, std::move(Entree)});
    }
  });
  ASSERT_EQ(Appels.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    // On disk at the answer: the coefficient's creation, then its deletion.
    EXPECT_TRUE(ContientTable(essai::TablesAjoutees(AAvant, AApres), "COEFFICIENTGENERAL"));
  }));

  struct TNumeros {
    Cardinal Classe = 0, Service = 0, Prof = 0, Martin = 0, Periode = 0;
  };
  const auto Numeros = [](TBaseXiVlt& X) {
    TNumeros N;
    N.Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    N.Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie");
    const Cardinal Matiere = X.Table<TXiMatiere>()->ChercherParLibelleCode(u"Anglais", u"ANG");
    N.Service = X.Table<TXiService>()->GetNumeroService(GS_Matiere, Matiere, N.Classe, 0, N.Prof);
    N.Martin = test::TableEleves(X)->ListeNumerosParIdent().front();
    N.Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
    return N;
  };
  {
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(Base.string()), {GOF_LectureEcriture}, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(Erreur->GetMessage());
    TBaseXiVlt& X = *Servie->GetBaseXiVlt();
    EXPECT_EQ(X.Table<TXiCoefficientGeneral>()->NombreArticles(), 0u);
    const TNumeros N = Numeros(X);
    ASSERT_TRUE(N.Classe && N.Service && N.Prof && N.Martin && N.Periode);
    ASSERT_NE(X.Table<TXiAppreciation>()->Creer({0, N.Martin, N.Classe, N.Service, N.Periode, 2, u"Très bien", TypeEvolution(1)}), 0u);
    TypeAppreciationAnnuelle AA;
    X.Table<TXiAppreciationAnnuelle>()->InitialiserContenu(AA);
    AA.NumeroEleve = N.Martin;
    AA.NumeroNiveau = X.Table<TXiClasse>()->Lire(N.Classe).NumeroNiveau;
    AA.NumeroService = N.Service;
    AA.Prioritaire = true;
    AA.Libelle = u"Une belle année";
    ASSERT_NE(X.Table<TXiAppreciationAnnuelle>()->Creer(AA), 0u);
    TypeFamilleGenerique F;
    X.Table<TXiFamilleGenerique>()->InitialiserContenu(F);
    F.NumeroProfesseur = N.Prof;
    F.Libelle = u"Travail";
    const Cardinal Famille = X.Table<TXiFamilleGenerique>()->Creer(F);
    ASSERT_NE(X.Table<TXiAppreciationGenerique>()->Creer({0, Famille, u"Peut mieux faire", N.Prof}), 0u);
    const Cardinal Jeu = X.Table<TXiJeuCoefficient>()->Creer({0, N.Classe, N.Periode, u"Jeu A"});
    ASSERT_NE(Jeu, 0u);
    ASSERT_NE(X.Table<TXiRelationEleveJeuCoefficient>()->Creer({0, N.Martin, Jeu, N.Periode}), 0u);
    Environnement.EcrireEtDecharger(Servie);
  }

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TNumeros N = Numeros(X);
  ASSERT_TRUE(N.Classe && N.Service && N.Prof && N.Martin);
  EXPECT_EQ(X.Table<TXiCoefficientGeneral>()->NombreArticles(), 0u);
  auto& Appreciations = *X.Table<TXiAppreciation>();
  ASSERT_EQ(Appreciations.NombreArticles(), 1u);
  const TypeAppreciation A = Appreciations.Lire(Appreciations.ListeNumeros()[0]);
  EXPECT_EQ(A.NumeroEleve, N.Martin);
  EXPECT_EQ(A.NumeroClasse, N.Classe);
  EXPECT_EQ(A.NumeroService, N.Service);
  EXPECT_EQ(A.NumeroPeriodeNotation, N.Periode);
  EXPECT_EQ(A.Rang, 2u);
  EXPECT_EQ(A.Intitule, u"Très bien");
  EXPECT_EQ(A.Evolution, TypeEvolution(1));
  auto& Annuelles = *X.Table<TXiAppreciationAnnuelle>();
  ASSERT_EQ(Annuelles.NombreArticles(), 1u);
  const TypeAppreciationAnnuelle AA = Annuelles.Lire(Annuelles.ListeNumeros()[0]);
  EXPECT_EQ(AA.NumeroEleve, N.Martin);
  EXPECT_EQ(AA.NumeroService, N.Service);
  EXPECT_TRUE(AA.Prioritaire);
  EXPECT_EQ(AA.Libelle, u"Une belle année");
  auto& Generiques = *X.Table<TXiAppreciationGenerique>();
  ASSERT_EQ(Generiques.NombreArticles(), 1u);
  const TypeAppreciationGenerique G = Generiques.Lire(Generiques.ListeNumeros()[0]);
  EXPECT_EQ(G.Libelle, u"Peut mieux faire");
  EXPECT_EQ(G.NumeroProfesseur, N.Prof);
  EXPECT_EQ(X.Table<TXiFamilleGenerique>()->Lire(G.NumeroFamilleGenerique).Libelle, u"Travail");
  auto& Jeux = *X.Table<TXiJeuCoefficient>();
  ASSERT_EQ(Jeux.NombreArticles(), 1u);
  const Cardinal Jeu = Jeux.ListeNumeros()[0];
  EXPECT_EQ(Jeux.Lire(Jeu).Libelle, u"Jeu A");
  EXPECT_EQ(Jeux.Lire(Jeu).NumeroClasse, N.Classe);
  auto& Rattachements = *X.Table<TXiRelationEleveJeuCoefficient>();
  ASSERT_EQ(Rattachements.NombreArticles(), 1u);
  const TypeRelationEleveJeuCoefficient R = Rattachements.Lire(Rattachements.ListeNumeros()[0]);
  EXPECT_EQ(R.NumeroEleve, N.Martin);
  EXPECT_EQ(R.NumeroJeuCoefficient, Jeu);
  EXPECT_EQ(R.NumeroPeriodeNotation, N.Periode);
  test::VerifierTablesStockees<TXiAppreciation, TXiAppreciationAnnuelle, TXiAppreciationGenerique, TXiFamilleGenerique,
                               TXiCoefficientGeneral, TXiJeuCoefficient, TXiRelationEleveJeuCoefficient>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command holds a test of the English service in 6A; through
// the published list's proxies by their wire indexes client A links it to a period, gives it two
// marks (its average refreshed), makes a second test with its link in one call and an appraisal,
// client B hearing of each: all there, the average included, once the program has served the base
// twice more, every table of theirs bound to its stored layout; likewise a user grading period
// made the same way, with the class link it gave 6A.
TEST_F(Programme, DevoirsNotesEtAppreciationParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const Cardinal Service = X.Table<TXiService>()->Creer(ServiceDAnglaisEn6A(AServie));
    const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    Cardinal Petit = 0, Devoir = 0;
    GetServiceEleve(Liste)->Creer(u"Petit", u"Paul", EncodeDate(2013, 5, 2), Petit);
    GetServiceDevoir(Liste)->CreerSimple(Service, 46000, 512, false, false, false, u"Dictée", 5120, false, 46000, Devoir);
    const Cardinal Martin = test::TableEleves(X)->ListeNumerosParIdent().front();
    const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceRelationDevoirService::IID, "AffecterDevoirAuService",
          {essai::V("ANumeroDevoir", Devoir), essai::V("ANumeroService", Service),
           essai::V("ANumeroPeriodeNotationPrincipale", Periode)});
    for (const auto& [Eleve, Note] : {std::pair{Martin, Word(0x0E00)}, std::pair{Petit, Word(0x0A00)}})
      Appel(IServiceNoteDEleve::IID, "Creer",
            {essai::V("ANote", Note), essai::V("ANumeroEleve", Eleve), essai::V("ANumeroDevoir", Devoir),
             essai::V("AMAJDevoir", Boolean(true))});
    Appel(IServiceDevoir::IID, "Creer",
          {essai::V("ANumeroService", Service), essai::V("ADateDevoir", TDateTime(46020)), essai::V("ACoefficient", Word(256)),
           essai::V("ACommentaire", String(u"Oral")), essai::V("ABareme", Word(5120)), essai::V("ANombreServices", Integer(1)),
           essai::V("ATableauServices", TCardinalDynArray{Service}), essai::V("ATableauPeriodesNotation1", TCardinalDynArray{Periode}),
           essai::V("ATableauPeriodesNotation2", TCardinalDynArray{0})});
    Appel(IServiceAppreciation::IID, "Creer",
          {essai::V("ANumeroEleve", Martin), essai::V("ANumeroClasse", Classe), essai::V("ANumeroService", Service),
           essai::V("ARangAppreciation", Cardinal(8)), essai::V("ANumeroPeriodeNotation", Periode),
           essai::V("AIntitule", String(u"+"))});
    Appel(IServicePeriodeNotation::IID, "Creer",
          {essai::V("ALibelle", String(u"Examen blanc")), essai::V("AAbreviation", String(u"BB")),
           essai::V("AGenreNotation", TypeGenreNotation(Annuelle)), essai::V("AModifiable", Boolean(true))});
  });
  ASSERT_EQ(Appels.size(), 6u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  const Cardinal Service = X.Table<TXiService>()->GetNumeroService(
      GS_Matiere, X.Table<TXiMatiere>()->ChercherParLibelleCode(u"Anglais", u"ANG"), Classe, 0,
      X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie"));
  const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
  const TCardinalDynArray Devoirs = X.Table<TXiDevoir>()->GetListeDevoirsDeService(Service);
  ASSERT_EQ(Devoirs.size(), 2u);
  const TypeDevoir Dictee = X.Table<TXiDevoir>()->Lire(Devoirs[0]), Oral = X.Table<TXiDevoir>()->Lire(Devoirs[1]);
  EXPECT_EQ(Dictee.Commentaire, u"Dictée");
  EXPECT_EQ(Dictee.Moyenne, 0x0C00);  // 14 and 10
  EXPECT_EQ(Dictee.EcartSup, 0x0200);
  EXPECT_EQ(X.Table<TXiNoteDEleve>()->GetListeNotesDeDevoir(Devoirs[0]).size(), 2u);
  EXPECT_EQ(Oral.Commentaire, u"Oral");
  for (const Cardinal D : Devoirs) {
    const Cardinal Lien = X.Table<TXiRelationDevoirService>()->GetNumeroRelation(D, Service);
    ASSERT_NE(Lien, 0u);
    EXPECT_EQ(X.Table<TXiRelationDevoirService>()->Lire(Lien).NumeroPeriodeNotationPrincipale, Periode);
  }
  auto& Appreciations = *X.Table<TXiAppreciation>();
  ASSERT_EQ(Appreciations.NombreArticles(), 1u);
  const TypeAppreciation A = Appreciations.Lire(Appreciations.ListeNumeros()[0]);
  EXPECT_EQ(A.Rang, 8u);
  EXPECT_EQ(A.Intitule, u"");
  EXPECT_EQ(A.Evolution, Hausse);
  EXPECT_EQ(A.NumeroClasse, Classe);
  // The user period, with the class's link it gave 6A.
  const Cardinal Examen = X.Table<TXiPeriodeNotation>()->GetNumeroDeLibelle(u"Examen blanc");
  ASSERT_NE(Examen, 0u);
  EXPECT_EQ(X.Table<TXiPeriodeNotation>()->Lire(Examen).InfosPeriodeNotation.GenreNotation, Annuelle);
  EXPECT_NE(X.Table<TXiRelationPeriodeNotationClasse>()->GetNumeroRelation(Classe, Examen), 0u);
  test::VerifierTablesStockees<TXiDevoir, TXiNoteDEleve, TXiRelationDevoirService, TXiAppreciation, TXiPeriodeNotation,
                               TXiRelationPeriodeNotationClasse>(*Servie);
  Servie->Decharger();
}

// Not put in service with a supervisor's password under 8 characters, without a start-up base,
// nor with a start-up file that is no base; SIGTERM still stops the program in order.
TEST_F(Programme, PasEnServiceSansMotDePasseSuffisantOuSansBase) {
  enum Cas { MotDePasseCourt, SansBase, FichierIllisible };
  for (const Cas C : {MotDePasseCourt, SansBase, FichierIllisible}) {
    SCOPED_TRACE(C);
    fs::remove_all(Racine() / "config");
    fs::remove_all(Racine() / "donnees");
    fs::remove(Racine() / "b.vlt");
    const std::string Base = (Racine() / "b.vlt").string();
    if (C != SansBase) {
      ASSERT_EQ(Administrer({"creer-base", Base, "-mdpentree"}, "creation.txt", C == MotDePasseCourt ? "motdepa\n" : "motdepas\n"), 0);
      EXPECT_EQ(Lire(Racine() / "creation.txt").find("moins de 8 caractères") != std::string::npos, C == MotDePasseCourt);
    }
    if (C == FichierIllisible) std::ofstream(Base, std::ios::trunc) << "pas une base";
    const Word Tcp = Installer();
    const pid_t Service = Lancer({"-svc"}, "service.txt");
    ASSERT_GT(Service, 0);
    ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
    // With the short password the base itself is loaded: only the password keeps the server
    // stopped. The file that is no base is not loaded, and said so.
    const std::string Journal = JournalEvenements();
    EXPECT_EQ(Journal.find("Base servie : " + Base) != std::string::npos, C == MotDePasseCourt);
    EXPECT_EQ(Journal.find("n\\'est pas chargée : " + Base) != std::string::npos, C == FichierIllisible) << Journal;
    EXPECT_FALSE(TcpAccepte(Tcp));
    EXPECT_EQ(Journal.find("; en service."), std::string::npos);
    ASSERT_EQ(::kill(Service, SIGTERM), 0);
    EXPECT_EQ(Attendre(Service), 0);
    if (C == FichierIllisible) {
      EXPECT_EQ(Lire(Base), "pas une base");
    }
  }
}

// The supervisor's password rule yields to the options debug and autoriser_mdpSPR_vide together,
// in a developer build only.
TEST_F(Programme, OptionsDeveloppeurEtMotDePasseCourt) {
  ASSERT_EQ(Administrer({"creer-base", (Racine() / "b.vlt").string(), "-mdpentree"}, "creation.txt", "motdepa\n"), 0);
  const Word Tcp = Installer();
  const fs::path Options = Racine() / "options";
  fs::create_directories(Options);
  size_t Demarrages = 0;
  for (const auto& [Debug, MdpVide] : {std::pair{true, true}, {true, false}, {false, true}}) {
    SCOPED_TRACE(std::to_string(Debug) + std::to_string(MdpVide));
    // The option files, written as the program's options are.
    ::setenv("QV_DOSSIER_OPTIONS", Options.c_str(), 1);
    OptionsApplicationCourantes.debug = Debug;
    OptionsCommunProduitsCourantes.autoriser_mdpSPR_vide = MdpVide;
    TOptionsWrapperVELTRAC Application;
    Application.Initialiser();
    Application.ToFile();
    TOptionsWrapperCommunProduits Commun;
    Commun.Initialiser();
    Commun.ToFile();
    OptionsApplicationCourantes = OptionsApplicationParDefaut;
    OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;
    ::unsetenv("QV_DOSSIER_OPTIONS");

    const pid_t P = Lancer({"-svc"}, "service.txt");
    ASSERT_GT(P, 0);
    ASSERT_TRUE(AttendreDemarrages(++Demarrages));
    EXPECT_EQ(TcpAccepte(Tcp), CConstructionDeveloppeur && Debug && MdpVide);
    ASSERT_EQ(::kill(P, SIGTERM), 0);
    EXPECT_EQ(Attendre(P), 0);
  }
}

// Outside service mode, a supervisor with a password is asked for it on the terminal: without
// one, "Pas de connexion" stops the start.
TEST_F(Programme, SuperviseurSansTerminalPasDeConnexion) {
  ASSERT_EQ(Administrer({"creer-base", (Racine() / "b.vlt").string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  EXPECT_EQ(Attendre(Lancer({}, "interactif.txt")), 1);
  EXPECT_NE(Lire(Racine() / "interactif.txt").find("Pas de connexion"), std::string::npos) << Lire(Racine() / "interactif.txt");
  // The message shown is journalled too.
  EXPECT_NE(JournalEvenements().find("\"Message\", \"Pas de connexion\""), std::string::npos) << JournalEvenements();
}

// Outside service mode the supervisor's password is typed on the terminal, without echo: the
// right one lets the server start and serve, a wrong one stops it with "Pas de connexion".
TEST_F(Programme, SuperviseurConnecteSurLeTerminal) {
  ASSERT_EQ(Administrer({"creer-base", (Racine() / "b.vlt").string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  for (const std::string MotDePasse : {"motdepas", "mauvais!"}) {
    SCOPED_TRACE(MotDePasse);
    const int Maitre = OuvrirTerminal();
    if (Maitre < 0) GTEST_SKIP() << "no pseudo-terminal on this machine (posix_openpt: " << std::strerror(errno) << ")";
    const pid_t P = Lancer({}, "terminal.txt");
    FTerminal.clear();
    ASSERT_GT(P, 0);
    EXPECT_NE(LireTerminal(Maitre, "Mot de passe de SPR : ").find("Connexion de l'administrateur - Mot de passe de SPR : "),
              std::string::npos);
    ASSERT_EQ(::write(Maitre, (MotDePasse + "\n").data(), MotDePasse.size() + 1), static_cast<ssize_t>(MotDePasse.size() + 1));
    EXPECT_EQ(LireTerminal(Maitre, "\n").find(MotDePasse), std::string::npos);  // no echo
    if (MotDePasse == "motdepas") {
      ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "terminal.txt");
      EXPECT_TRUE(TcpAccepte(Tcp));
      ASSERT_EQ(::kill(P, SIGINT), 0);
      EXPECT_EQ(Attendre(P), 0);
    } else {
      EXPECT_EQ(Attendre(P), 1);
      EXPECT_NE(Lire(Racine() / "terminal.txt").find("Pas de connexion"), std::string::npos);
    }
    ::close(Maitre);
  }
}

// The README's start step run on a terminal: the server's start lines on its standard error,
// the console's port among them, in service; SIGTERM, the stop line. The event journal has the same lines,
// one a line, in its text twin, after the new base's one line for the competence reference file
// that is not beside the program.
TEST_F(Programme, LancementSurUnTerminal) {
  const char* Script = std::getenv("QV_SCRIPT_LANCEMENT");
  ASSERT_TRUE(Script && *Script);
  const Word Console = PortLibre();
  const Word Tcp = Installer({"-portsoap", std::to_string(Console)});
  const int Maitre = OuvrirTerminal();
  if (Maitre < 0) GTEST_SKIP() << "no pseudo-terminal on this machine (posix_openpt: " << std::strerror(errno) << ")";
  FErreurSurTerminal = true;
  const pid_t P = LancerProgramme("/bin/bash", {Script}, "lancement.txt");
  FTerminal.clear();
  FErreurSurTerminal = false;
  ASSERT_GT(P, 0);
  const std::string Debut = LireTerminal(Maitre, "(syslog)");
  const std::string R = Racine().string();
  const std::string Donnees = R + "/donnees/Quorvale/";
  for (const std::string& Ligne :
       {"Réglages : " + R + "/config/quorvale-serveur.xcfg\r\n", "Dossier de données : " + Donnees + "\r\n",
        "Base servie : " + Donnees + "Base.vlt\r\n",
        "Ports : TCP " + std::to_string(Tcp) + ", UDP " + std::to_string(FPortUdp) +
            ", console d'administration " + std::to_string(Console) + " (en service) ; en service.\r\n",
        "Journal : " + Donnees + "JournalEvenements/Journal.txt (une ligne par évènement ; sa page HTML : " + Donnees +
            "JournalEvenements/Journal.log), et le journal du système (syslog)"})
    EXPECT_NE(Debut.find(Ligne), std::string::npos) << Ligne << "\n" << Debut;
  EXPECT_TRUE(TcpAccepte(Tcp));
  // The console's page, as the program composes it over its embedded web files.
  {
    TDeclarationFichiersHttp Declaration(u"AdministrationServeur\\Declaration\\main.xml", u"AdministrationServeur", {});
    auto Page = TQvServeurHttp::Creer<TAdministrationHttpVeltracServeur>(&Declaration, String());
    const std::string Reponse = GetHttp(Console, "/administration.serveur.html");
    EXPECT_EQ(Reponse.substr(0, Reponse.find("\r\n")), "HTTP/1.0 200 OK");
    EXPECT_EQ(Reponse.substr(Reponse.find("\r\n\r\n") + 4), StringVersUtf8(Page->ComposerPage(11)));
  }
  ASSERT_EQ(::kill(P, SIGTERM), 0);
  EXPECT_NE(LireTerminal(Maitre, "Serveur arrêté.").find("Serveur arrêté."), std::string::npos);
  EXPECT_FALSE(TcpAccepte(Console));
  EXPECT_EQ(Attendre(P), 0);
  ::close(Maitre);
  // The administration command's lines went to the standard output, the server's did not.
  const std::string Sortie = Lire(Racine() / "lancement.txt");
  EXPECT_NE(Sortie.find("Base créée : "), std::string::npos) << Sortie;
  EXPECT_EQ(Sortie.find("Réglages : "), std::string::npos) << Sortie;
  // Text journal: one event a line, the start lines then the stop line.
  std::ifstream Texte(Racine() / "donnees" / "Quorvale" / "JournalEvenements" / "Journal.txt");
  std::vector<std::string> Lignes;
  for (std::string L; std::getline(Texte, L);) Lignes.push_back(L);
  ASSERT_EQ(Lignes.size(), 9u);
  // The start-up base was opened through the base-file manager, which journals the opening.
  EXPECT_EQ(std::count_if(Lignes.begin(), Lignes.begin() + 6,
                          [](const std::string& L) { return L.find("Ouverture base") != std::string::npos; }),
            1);
  // The orientation catalogue beside the program is missing, as is the competence framework.
  EXPECT_NE(Lignes[0].find("Anomalie Catalogue des orientations inutilisable"), std::string::npos) << Lignes[0];
  EXPECT_NE(Lignes[0].find("Orientations.xml"), std::string::npos) << Lignes[0];
  EXPECT_NE(Lignes[1].find("Anomalie Référentiel de compétences inutilisable"), std::string::npos) << Lignes[1];
  EXPECT_NE(Lignes[1].find("competences.xml"), std::string::npos) << Lignes[1];
  EXPECT_NE(Lignes[6].find("] Base de données Informations Démarrage : Ports : TCP "), std::string::npos) << Lignes[6];
  EXPECT_NE(Lignes[8].find("Arrêt : Serveur arrêté"), std::string::npos) << Lignes[8];
}

// Outside the server, SPR's password is set by the administration command: refused empty, too
// long or while the server runs, the users base then unchanged; set, it logs in over the network.
TEST_F(Programme, MotDePasseSuperviseurChangeServeurArrete) {
  ASSERT_EQ(Administrer({"creer-base", (Racine() / "b.vlt").string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  const fs::path Profils = Racine() / "donnees" / "Quorvale" / "Vlt2011.profils";
  const std::string Avant = Lire(Profils);
  for (const char* Refuse : {"\n", "ABCDEFGHIJKLM\n", ""}) {
    SCOPED_TRACE(Refuse);
    EXPECT_EQ(Administrer({"mot-de-passe-spr"}, "refus.txt", Refuse), 1);
    EXPECT_NE(Lire(Racine() / "refus.txt").find("de 1 à 12 caractères"), std::string::npos) << Lire(Racine() / "refus.txt");
    EXPECT_EQ(Lire(Profils), Avant);
  }
  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
  EXPECT_EQ(Administrer({"mot-de-passe-spr"}, "en-service.txt", "NOUVEAU12\n"), 1);
  EXPECT_NE(Lire(Racine() / "en-service.txt").find("ne se change que serveur arrêté"), std::string::npos);
  EXPECT_TRUE(ConnexionSuperviseur(Tcp, "motdepas"));
  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  ASSERT_EQ(Attendre(Service), 0);
  const std::string Arrete = Lire(Profils);

  EXPECT_EQ(Administrer({"mot-de-passe-spr"}, "change.txt", "NOUVEAU12\n"), 0) << Lire(Racine() / "change.txt");
  EXPECT_EQ(Lire(Racine() / "change.txt"), "Mot de passe de SPR changé dans " + Profils.string() + "\n");
  EXPECT_NE(Lire(Profils), Arrete);
  EXPECT_FALSE(fs::exists(Profils.string() + ".nouveau"));
  struct stat Etat {};
  ASSERT_EQ(::stat(Profils.c_str(), &Etat), 0);
  EXPECT_EQ(Etat.st_mode & 0777, 0600u);
  const pid_t Relance = Lancer({"-svc"}, "relance.txt");
  ASSERT_GT(Relance, 0);
  ASSERT_TRUE(AttendreDemarrages(2));
  EXPECT_TRUE(ConnexionSuperviseur(Tcp, "NOUVEAU12"));
  EXPECT_FALSE(ConnexionSuperviseur(Tcp, "motdepas"));
  ASSERT_EQ(::kill(Relance, SIGTERM), 0);
  EXPECT_EQ(Attendre(Relance), 0);
}

// The README's start step: in an empty data folder it creates the default base and SPR's
// password file and serves the base (the presence answered on UDP, SPR logged in on TCP, stopped
// by SIGTERM with its stop line); run again, it keeps both.
TEST_F(Programme, LancementDuReadme) {
  const char* Script = std::getenv("QV_SCRIPT_LANCEMENT");
  ASSERT_TRUE(Script && *Script);
  const Word Tcp = Installer();
  const fs::path Donnees = Racine() / "donnees" / "Quorvale";
  ASSERT_FALSE(fs::exists(Donnees));
  std::string MotDePasse;
  for (int Tour = 1; Tour <= 2; ++Tour) {
    SCOPED_TRACE(Tour);
    const std::string Sortie = "lancement" + std::to_string(Tour) + ".txt";
    const pid_t P = LancerProgramme("/bin/bash", {Script}, Sortie);
    ASSERT_GT(P, 0);
    ASSERT_TRUE(AttendreDemarrages(static_cast<size_t>(Tour))) << Lire(Racine() / Sortie);
    struct stat Fichier {};
    ASSERT_EQ(::stat((Donnees / "MotDePasseSPR.txt").c_str(), &Fichier), 0);
    EXPECT_EQ(Fichier.st_mode & 0777, 0600u);
    const std::string Lu = Lire(Donnees / "MotDePasseSPR.txt");
    ASSERT_EQ(Lu.size(), 13u);
    EXPECT_EQ(Lu.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), 12u);
    if (Tour == 1) MotDePasse = Lu.substr(0, 12);
    EXPECT_EQ(Lu.substr(0, 12), MotDePasse);
    EXPECT_NE(Lire(Racine() / Sortie).find(Tour == 1 ? "Base créée : " : "Base existante conservée : "), std::string::npos)
        << Lire(Racine() / Sortie);
    EXPECT_TRUE(essai::DecouvrirServeurUdp(FPortUdp));
    EXPECT_TRUE(ConnexionSuperviseur(Tcp, MotDePasse));
    ASSERT_EQ(::kill(P, SIGTERM), 0);
    EXPECT_EQ(Attendre(P), 0);
    // Without a terminal the server says nothing; its journal has the start and stop lines.
    EXPECT_EQ(Lire(Racine() / Sortie).find("Réglages : "), std::string::npos) << Lire(Racine() / Sortie);
    EXPECT_EQ(Lire(Racine() / Sortie).find("Serveur arrêté"), std::string::npos);
    const std::string Texte = Lire(Donnees / "JournalEvenements" / "Journal.txt");
    EXPECT_NE(Texte.find("Démarrage : Réglages : "), std::string::npos) << Texte;
    EXPECT_NE(Texte.find("Arrêt : Serveur arrêté"), std::string::npos) << Texte;
  }
  EXPECT_TRUE(fs::exists(Donnees / "Base.vlt"));
  // A password given for the default base that exists is refused, not ignored.
  EXPECT_EQ(Administrer({"creer-base", "-mdpentree"}, "mdp.txt", "AUTRE123\n"), 1);
  EXPECT_NE(Lire(Racine() / "mdp.txt").find("quorvale-admin mot-de-passe-spr"), std::string::npos) << Lire(Racine() / "mdp.txt");
  // A generated password is written once: another base that would need one is refused.
  EXPECT_EQ(Administrer({"creer-base", (Racine() / "autre.vlt").string()}, "autre.txt"), 1);
  EXPECT_NE(Lire(Racine() / "autre.txt").find("MotDePasseSPR.txt existe déjà"), std::string::npos) << Lire(Racine() / "autre.txt");
  EXPECT_FALSE(fs::exists(Racine() / "autre.vlt"));
  EXPECT_EQ(Lire(Donnees / "MotDePasseSPR.txt"), MotDePasse + "\n");
}

// The messaging profiles through the program: the supervisor's connection of kind 8 adds one on
// the server's own list of that kind; it is in the settings after a restart, listed without its
// password.
TEST_F(Programme, ProfilMessagerieAjouteParLeReseauGardeApresRedemarrage) {
  ASSERT_EQ(Administrer({"creer-base", (Racine() / "ecole.vlt").string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  InitialiserCore();
  // The calls' bytes, from the service's own descriptions.
  TListeProxiesServicesInvocables Descriptions;
  Creer<TServiceProfilsMessagerie>(&Descriptions, TRef<IGestionProfilsMessagerie>());
  const auto Appel = [&](const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
    const auto [Indice, Entree] = essai::EntreeOperation(Descriptions, IServiceProfilsMessagerie::IID, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(TGUID{}, IServiceProfilsMessagerie::IID, Indice, Entree);
  };
  TypeProfilMessagerie Profil;
  Profil.Nom = u"Rectorat";
  Profil.Parametres.NomServeur = u"smtp.ac.fr";
  Profil.Parametres.MotDePasse = u"MotSecret9";
  const TBytes Ajout = Appel("AjouterProfil", {essai::V("AProfil", Profil)});
  const TBytes Liste = Appel("RecupererListe", {});
  for (int Demarrage = 1; Demarrage <= 2; ++Demarrage) {
    SCOPED_TRACE(Demarrage);
    const pid_t Service = Lancer({"-svc"}, "service.txt");
    ASSERT_GT(Service, 0);
    ASSERT_TRUE(AttendreDemarrages(Demarrage)) << Lire(Racine() / "service.txt");
    {
      essai::TClientEssaiServeur A;
      A.Connecter(Tcp);
      LoguerSuperviseur(A, "motdepas");
      EXPECT_FALSE(essai::ReponseException(A.Requete(
          u"TOrdreInvocationService", essai::TEnvironnementServeurEssai::RequeteProxies(TGUID{}, 8),
          CGenreInterlocuteurBaseUtilisateurs)));
      if (Demarrage == 1) {
        EXPECT_FALSE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Ajout, CGenreInterlocuteurBaseUtilisateurs)));
      }
      const TBytes Reponse = A.Requete(u"TOrdreInvocationService", Liste, CGenreInterlocuteurBaseUtilisateurs);
      EXPECT_FALSE(essai::ReponseException(Reponse));
      EXPECT_TRUE(essai::ReponseContient(Reponse, "Rectorat"));
      EXPECT_FALSE(essai::ReponseContient(Reponse, "MotSecret9"));
    }
    ASSERT_EQ(::kill(Service, SIGTERM), 0);
    EXPECT_EQ(Attendre(Service), 0);
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Every file of the folder but the hidden ones, with its bytes.
std::map<std::string, std::string> ContenuDossier(const fs::path& ADossier) {
  std::map<std::string, std::string> R;
  for (const auto& F : fs::recursive_directory_iterator(ADossier))
    if (F.is_regular_file() && fs::relative(F.path(), ADossier).string()[0] != '.')
      R[fs::relative(F.path(), ADossier).string()] = Lire(F.path());
  return R;
}

// Whether the file appears within two minutes (a command stopped at a point creates it there).
bool AttendreFichier(const fs::path& AFichier) {
  for (int I = 0; I < 6000 && !fs::exists(AFichier); ++I) ::usleep(20'000);
  return fs::exists(AFichier);
}

// The entries below the folder whose names start with APrefixe (the private folders of work of
// the zip writers and of the extractions).
std::vector<fs::path> DossiersTravail(const fs::path& ADossier, const std::string& APrefixe) {
  std::vector<fs::path> R;
  for (const auto& F : fs::recursive_directory_iterator(ADossier))
    if (F.path().filename().string().rfind(APrefixe, 0) == 0) R.push_back(F.path());
  return R;
}

// A base archived and restored under another name by the administration command, the server
// stopped; a restore killed once it staged every file leaves the base it would replace as it was,
// and its staging folder goes at the next restore, which keeps the files it replaces beside them,
// never over an earlier restore's ".bak".
TEST_F(Programme, ArchiveEtRestaurationDUneBaseParLaCommande) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
      << Lire(Racine() / "creation.txt");
  const fs::path Zip = Racine() / "ecole(vlt).zip";
  ASSERT_EQ(Administrer({"archiver-base", Base.string(), Zip.string()}, "archive.txt"), 0) << Lire(Racine() / "archive.txt");
  const std::string Archive = Lire(Zip);
  // An existing zip is replaced only with --remplacer.
  EXPECT_EQ(Administrer({"archiver-base", Base.string(), Zip.string()}, "refus.txt"), 1);
  EXPECT_NE(Lire(Racine() / "refus.txt").find("n'est pas remplacé"), std::string::npos);
  EXPECT_EQ(Lire(Zip), Archive);
  EXPECT_EQ(Administrer({"archiver-base", Base.string()}, "usage.txt"), 2);

  const fs::path Restauree = Racine() / "restauree" / "copie.vlt";
  ASSERT_EQ(Administrer({"restaurer-base", Zip.string(), Restauree.string()}, "restauration.txt"), 0)
      << Lire(Racine() / "restauration.txt");
  EXPECT_EQ(Lire(Racine() / "restauration.txt"), "Base restaurée : " + Restauree.string() + "\n");
  EXPECT_EQ(Lire(Restauree), Lire(Base));
  EXPECT_EQ(Administrer({"restaurer-base", Zip.string(), Restauree.string()}, "existe.txt"), 1);

  // Killed at the point where every file is staged and none placed.
  std::ofstream(Restauree, std::ios::binary | std::ios::app) << "changee";
  const auto Avant = ContenuDossier(Restauree.parent_path());
  const fs::path Point = Racine() / "point-arret";
  FEnvironnementEnPlus = {"QV_POINT_ARRET_RESTAURATION=" + Point.string()};
  const pid_t P = LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(),
                                  {"restaurer-base", Zip.string(), Restauree.string(), "--remplacer"}, "tuee.txt");
  ASSERT_GT(P, 0);
  ASSERT_TRUE(AttendreFichier(Point)) << Lire(Racine() / "tuee.txt");
  ::kill(P, SIGKILL);
  ::waitpid(P, nullptr, 0);
  EXPECT_EQ(ContenuDossier(Restauree.parent_path()), Avant);
  EXPECT_FALSE(DossiersTravail(Racine(), ".extraction-").empty());

  FEnvironnementEnPlus.clear();
  ASSERT_EQ(Administrer({"restaurer-base", Zip.string(), Restauree.string(), "--remplacer"}, "reprise.txt"), 0)
      << Lire(Racine() / "reprise.txt");
  EXPECT_TRUE(DossiersTravail(Racine(), ".extraction-").empty());
  EXPECT_EQ(Lire(Restauree), Lire(Base));
  const fs::path Bak = Restauree.string() + ".bak";
  EXPECT_EQ(Lire(Bak), Avant.at("copie.vlt"));
  ASSERT_EQ(Administrer({"restaurer-base", Zip.string(), Restauree.string(), "--remplacer"}, "seconde.txt"), 0)
      << Lire(Racine() / "seconde.txt");
  EXPECT_EQ(Lire(Bak), Avant.at("copie.vlt"));
  EXPECT_EQ(Lire(Restauree.string() + ".bak.1"), Lire(Base));
}

// An archive killed at each step of its writing (every entry given, libzip past half its copy,
// the copy written before its rename) leaves the older zip whole and, of the new one, only a
// private folder (0700, its files 0600) beside it, which the next archive into that folder
// removes, and the server at its start.
TEST_F(Programme, ArchiveTueeNeLaissePasDeCopieLisible) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
      << Lire(Racine() / "creation.txt");
  {
    // A companion file of a few megabytes, little compressible: the copy is written in steps.
    std::ofstream F(Racine() / "ecole.cmp", std::ios::binary);
    uint32_t X = 12345;
    for (int I = 0; I < (3 << 20); ++I) F.put(static_cast<char>((X = X * 1103515245u + 12345u) >> 24));
  }
  const fs::path Zip = Racine() / "ecole(vlt).zip";
  ASSERT_EQ(Administrer({"archiver-base", Base.string(), Zip.string()}, "archive.txt"), 0) << Lire(Racine() / "archive.txt");
  const std::string Archive = Lire(Zip);
  const std::string Admin = (fs::path(FProgramme).parent_path() / "quorvale-admin").string();
  for (const std::string Etape : {"entrees", "moitie", "ecrite"}) {
    SCOPED_TRACE(Etape);
    const fs::path Point = Racine() / ("point-" + Etape);
    FEnvironnementEnPlus = {"QV_POINT_ARRET_ARCHIVE=" + Etape + ":" + Point.string()};
    const pid_t P = LancerProgramme(Admin, {"archiver-base", Base.string(), Zip.string(), "--remplacer"}, "tuee.txt");
    FEnvironnementEnPlus.clear();
    ASSERT_GT(P, 0);
    ASSERT_TRUE(AttendreFichier(Point)) << Lire(Racine() / "tuee.txt");
    ::kill(P, SIGKILL);
    ::waitpid(P, nullptr, 0);
    EXPECT_EQ(Lire(Zip), Archive);
    const std::vector<fs::path> Laisses = DossiersTravail(Racine(), ".ecriture-zip-");
    ASSERT_EQ(Laisses.size(), 1u);
    EXPECT_EQ(fs::status(Laisses[0]).permissions() & fs::perms::all, fs::perms::owner_all);
    uintmax_t Octets = 0;
    for (const auto& F : fs::directory_iterator(Laisses[0])) {
      EXPECT_EQ(F.status().permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write) << F.path();
      Octets += F.file_size();
    }
    if (Etape != "entrees") {
      EXPECT_GT(Octets, 1u << 20);
    }
    // Nothing of it beside the zip.
    for (const auto& F : fs::directory_iterator(Racine()))
      if (F.is_regular_file()) {
        EXPECT_EQ(F.path().filename().string().find(".zip."), std::string::npos) << F.path();
      }
    ASSERT_EQ(Administrer({"archiver-base", Base.string(), (Racine() / "suivante.zip").string(), "--remplacer"}, "suivante.txt"),
              0)
        << Lire(Racine() / "suivante.txt");
    EXPECT_TRUE(DossiersTravail(Racine(), ".ecriture-zip-").empty());
  }

  // The server removes at its start those left beside its base and in its external files' root.
  fs::create_directories(Racine() / ".ecriture-zip-Ab12Cd");
  std::ofstream(Racine() / ".ecriture-zip-Ab12Cd" / "0123456789ABCDEF0123456789ABCDEF.zip") << "partielle";
  const fs::path Externes = Racine() / "donnees" / "Quorvale" / "FichiersExternes";
  fs::create_directories(Externes / ".extraction-Zz9Zz9" / "Courrier");
  std::ofstream(Externes / ".extraction-Zz9Zz9" / "Courrier" / "m.doc") << "prepare";
  Installer();
  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
  EXPECT_TRUE(DossiersTravail(Racine(), ".ecriture-zip-").empty());
  EXPECT_TRUE(DossiersTravail(Racine(), ".extraction-").empty());
  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  EXPECT_EQ(Attendre(Service), 0);
}

// The identifier of a base file, read read-only.
Cardinal IdentifiantDeLaBase(const fs::path& AFichier) {
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = Environnement.Servie();
  TRef<IErreur> Erreur;
  Servie->Ouvrir(Utf8VersString(AFichier.string()), {GOF_LectureSeule}, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Erreur->GetMessage());
  const Cardinal Identifiant = Servie->GetBaseXiVlt()->Parametres<TParametresPropriete>()->GetIdentificateurBase();
  Servie->Decharger();
  return Identifiant;
}

// A base archived with its external files and photos, then restored under another name
// elsewhere: every file comes back, with the path it was archived under, in the restored base's
// own folder; the served base's folders stay as they were, and the base archived is only read.
// A restore whose files would go to the server's folders is refused.
TEST_F(Programme, RestaurationSousUnAutreNomRemetChaqueFichierChezLaBaseRestauree) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
      << Lire(Racine() / "creation.txt");
  const Cardinal Identifiant = IdentifiantDeLaBase(Base);
  const std::string Id = std::to_string(Identifiant), IdPhotos = std::to_string(Identifiant & 0xFFFF);
  const fs::path Donnees = Racine() / "donnees" / "Quorvale";
  const std::vector<std::string> Externes = {
      "FichiersExternes/Courrier/m.doc",           "FichiersExternes/Courrier/Originaux/o.doc",
      "FichiersExternes/Archive/" + Id + "/l.pdf", "FichiersExternes/DocJoint/" + Id + "/d.pdf",
      "FichiersExternes/DocJointEtablissement/" + Id + "/e.pdf", "PHOTO/" + IdPhotos + "/ELEVES/7.jpg"};
  for (const std::string& F : Externes) {
    fs::create_directories((Donnees / F).parent_path());
    std::ofstream(Donnees / F, std::ios::binary) << F;
  }
  const auto ExternesServis = ContenuDossier(Donnees / "FichiersExternes");
  const auto PhotosServies = ContenuDossier(Donnees / "PHOTO");
  const std::string Octets = Lire(Base);
  const fs::path Zip = Racine() / "ecole.zip";
  ASSERT_EQ(Administrer({"archiver-base", Base.string(), Zip.string(), "--photos", "--lettres", "--courriers", "--documents"},
                        "archive.txt"),
            0)
      << Lire(Racine() / "archive.txt");
  EXPECT_EQ(Lire(Base), Octets);

  const fs::path Restauree = Racine() / "ailleurs" / "copie.vlt";
  ASSERT_EQ(Administrer({"restaurer-base", Zip.string(), Restauree.string()}, "restauration.txt"), 0)
      << Lire(Racine() / "restauration.txt");
  EXPECT_EQ(Lire(Restauree), Octets);
  for (const std::string& F : Externes) EXPECT_EQ(Lire(Racine() / "ailleurs" / "copie" / F), F) << F;
  EXPECT_EQ(ContenuDossier(Donnees / "FichiersExternes"), ExternesServis);
  EXPECT_EQ(ContenuDossier(Donnees / "PHOTO"), PhotosServies);

  // Its own folder would be the data folder: directly, or through a link.
  fs::create_directory_symlink(Racine() / "donnees", Racine() / "lien");
  for (const fs::path& DansLeServeur : {Racine() / "donnees" / "Quorvale.vlt", Racine() / "lien" / "Quorvale.vlt"}) {
    EXPECT_EQ(Administrer({"restaurer-base", Zip.string(), DansLeServeur.string()}, "refus.txt"), 1) << Lire(Racine() / "refus.txt");
    EXPECT_FALSE(fs::exists(DansLeServeur));
  }
  EXPECT_EQ(ContenuDossier(Donnees / "FichiersExternes"), ExternesServis);
}

// Last year's base cleaned into a new one by the administration command, the server stopped:
// every refused command and a command killed once the cleaned copy is written leave last year's
// file byte for byte and nothing under the new name; the new base has another identifier.
TEST_F(Programme, NettoyageDUneBaseParLaCommande) {
  const fs::path Dossier = Racine() / "nettoyage";
  fs::create_directories(Dossier);
  const fs::path Ancienne = Dossier / "ancienne.vlt";
  ASSERT_EQ(Administrer({"creer-base", Ancienne.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
      << Lire(Racine() / "creation.txt");
  const auto Avant = ContenuDossier(Dossier);
  const fs::path Occupee = Dossier / "occupee.vlt";
  std::ofstream(Occupee) << "x";
  const std::string Nouvelle = (Dossier / "nouvelle.vlt").string();
  const struct {
    std::vector<std::string> Parametres;
    int Code;
  } Refus[] = {
      {{"nettoyer-base", Ancienne.string(), Nouvelle}, 2},
      {{"nettoyer-base", Ancienne.string(), Nouvelle, "--premier-jour", "2027-02-30"}, 2},
      {{"nettoyer-base", Ancienne.string(), Nouvelle, "--premier-jour", "2027-9-1"}, 2},
      {{"nettoyer-base", Ancienne.string(), Nouvelle, "--premier-jour", "2027-09-01", "--inconnu"}, 2},
      {{"nettoyer-base", Ancienne.string(), Ancienne.string(), "--premier-jour", "2027-09-01"}, 1},
      {{"nettoyer-base", Ancienne.string(), Occupee.string(), "--premier-jour", "2027-09-01"}, 1},
      {{"nettoyer-base", (Dossier / "absente.vlt").string(), Nouvelle, "--premier-jour", "2027-09-01"}, 1},
  };
  for (const auto& R : Refus) {
    EXPECT_EQ(Administrer(R.Parametres, "refus.txt"), R.Code) << Lire(Racine() / "refus.txt");
    EXPECT_FALSE(fs::exists(Nouvelle));
    EXPECT_EQ(Lire(Occupee), "x");
    fs::remove(Occupee);
    EXPECT_EQ(ContenuDossier(Dossier), Avant);
    std::ofstream(Occupee) << "x";
  }
  fs::remove(Occupee);

  // Killed once the cleaned copy is written, before it takes the new name.
  const fs::path Point = Racine() / "point-nettoyage";
  FEnvironnementEnPlus = {"QV_POINT_ARRET_NETTOYAGE=" + Point.string()};
  const pid_t P = LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(),
                                  {"nettoyer-base", Ancienne.string(), Nouvelle, "--premier-jour", "2027-09-01"}, "tuee.txt");
  ASSERT_GT(P, 0);
  ASSERT_TRUE(AttendreFichier(Point)) << Lire(Racine() / "tuee.txt");
  ::kill(P, SIGKILL);
  ::waitpid(P, nullptr, 0);
  EXPECT_EQ(ContenuDossier(Dossier), Avant);
  FEnvironnementEnPlus.clear();

  ASSERT_EQ(Administrer({"nettoyer-base", Ancienne.string(), Nouvelle, "--premier-jour", "2027-09-01", "--supprimer-eleves",
                         "--supprimer-services"},
                        "nettoyage.txt"),
            0)
      << Lire(Racine() / "nettoyage.txt");
  // The steps shown in order as they start, the result last.
  const std::string Sortie = Lire(Racine() / "nettoyage.txt");
  const size_t Devoirs = Sortie.find("Suppression des devoirs\n"), Eleves = Sortie.find("Suppression des élèves\n"),
               Services = Sortie.find("Suppression des services\n"), Construite = Sortie.find("construite");
  ASSERT_NE(Devoirs, std::string::npos) << Sortie;
  EXPECT_LT(Devoirs, Eleves);
  EXPECT_LT(Eleves, Services);
  EXPECT_LT(Services, Construite);
  EXPECT_NE(Construite, std::string::npos);
  auto Apres = ContenuDossier(Dossier);
  ASSERT_EQ(Apres.count("nouvelle.vlt"), 1u);
  Apres.erase("nouvelle.vlt");
  EXPECT_EQ(Apres, Avant);
  // No copy left behind once named.
  size_t Caches = 0;
  for (const auto& F : fs::directory_iterator(Dossier))
    if (F.path().filename().string().rfind(".nouvelle-", 0) == 0) ++Caches;
  EXPECT_LE(Caches, 1u);  // the copy of the killed run only

  // Both bases read: the new one has another identifier and its new year.
  test::TEnvironnementBasesServeur Environnement;
  std::vector<TypeInfoBaseOperation> Journal;
  const auto Lue = [&](const fs::path& AFichier, Cardinal& AIdentifiant, TDateTime& APremiere) {
    TVltNetBaseServeur* Servie = Environnement.Servie();
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(AFichier.string()), {GOF_LectureSeule}, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(Erreur->GetMessage());
    AIdentifiant = Servie->GetBaseXiVlt()->Parametres<TParametresPropriete>()->GetIdentificateurBase();
    APremiere = Servie->GetBaseXiVlt()->Parametres<TParametresAnnee>()->GetPremiereDate();
    TXiInformationBase& Informations = *Servie->GetBaseXiVlt()->Table<TXiInformationBase>();
    Journal.clear();
    for (Cardinal N : Informations.ListeNumeros()) Journal.push_back(Informations.Lire(N).Operation);
    Servie->Decharger();
  };
  Cardinal IdentAncienne = 0, IdentNouvelle = 0;
  TDateTime PremiereAncienne = 0, PremiereNouvelle = 0;
  Lue(Ancienne, IdentAncienne, PremiereAncienne);
  Lue(Nouvelle, IdentNouvelle, PremiereNouvelle);
  // Last year's journal gone with the rest; the new base's tells how it was made.
  EXPECT_EQ(Journal, std::vector<TypeInfoBaseOperation>{IBO_CreationDepuisAncienneBase});
  EXPECT_NE(IdentNouvelle, IdentAncienne);
  EXPECT_NEAR(PremiereNouvelle, EncodeDate(2027, 9, 1), 6);
  EXPECT_EQ(ContenuDossier(Dossier).at("ancienne.vlt"), Avant.at("ancienne.vlt"));
}

}  // namespace
}  // namespace qv
