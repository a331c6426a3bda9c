// 500 clients logging in and out on loopback TCP against the windowed server, its main window
// showing the home page, then the same 500 with the connected-users page shown, selected by the
// window's own button. The server is quorvale-serveur-ihm's application, run in this process on
// Qt's offscreen platform over a base that the administration command makes (its supervisor's
// password asked in the login dialog, answered here), put in service at start. The clients run
// one after the other in a thread while the main thread runs the program's loop: each connects,
// identifies, authenticates and logs in as the supervisor, cancels its login and closes, so that
// each brings two changes of the connected clients to the window (its connections line, and the
// page shown), after as many on the home page to warm the server up. Prints both times, the
// logins per second and the ratio (connected-users page / home page). Small mode ("--petit"): 50
// clients.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/ModePetit.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/objets/DictionnaireExtensions.h"
#include "program/ihm/ApplicationServeurIHM.h"
#include "program/ihm/ServeurIHM.h"
#include "services/DefinitionProtocole.h"
#include "tests/support/server/ClientEssaiServeur.h"
#include "ui/screens/EcnServeurPrincipal.h"
#include "ui/screens/NetUserSkinee.h"
#include "ui/widgets/QVFlatBoutonImage.h"
#include "ui/widgets/QVFrame.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace fs = std::filesystem;

