/*
 * Runs a real application object inside the test process, from its command line through start-up,
 * message loop and idle passes to its end, as a plain program, as a service and as an installer of
 * services. The fixture sends the lock, unit and configuration folders to a temporary folder and
 * collects the messages and service notifications in lists that the tests compare. The command
 * line must be set before the service object and the application are built, which Parametres does
 * in that order. The command line, the clock, the event loop's settings and the exit code belong
 * to the whole process, so a test that changes them has to put them back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/ApplicationQuorvale.h"
#include "app/CmdLine.h"
#include "app/ServiceNTQuorvale.h"
#include "app/TachePlanifiee.h"
#include "core/base/Asio.h"
#include "core/base/DateHeure.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/config/Registre.h"
#include "core/base/Unicode.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Global because Noter is a free function without an object to write to; SetUp empties it so that
// a test sees its own notifications alone.
std::vector<std::string> GNotifications;
void Noter(const std::string& A) { GNotifications.push_back(A); }

// The application under test: its overrides run the common layer's steps and note their names in
// Journal, so a test can compare the order of a whole run.
class TApplicationEssai : public TApplicationCommuneQuorvale {
 public:
  std::vector<String> Journal;
  // Run at the end of Demarrer, when the common layer has started; tests put here what needs a
  // live application, or an exception to raise from the start-up.
  std::function<void()> AuDemarrage;

  // Initialiser and Demarrer are noted after the common layer's work, Finaliser and Boucle before
  // it. The first two names therefore mean a step that succeeded, the last two a step that began.
  void Initialiser() override {
    TApplicationCommuneQuorvale::Initialiser();
    Journal.push_back(u"Initialiser");
  }
  void Demarrer() override {
    TApplicationCommuneQuorvale::Demarrer();
    Journal.push_back(u"Demarrer");
    // Tested first, since calling an empty std::function raises std::bad_function_call. An
    // exception from here leaves "Demarrer" already noted.
    if (AuDemarrage) AuDemarrage();
  }
  void Finaliser() override {
    Journal.push_back(u"Finaliser");
    TApplicationCommuneQuorvale::Finaliser();
  }
  void BoucleMessages() override {
    Journal.push_back(u"Boucle");
    TApplicationCommuneQuorvale::BoucleMessages();
  }
};

// A process set up as the program's start-up sets it: command line, service object, events.
class ApplicationQuorvale : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folders are set before Parametres builds the objects at the end of SetUp, so that
    // nothing is looked for in the real system folders.
    setenv("QV_DOSSIER_VERROUS", (FDossier.Chemin() / "verrous").c_str(), 1);
    setenv("QV_DOSSIER_SYSTEMD", (FDossier.Chemin() / "systemd").c_str(), 1);
    setenv("QV_DOSSIER_CONFIG", (FDossier.Chemin() / "config").c_str(), 1);
    fs::create_directories(FDossier.Chemin() / "verrous");
    InstallerInscriptionTachesParService();
    GNotifications.clear();
    FNotificationAvant = TServiceNTQuorvale::DefinirNotification(&Noter);
    // The display function captures the fixture, so TearDown has to put the former one back before
    // the fixture goes. A message with a title is kept as "title|text", one without as its text.
    FAfficheurAvant = DefinirAfficheurMessages(
        [this](const String& T, const String& M, TypeGenreMessage) { Messages.push_back(T.empty() ? M : T + u"|" + M); });
    // A default application without switches; a test needing others calls Parametres again, which
    // replaces it.
    Parametres({});
  }
  void TearDown() override {
    // The registration was made with a bare pointer, so it is withdrawn before the object is
    // destroyed.
    OublierApplicationCourante();
    FApplication.reset();
    TServiceNTQuorvale::Liberer();
    LibererEvenementsServices();
    RetirerInscriptionTachesParService();
    TServicesApplication::Finaliser();
    LibererVerrousInstances();
    DefinirAfficheurMessages(std::move(FAfficheurAvant));
    TServiceNTQuorvale::DefinirNotification(FNotificationAvant);
    // Leaves a command line without switches to the tests that follow in the same process.
    TCmdLine::DefinirParametres({u"/opt/quorvale/quorvale-serveur"});
    unsetenv("QV_DOSSIER_VERROUS");
    unsetenv("QV_DOSSIER_SYSTEMD");
    unsetenv("QV_DOSSIER_CONFIG");
  }
  // The command line, then the process-wide objects and the application.
  TApplicationEssai& Parametres(std::vector<String> AParametres) {
    // The former application and service object are taken down first, in the reverse order of
    // their making. A reference returned by an earlier call is dead from here on.
    OublierApplicationCourante();
    FApplication.reset();
    TServiceNTQuorvale::Liberer();
    // The program's path takes the first place, so callers give the switches alone; the
    // application's name, quorvale-serveur, is its last part.
    AParametres.insert(AParametres.begin(), u"/opt/quorvale/quorvale-serveur");
    TCmdLine::DefinirParametres(std::move(AParametres));
    TServiceNTQuorvale::Creer();
    CreerEvenementsServices();
    FApplication = CreerPossede<TApplicationEssai>();
    // The application is registered as the current one by a pointer; FApplication stays its owner.
    EnregistrerApplicationCourante(FApplication.get());
    return *FApplication;
  }
  static void TerminerBientot() { asio::post(Application().Contexte(), [] { Application().Terminate(); }); }

  DossierTemporaire FDossier;
  std::unique_ptr<TApplicationEssai> FApplication;
  std::vector<String> Messages;
  TServiceNTQuorvale::TNotification FNotificationAvant = nullptr;
  TAfficheurMessages FAfficheurAvant;
};

TEST_F(ApplicationQuorvale, SequenceExtensionsPremierPassageEtInactivite) {
  TApplicationEssai& A = *FApplication;
  EXPECT_EQ(A.NomApplication(), u"quorvale-serveur");
  EXPECT_EQ(GetApplicationCourante(), &A);
  Integer Premiers = 0, IdlePrecedent = 0, IdlePropre = 0;
  // The handler counts itself, then raises: the failure must neither stop the loop, nor bring the
  // handler back at a later pass, nor change the exit code, which is 0 at the end.
  A.SurPremierPassage().Add(TNotifyEvent(CleIdentite, 1, [&](TObjetInterfacable* S) {
    EXPECT_EQ(S, &A);
    ++Premiers;
    throw Exception(u"handler en échec");
  }));
  std::vector<String> Ordre;
  // Installed before the application runs. The application must keep it and call it ahead of its
  // own idle handler, so Ordre begins with "avant", then "fenetre".
  Application().OnIdle = [&](bool&) { Ordre.push_back(u"avant"); ++IdlePrecedent; };
  A.GestionnaireInactivite = [&] { Ordre.push_back(u"fenetre"); ++IdlePropre; };
  bool Ferme = false;
  A.Evenements().Event<TNotifFermetureApplication>().Add(TNotifFermetureApplication(CleIdentite, 1, [&] { Ferme = true; }));
  A.AuDemarrage = [&] {
    EXPECT_TRUE(GetGestionnaireInterlocuteurs());
    EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(IModeCommit::IID));
    // The start-up runs inside the one initialisation made by Executer, hence 1; the services
    // tested just above exist by now.
    EXPECT_EQ(A.CompteurInitialisation(), 1);
    // Nested calls only count.
    A.Initialiser();
    EXPECT_EQ(A.CompteurInitialisation(), 2);
    // The qualified name skips the test's override, so this inner end is not noted in Journal,
    // while the nested Initialiser above is. That explains the second "Initialiser" in the
    // expected list.
    A.TApplicationCommuneQuorvale::Finaliser();
    EXPECT_EQ(A.CompteurInitialisation(), 1);
    // The count fell from 2 to 1, not to 0, so the services must still be there.
    EXPECT_TRUE(GetGestionnaireInterlocuteurs());
    // A few idle passes, then the end.
    asio::post(Application().Contexte(), [] {});
    // A short wait between passes keeps the test quick; the usual 1000 is put back after the run.
    Application().AttenteMaximaleMs = 10;
    // Replaces the handler set before the run by one that ends the loop at its third pass.
    A.GestionnaireInactivite = [&] {
      Ordre.push_back(u"fenetre");
      if (++IdlePropre == 3) Application().Terminate();
    };
  };
  A.Executer();
  Application().AttenteMaximaleMs = 1000;
  // The handler captures this test's local variables and would outlive them in the process-wide
  // object.
  Application().OnIdle = nullptr;
  EXPECT_EQ(A.Journal, (std::vector<String>{u"Initialiser", u"Demarrer", u"Initialiser", u"Boucle", u"Finaliser"}));
  EXPECT_EQ(Premiers, 1) << (Messages.empty() ? std::string() : StringVersUtf8(Messages[0]));
  // At least three: the former handler runs before the application's own, and the third call of
  // the latter ends the loop.
  EXPECT_GE(IdlePrecedent, 3);
  ASSERT_GE(Ordre.size(), 2u);
  EXPECT_EQ(Ordre[0], u"avant");
  EXPECT_EQ(Ordre[1], u"fenetre");
  EXPECT_TRUE(Ferme);
  // Back at 0, the last end really releases: the services and the extension checked below are
  // gone.
  EXPECT_EQ(A.CompteurInitialisation(), 0);
  EXPECT_FALSE(GetGestionnaireInterlocuteurs());
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IModeCommit::IID));
  EXPECT_EQ(Application().ExitCode, 0);
}

TEST_F(ApplicationQuorvale, ExceptionAuDemarrageSansMessage) {
  TApplicationEssai& A = *FApplication;
  // An exception without a text ends the program silently: no message, but the exit code 1. The
  // loop is still entered and left by itself, and Finaliser still runs.
  A.AuDemarrage = [] { throw Exception(); };
  A.Executer();
  EXPECT_EQ(A.Journal, (std::vector<String>{u"Initialiser", u"Demarrer", u"Boucle", u"Finaliser"}));
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(Application().ExitCode, 1);

  // This destroys the first application, so A must not be used below.
  TApplicationEssai& B = Parametres({});
  B.AuDemarrage = [] { throw Exception(u"Pas de connexion"); };
  B.Executer();
  EXPECT_EQ(Messages, (std::vector<String>{u"Pas de connexion"}));
  // The exit code is process-wide; left at 1, it would upset the tests that expect 0.
  Application().ExitCode = 0;
}

TEST_F(ApplicationQuorvale, UneSeuleInstanceParPoste) {
  TApplicationEssai& A = *FApplication;
  // Takes the single slot and keeps it after the call returns. The next call is refused although
  // it comes from the same process.
  A.LimiterInstances(true, u"VELTRAC Serveur 21", 1, {});
  try {
    A.LimiterInstances(true, u"VELTRAC Serveur 21", 1, {});
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Cette application ne peut être lancée qu'une seule fois sur ce poste.");
  }
  try {
    // With false as first argument the refusal is the same but its message is empty, the kind of
    // exception that the start-up shows to nobody.
    A.LimiterInstances(false, u"VELTRAC Serveur 21", 1, {});
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"");
  }
  // Two slots: the second is "name2".
  A.LimiterInstances(true, u"VELTRAC Serveur 21", 2, {});
  // The slot number is put right after the name: "VELTRAC Serveur 21" and "2" give "VELTRAC
  // Serveur 212". The first slot is still held by the call at the top, so a third request finds
  // both taken.
  EXPECT_TRUE(fs::exists(FDossier.Chemin() / "verrous" / "VELTRAC Serveur 212.lock"));
  try {
    A.LimiterInstances(true, u"VELTRAC Serveur 21", 2, {});
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Cette application ne peut être lancée que 2 fois sur ce poste.");
  }
  // Releasing the locks frees the first slot too, and a limit of one is accepted again.
  LibererVerrousInstances();
  EXPECT_NO_THROW(A.LimiterInstances(true, u"VELTRAC Serveur 21", 1, {}));
}

TEST_F(ApplicationQuorvale, ModeServiceArretSurSIGTERM) {
  TApplicationEssai& A = Parametres({u"/SVC"});
  ASSERT_TRUE(A.EstEnModeService());
  // A scheduled task and the idle passes run on a fake clock that moves 5 minutes per pass.
  TDateTime Maintenant = EncodeDateTime(2024, 3, 11, 8, 0, 0, 0);
  // A copy of the start time, as Maintenant moves on while the application runs.
  const TDateTime Depart = Maintenant;
  // The clock reads a local variable by reference, so the former clock has to be back before the
  // test returns.
  THorloge Avant = DefinirHorloge([&] { return Maintenant; });
  // Notes the fake time of each of its runs, from which the lateness is measured below.
  struct TTache : TCustomTachePlanifiee {
    TTache() : TCustomTachePlanifiee(false, nullptr, true) {}
    void Executer(TRef<IErreur>&) override { Executions.push_back(Now()); }
    std::vector<TDateTime> Executions;
  };
  std::unique_ptr<TTache> Tache;
  A.AuDemarrage = [&] {
    Tache = CreerPossede<TTache>();
    // A period of one twenty-fourth of a day, an hour. With the start one hour after 08:00, the
    // runs are due at 09:00, 10:00 and 11:00.
    Tache->SetPeriode(TypeDuree::CreerDepuisUnites(24, 1));
    Tache->SetDateDebut(Depart + 1.0 / 24);
    Tache->SetActive(true);
    Application().AttenteMaximaleMs = 1;
    A.GestionnaireInactivite = [&] {
      // Dates count in days, so 5 minutes are 5/1440; an hour takes 12 passes.
      Maintenant += 5.0 / 1440;
      // Raised once the third run is noted and while "READY=1" is the sole notification. When
      // "STOPPING=1" has been added the size is 2, and later passes do not raise the signal again.
      if (Tache->Executions.size() == 3 && GNotifications.size() == 1) std::raise(SIGTERM);
    };
  };
  A.Executer();
  Application().AttenteMaximaleMs = 1000;
  DefinirHorloge(std::move(Avant));
  ASSERT_EQ(Tache->Executions.size(), 3u);
  for (size_t I = 0; I < 3; ++I) {
    // A run comes after its due time and at most one pass late: the first after 09:00 and by about
    // 09:05. The 5.01 leaves room for the rounding of the added fractions.
    EXPECT_GT(Tache->Executions[I], Depart + (I + 1) / 24.0);
    EXPECT_LE(Tache->Executions[I], Depart + (I + 1) / 24.0 + 5.01 / 1440);
  }
  // The two states that a service reports to systemd, one when it is ready and one when it begins
  // to stop.
  EXPECT_EQ(GNotifications, (std::vector<std::string>{"READY=1", "STOPPING=1"}));
  EXPECT_EQ(TServiceNTQuorvale::Instance()->Statut().EtatCourant, SERVICE_STOPPED);
  EXPECT_EQ(A.Journal.back(), u"Finaliser");
  EXPECT_EQ(Application().ExitCode, 0);
  Tache.reset();
  TSingletonTachesPlanifiees::Finaliser();
}

TEST_F(ApplicationQuorvale, DossiersDeDonnees) {
  // Copies the value, because the pointer from getenv may not survive a later setenv. An empty
  // optional means the variable was not set, which differs from an empty text.
  const auto Garder = [](const char* N) { const char* V = std::getenv(N); return V ? std::optional<std::string>(V) : std::nullopt; };
  const auto Home = Garder("HOME"), Xdg = Garder("XDG_DATA_HOME"), Tmp = Garder("TMPDIR");
  setenv("XDG_DATA_HOME", (FDossier.Chemin() / "donnees").c_str(), 1);
  setenv("TMPDIR", (FDossier.Chemin() / "tmp").c_str(), 1);
  fs::create_directories(FDossier.Chemin() / "tmp");
  const String Attendu = Utf8VersString((FDossier.Chemin() / "donnees/Quorvale/quorvale-serveur-0-TApplicationCommuneQuorvale/").string());
  // The test application's class is the common layer's descriptor (it declares none of its own).
  EXPECT_EQ(GetRepertoireDonnees(), Attendu);
  // The test created no folder under "donnees", so the call above must have made the whole path.
  EXPECT_TRUE(fs::is_directory(FDossier.Chemin() / "donnees/Quorvale/quorvale-serveur-0-TApplicationCommuneQuorvale"));
  EXPECT_EQ(GetRepertoireTemporaire(),
            Utf8VersString((FDossier.Chemin() / "tmp/Quorvale/quorvale-serveur-0-TApplicationCommuneQuorvale/").string()));
  // A variable that was not set before is removed again rather than left empty.
  for (auto [N, V] : {std::pair{"HOME", Home}, {"XDG_DATA_HOME", Xdg}, {"TMPDIR", Tmp}})
    V ? (void)setenv(N, V->c_str(), 1) : (void)unsetenv(N);
}

TEST(CmdLine, CommutateursEtParametresDeDebogage) {
  TCmdLine::DefinirParametres({u"prog", u"-Identifiant", u"X", u"/svc", u"-Titre", u"--", u"-Groupe", u"G"});
  // The four parameters before "--"; neither the program nor what follows "--" counts.
  EXPECT_EQ(TCmdLine::ParamCount(), 4);
  String V = u"inchangé";
  EXPECT_TRUE(TCmdLine::ValeurParam(u"Identifiant", V));
  EXPECT_EQ(V, u"X");
  EXPECT_FALSE(TCmdLine::ValeurParam(u"identifiant", V));  // exact case
  EXPECT_TRUE(TCmdLine::ValeurParam(u"Titre", V));
  EXPECT_EQ(V, u"");  // the last parameter before "--": empty value
  V = u"inchangé";
  EXPECT_FALSE(TCmdLine::ValeurParam(u"Groupe", V));  // after "--"
  EXPECT_EQ(V, u"inchangé");
  // Place 6 holds "-Groupe" in the full list, but it lies beyond "--" and so reads as empty.
  EXPECT_EQ(TCmdLine::ParamStr(6), u"");
  EXPECT_EQ(TCmdLine::ParamsDbg(), (std::vector<String>{u"-Groupe", u"G"}));
  // The switch is known with either prefix and in any mix of case, unlike the names given to
  // ValeurParam.
  for (const char16_t* Svc : {u"-svc", u"/SVC", u"-Svc"}) {
    TCmdLine::DefinirParametres({u"prog", Svc});
    EXPECT_TRUE(TServiceNTQuorvale().EstLance()) << StringVersUtf8(Svc);
  }
  // Two forms that do not count: the word without a prefix, and the switch placed after "--".
  TCmdLine::DefinirParametres({u"prog", u"svc", u"--", u"-svc"});
  EXPECT_FALSE(TServiceNTQuorvale().EstLance());
  TCmdLine::DefinirParametres({u"/opt/quorvale/quorvale-serveur"});
}

TEST_F(ApplicationQuorvale, InstallationDuServiceParLaLigneDeCommande) {
  // The last pair, -porttcp 49300, is not for the installer: it has to be carried over to the
  // command line of the installed service.
  TApplicationEssai& A = Parametres({u"-InstallerServiceNT", u"-Identifiant", u"ServeurVELTRAC210Service", u"-Titre",
                                     u"Serveur VELTRAC 210", u"-Descriptif", u"Service du Serveur VELTRAC", u"-Groupe",
                                     u"VELTRAC", u"-NomApplication", u"Serveur VELTRAC", u"-porttcp", u"49300"});
  A.Executer();
  EXPECT_TRUE(A.Journal.empty());  // nothing initialised
  // The unit's file is named after the -Identifiant parameter, in the folder set by SetUp.
  const fs::path Unite = FDossier.Chemin() / "systemd" / "ServeurVELTRAC210Service.service";
  ASSERT_TRUE(fs::exists(Unite));
  std::ifstream F(Unite);
  const std::string Contenu((std::istreambuf_iterator<char>(F)), std::istreambuf_iterator<char>());
  EXPECT_NE(Contenu.find("Description=Quorvale - Serveur VELTRAC 210\n"), std::string::npos);
  // The foreign parameters are quoted one by one and -svc is added at the end, so that the
  // installed program starts in service mode.
  EXPECT_NE(Contenu.find("\"  \"-porttcp\" \"49300\" -svc\n"), std::string::npos) << Contenu;
  EXPECT_NE(Contenu.find("X-Quorvale-Groupe=VELTRAC\n"), std::string::npos);
  // A link in this folder is how systemd enables a unit, here for the ordinary multi-user start.
  EXPECT_TRUE(fs::is_symlink(FDossier.Chemin() / "systemd/multi-user.target.wants/ServeurVELTRAC210Service.service"));
  EXPECT_EQ(TServiceControlManager::OrdreGroupes(), (std::vector<String>{u"VELTRAC"}));
  EXPECT_EQ(Messages, (std::vector<String>{
                          u"Au prochain démarrage de l'ordinateur Serveur VELTRAC sera exécuté comme un service Windows."}));
  EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceQuorvale(u"VELTRAC", {}));
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceQuorvale(u"KRT", {}));

  // Once more in a group already listed: not added twice. A missing parameter: its message.
  Parametres({u"-InstallerServiceNT", u"-Identifiant", u"Autre", u"-Titre", u"Autre", u"-Descriptif", u"D",
              u"-Groupe", u"veltrac", u"-NomApplication", u"N"})
      .Executer();
  // "veltrac" and "VELTRAC" are one group: the comparison ignores case, and the first spelling is
  // kept.
  EXPECT_EQ(TServiceControlManager::OrdreGroupes(), (std::vector<String>{u"VELTRAC"}));
  Messages.clear();
  TApplicationEssai& B = Parametres({u"-InstallerServiceNT", u"-Identifiant", u"X", u"-NomApplication", u"N"});
  B.Executer();
  EXPECT_TRUE(B.Journal.empty());
  // The description and the group are missing too, yet a single message comes: the installation
  // stops at the first parameter it lacks.
  EXPECT_EQ(Messages, (std::vector<String>{u"Paramètre \"Titre\" manquant"}));

  // Uninstalling every service of the maker whose title holds the criterion.
  Messages.clear();
  Parametres({u"-DesinstallerServicesNTQuorvale", u"-Critere", u"VELTRAC"}).Executer();
  // One message: the title "Quorvale - Serveur VELTRAC 210" holds the criterion, while the service
  // "Autre" installed above does not match.
  EXPECT_EQ(Messages, (std::vector<String>{u"Le service Quorvale - Serveur VELTRAC 210 a été supprimé, il n'est plus "
                                           u"enregistré comme service Windows ..."}));
  EXPECT_FALSE(fs::exists(Unite));
  Messages.clear();
  Parametres({u"-DesinstallerServicesNTQuorvale", u"-Critere", u"Aucun"}).Executer();
  // A criterion that matches no service is not an error and shows nothing.
  EXPECT_TRUE(Messages.empty());

  // A value that would add a line to the unit is refused.
  TServiceNTQuorvale S;
  S.SetIdentifiant(u"Essai");
  S.SetTitre(u"T\n[Service]\nExecStartPre=/bin/false");
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(S));
  // The title is made valid again, so the next refusal can only come from the identifier.
  S.SetTitre(u"T");
  // The identifier becomes a file name; this one would place the unit outside its folder.
  S.SetIdentifiant(u"../evasion");
  EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(S));
}

}  // namespace
}  // namespace qv
