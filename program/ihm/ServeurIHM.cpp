#include "program/ihm/ServeurIHM.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/ServiceQuorvale.h"
#include "core/base/Unicode.h"
#include "core/config/IntercepteurAssertion.h"
#include "core/config/I_InformationApplication.h"
#include "core/objets/GenerationExtensions.h"
#include "program/AdminGestionBase.h"
#include "program/Modules.h"
#include "program/ihm/PatienceQt.h"
#include "ui/screens/EcnMAJClassePostImport.h"
#include "ui/screens/FicheParametresInternetQt.h"
#include "ui/screens/IHMGestionFichierAppGraphique.h"
#include "ui/widgets/DispatcheurPlateforme.h"
#include "ui/widgets/DemarrageQt.h"
#include "ui/widgets/DialogueAssertionQt.h"
#include "ui/widgets/FicheSkinneeMAJAuto.h"
#include "ui/widgets/QVMessages.h"

namespace qv {

bool AffichageDemande(const std::vector<String>& AParametres) {
  for (size_t I = 1; I < AParametres.size(); ++I)
    if (const String P = MajusculesAscii(AParametres[I]); P == u"-SVC" || P == u"/SVC") return false;
  for (const char* Variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (const char* V = std::getenv(Variable); V && *V) return true;
  return false;
}

namespace {
#ifndef NDEBUG
// The developer build's test hook (QV_IHM_ESSAI_CONFIRMATION=<file>): once the loop runs, a modal
// confirmation opens and waits; the file's appearance answers it with Escape. Its opening and
// its answer are written on the standard error stream.
void InstallerConfirmationEssai() {
  const char* Fichier = std::getenv("QV_IHM_ESSAI_CONFIRMATION");
  if (!Fichier || !*Fichier) return;
  auto* Attente = new QTimer(qApp);
  Attente->setInterval(50);
  QObject::connect(Attente, &QTimer::timeout, qApp, [Attente, Chemin = std::string(Fichier)] {
    if (!Application().Running) return;
    Attente->stop();
    QTimer Reponse;
    Reponse.setInterval(100);
    QObject::connect(&Reponse, &QTimer::timeout, [&Chemin] {
      if (!std::filesystem::exists(Chemin) || BoitesAffichees().empty()) return;
      QKeyEvent Echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(BoitesAffichees().back(), &Echap);
    });
    Reponse.start();
    std::fprintf(stderr, "confirmation d'essai ouverte\n");
    std::fflush(stderr);
    const Integer R = AfficherMessage(true, u"Confirmation d'essai", u"", GBM_Confirmation, BM_Oui | BM_Non);
    std::fprintf(stderr, "confirmation d'essai répondue %d\n", int(R));
    std::fflush(stderr);
    Attente->deleteLater();
  });
  Attente->start();
}
#endif
}  // namespace

int ExecuterServeurIHM(int argc, char** argv) {
  std::vector<String> Parametres;
  for (int I = 0; I < argc; ++I) Parametres.push_back(Utf8VersString(argv[I]));
  // The same server as quorvale-serveur, beside it: its name, and so its settings, journal and
  // instance slot.
  if (!Parametres.empty())
    Parametres[0] = Utf8VersString((std::filesystem::path(StringVersUtf8(Parametres[0])).parent_path() / "quorvale-serveur").string());
  if (!AffichageDemande(Parametres)) return ExecuterProgramme(std::move(Parametres));

  // The one loop: Qt's dispatcher of the main thread over the platform loop, before the
  // application object (Qt takes it then, and frees it with the thread's data).
  auto* Dispatcheur = new TDispatcheurPlateforme();
  Dispatcheur->AvantAttente = [] { TServicesApplication::Invoquer(TServicesApplication::S_Defaut); };
  QCoreApplication::setEventDispatcher(Dispatcheur);
  QApplication App(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  DemarrerAffichageQt();
  InstallerAfficheursQt();
  InstallerDialogueAssertionQt();
  TCreateurProgression Precedent = DefinirCreateurProgression(CreerProgressionQt);
  // The base-file manager asks and tells through the windows (the headless server keeps its
  // silent prompts).
  TFabriqueIHMGestionFichier FabriquePrecedente = DefinirFabriqueIHMGestionFichier(
      [] { return TRef<IIHMGestionFichier>(Creer<TIHMGestionFichierAppGraphique>().get()); });
  // A mail sent with incomplete settings opens the connection settings window; the update
  // check tells the operator in its window.
  const TDemandeParametresSmtp DemandePrecedente = DefinirDemandeParametresSmtp(EditerParametresSmtp);
  const TFabriqueFenetreMiseAJour FenetrePrecedente = DefinirFabriqueFenetreMiseAJour(nullptr);
  InstallerFenetreMiseAJourQt();
  // An import's class and group changes are chosen on their screen.
  InstallerAfficheurMAJClassePostImport();
  // The update check at launch, once the application runs (nothing without the service's
  // address, or when the operator asked not to be told).
  auto* AttenteLancement = new QTimer(qApp);
  AttenteLancement->setInterval(50);
  QObject::connect(AttenteLancement, &QTimer::timeout, qApp, [AttenteLancement] {
    if (!Application().Running) return;
    AttenteLancement->stop();
    AttenteLancement->deleteLater();
    if (const TRef<IInformationApplication> Info = ExtensionMemorisee<IInformationApplication>())
      TMajLogicielSW::MAJAuto(true, true, Info->GetVersion(), MajOR_VersionSuperieure);
  });
  AttenteLancement->start();
#ifndef NDEBUG
  InstallerConfirmationEssai();
#endif
  const int Code = ExecuterProgramme(std::move(Parametres));
  DefinirFabriqueFenetreMiseAJour(FenetrePrecedente);
  DefinirAfficheurMAJClassePostImport({});
  DefinirDemandeParametresSmtp(DemandePrecedente);
  DefinirFabriqueIHMGestionFichier(std::move(FabriquePrecedente));
  DefinirCreateurProgression(std::move(Precedent));
  RetirerAfficheursQt();
  DefinirDialogueAssertion(nullptr);
  ArreterAffichageQt();
  return Code;
}

}  // namespace qv