namespace qv {
namespace {

constexpr const char* CMotDePasse = "MOTDEPAS";

[[noreturn]] void Echouer(const char* AMessage) {
  std::fprintf(stderr, "bench_fenetre_connexions: %s\n", AMessage);
  std::fflush(nullptr);
  std::_Exit(1);
}

// A loopback port free now, of that socket kind.
Word PortLibre(int AGenre) {
  const int S = ::socket(AF_INET, AGenre, 0);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t L = sizeof(A);
  if (S < 0 || ::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof(A)) != 0 ||
      ::getsockname(S, reinterpret_cast<sockaddr*>(&A), &L) != 0)
    Echouer("no free port");
  ::close(S);
  return ntohs(A.sin_port);
}

TFormServeurPrincipal* Fenetre() {
  for (QWidget* W : QApplication::topLevelWidgets())
    if (auto* F = dynamic_cast<TFormServeurPrincipal*>(W)) return F;
  return nullptr;
}

bool ServeurActif() {
  const TRef<IServeur> S = Supports<IServeur>(TSingletonDictionnaireExtensions::GetExtension(IServeur::IID));
  return S && S->EstActif();
}

// ANombre clients one after the other; the seconds they took.
double Clients(Word APort, int ANombre) {
  const auto Debut = std::chrono::steady_clock::now();
  for (int I = 0; I < ANombre; ++I) {
    essai::TClientEssaiServeur C;
    C.Connecter(APort);
    if (C.Identifier(u"SPR", u"MOTDEPAS") != 0) Echouer("identification");
    if (C.Authentifier() != 0) Echouer("authentication");
    const auto [Statut, Resultat] = C.Login(0, DemandeModif);
    if (Statut != AutoriseModif || Resultat != LoginOk) Echouer("login");
    C.AnnulerLogin();
    C.Fermer();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Debut).count();
}

struct TMesure {
  const char* Nom;
  TQVFlatBoutonImage* TFormServeurPrincipal::*Bouton;
  double Secondes = 0;
  std::string Page;
};

// Once the window shows and the server is in service: each measure's button clicked, its
// clients run in a thread while the loop serves them, then the program ends.
void Mesurer(Word APort, int ANombre, TMesure (&AMesures)[3]) {
  auto* Minuterie = new QTimer(qApp);
  auto Etape = std::make_shared<int>(-1);
  auto Fini = std::make_shared<std::atomic<bool>>(false);
  auto Fil = std::make_shared<std::thread>();
  Minuterie->setInterval(20);
  QObject::connect(Minuterie, &QTimer::timeout, qApp, [=, &AMesures] {
    TFormServeurPrincipal* F = Fenetre();
    if (!F || !ServeurActif()) return;
    if (*Etape >= 0) {
      if (!*Fini) return;
      Fil->join();
      AMesures[*Etape].Page = F->PageCourante() ? F->PageCourante()->objectName().toStdString() : "accueil";
    }
    if (++*Etape == 3) {
      Minuterie->stop();
      Application().Terminate();
      return;
    }
    TMesure& M = AMesures[*Etape];
    (F->*M.Bouton)->Click();
    *Fini = false;
    *Fil = std::thread([=, &M] {
      M.Secondes = Clients(APort, ANombre);
      *Fini = true;
    });
  });
  Minuterie->start();
}

int Executer(int argc, char** argv) {
  banc::LireModePetit(argc, argv);
  const int Nombre = banc::Taille(500, 50);
  const char* Racine = std::getenv("QV_TEST_TMP");
  if (!Racine) Echouer("no scratch folder");
  const fs::path Dossier = fs::path(Racine) / "fenetre-connexions";
  fs::remove_all(Dossier);
  fs::create_directories(Dossier);
  for (const auto& [Nom, Sous] : {std::pair{"QV_DOSSIER_CONFIG", "config"}, {"QV_DOSSIER_SYSTEMD", "systemd"},
                                  {"QV_DOSSIER_OPTIONS", "options"}})
    ::setenv(Nom, (Dossier / Sous).c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const fs::path Programmes = QV_DOSSIER_PROGRAMMES_BANC;
  const Word Tcp = PortLibre(SOCK_STREAM), Udp = PortLibre(SOCK_DGRAM);
  const std::string Base = (Dossier / "ecole.vlt").string();
  const std::string Creation = "printf '" + std::string(CMotDePasse) + "\\n' | '" + (Programmes / "quorvale-admin").string() +
                               "' creer-base '" + Base + "' -mdpentree > '" + (Dossier / "creation.txt").string() + "' 2>&1";
  if (std::system(Creation.c_str()) != 0) Echouer("the base was not made");
  const std::string Installation = "'" + (Programmes / "quorvale-serveur").string() + "' -install -porttcp " +
                                   std::to_string(Tcp) + " -portudp " + std::to_string(Udp) + " > '" +
                                   (Dossier / "installation.txt").string() + "' 2>&1";
  if (std::system(Installation.c_str()) != 0) Echouer("the settings were not stored");

  // As many clients first, on the home page, to warm the server up (not reported).
  TMesure Mesures[3] = {{"mise en train", &TFormServeurPrincipal::BtnAccueil, 0, {}},
                        {"page d'accueil", &TFormServeurPrincipal::BtnAccueil, 0, {}},
                        {"utilisateurs connectés", &TFormServeurPrincipal::BtnAccesClient, 0, {}}};
  // The supervisor's dialog answered; the measures start from its answer, the loop then running.
  bool Demarre = false;
  TFicheModale::DefinirPilote([&](TFicheModale& AFiche) {
    auto* D = dynamic_cast<TPasswordDlgSkinee*>(&AFiche);
    if (!D) {
      AFiche.FermerAvec(mrCancel);
      return;
    }
    D->EditMotDePasse->setText(QString::fromLatin1(CMotDePasse));
    D->OKBtn->DeclencherClic();
    if (!Demarre) Mesurer(Tcp, Nombre, Mesures);
    Demarre = true;
  });
  std::string Programme = (Programmes / "quorvale-serveur-ihm").string();
  char* Arguments[] = {Programme.data(), nullptr};
  const int Code = ExecuterServeurIHM(1, Arguments, FabriqueApplicationServeurIHM());
  TFicheModale::DefinirPilote(nullptr);
  if (Code != 0 || !Demarre || Mesures[2].Secondes == 0) {
    std::fprintf(stderr, "exit code %d, dialog %s, measures %.3f %.3f\n", Code, Demarre ? "answered" : "never shown",
                 Mesures[1].Secondes, Mesures[2].Secondes);
    Echouer("the windowed server did not serve the clients");
  }

  std::printf("%d clients, each logged in and out, on the windowed server:\n", Nombre);
  for (const TMesure& M : {Mesures[1], Mesures[2]})
    std::printf("  %-24s %8.3f s  %8.1f logins/s  (page shown at the end: %s)\n", M.Nom, M.Secondes, Nombre / M.Secondes,
                M.Page.c_str());
  std::printf("ratio (connected-users page / home page): %.3f\n", Mesures[2].Secondes / Mesures[1].Secondes);
  return 0;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) { return qv::Executer(argc, argv); }
