#include "program/ihm/ServeurIHM.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/ServiceQuorvale.h"
#include "core/base/Unicode.h"
#include "core/config/IntercepteurAssertion.h"
#include "core/config/I_InformationApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/GenerationExtensions.h"
#include "core/systeme/VerrousInstances.h"
#include "program/AdministrationServeur.h"
#include "admin/hosting/AdminGestionBase.h"
#include "program/Modules.h"
#include "program/ihm/PatienceQt.h"
#include "ui/screens/EcnMAJClassePostImport.h"
#include "ui/screens/EcnCorrespondanceCahierTexte.h"
#include "ui/screens/EcnSelection.h"
#include "ui/screens/EcnServeurPrincipal.h"
#include "ui/screens/FicheParametresInternetQt.h"
#include "ui/screens/IHMGestionFichierAppGraphique.h"
#include "ui/screens/NetUserSkinee.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/DialoguesFichiers.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/DispatcheurPlateforme.h"
#include "ui/widgets/DemarrageQt.h"
#include "program/impression/DefinitionImpressionProgramme.h"
#include "ui/screens/FicheCourrierAssistance.h"
#include "ui/screens/AdminImportExportFenetre.h"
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

// QV_IHM_ESSAI_BOITES=1: every box that opens is closed with Escape, its closing written on the
// standard error stream.
void InstallerFermetureBoitesEssai() {
  const char* Boites = std::getenv("QV_IHM_ESSAI_BOITES");
  if (!Boites || !*Boites) return;
  auto* Attente = new QTimer(qApp);
  Attente->setInterval(50);
  QObject::connect(Attente, &QTimer::timeout, qApp, [] {
    if (BoitesAffichees().empty()) return;
    std::fprintf(stderr, "boîte d'essai fermée\n");
    std::fflush(stderr);
    QKeyEvent Echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(BoitesAffichees().back(), &Echap);
  });
  Attente->start();
}

// QV_IHM_ESSAI_CONNEXION=<password>;<password>...: the supervisor's login dialog at start takes
// those passwords in turn, then is cancelled.
TFicheModale::TPilote InstallerConnexionEssai() {
  const char* Liste = std::getenv("QV_IHM_ESSAI_CONNEXION");
  auto MotsDePasse = std::make_shared<std::vector<QString>>();
  for (const QString& M : QString::fromUtf8(Liste).split(QLatin1Char(';'))) MotsDePasse->push_back(M);
  auto Rang = std::make_shared<size_t>(0);
  return TFicheModale::DefinirPilote([MotsDePasse, Rang](TFicheModale& AFiche) {
    auto* Dialogue = dynamic_cast<TPasswordDlgSkinee*>(&AFiche);
    if (!Dialogue || *Rang >= MotsDePasse->size()) {
      AFiche.FermerAvec(mrCancel);
      return;
    }
    std::fprintf(stderr, "connexion d'essai %zu\n", *Rang + 1);
    std::fflush(stderr);
    Dialogue->EditMotDePasse->setText((*MotsDePasse)[(*Rang)++]);
    Dialogue->OKBtn->DeclencherClic();
  });
}

// QV_IHM_ESSAI_CAPTURE=<file>: the main window, once the loop shows it, written as a PNG picture;
// with QV_IHM_ESSAI_MINIMISEE set, minimised then.
void CapturerFenetreEssai(TFormServeurPrincipal* AFenetre) {
  const char* Fichier = std::getenv("QV_IHM_ESSAI_CAPTURE");
  const char* Minimisee = std::getenv("QV_IHM_ESSAI_MINIMISEE");
  QTimer::singleShot(0, AFenetre, [AFenetre, Chemin = std::string(Fichier ? Fichier : ""), Minimiser = Minimisee && *Minimisee] {
    if (!Chemin.empty() && AFenetre->grab().save(QString::fromStdString(Chemin), "PNG"))
      std::fprintf(stderr, "fenêtre principale enregistrée\n");
    if (Minimiser) {
      AFenetre->showMinimized();
      std::fprintf(stderr, "fenêtre principale minimisée\n");
    }
    std::fflush(stderr);
  });
}
#endif

constexpr char CDemandeFenetre[] = "AFFICHER\n";
}  // namespace

String CheminFenetreInstance(const String& ANomInstance) {
  String Nom = ANomInstance;
  for (char16_t& C : Nom)
    if (!((C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9') || C == u'.' || C == u'-')) C = u'_';
  return DossierVerrousInstances() + u"/" + Nom + u".fenetre";
}

bool DemanderFenetreInstance(const String& ANomInstance) {
  QLocalSocket Socket;
  Socket.connectToServer(QString::fromStdString(StringVersUtf8(CheminFenetreInstance(ANomInstance))));
  if (!Socket.waitForConnected(1000)) return false;
  Socket.write(CDemandeFenetre, sizeof(CDemandeFenetre) - 1);
  const bool Ecrit = Socket.waitForBytesWritten(1000);
  Socket.disconnectFromServer();
  return Ecrit;
}

// ---------------------------------------------------------------------------------------------
// The window steps

std::unique_ptr<QObject> EcouterFenetreInstance(const String& ANomInstance, std::function<void()> ARamener) {
  const QString Chemin = QString::fromStdString(StringVersUtf8(CheminFenetreInstance(ANomInstance)));
  QLocalServer::removeServer(Chemin);
  auto Ecoute = std::make_unique<QLocalServer>();
  Ecoute->setSocketOptions(QLocalServer::UserAccessOption);
  if (!Ecoute->listen(Chemin)) return {};
  QLocalServer* Serveur = Ecoute.get();
  QObject::connect(Serveur, &QLocalServer::newConnection, Serveur, [Serveur, ARamener = std::move(ARamener)] {
    while (QLocalSocket* Socket = Serveur->nextPendingConnection()) {
      QObject::connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
      // A peer that says nothing is dropped after a second.
      QTimer::singleShot(1000, Socket, [Socket] { Socket->abort(); });
      QObject::connect(Socket, &QLocalSocket::readyRead, Socket, [Socket, ARamener] {
        // Only the request itself, whole, is heard; anything else closes the socket.
        const QByteArray Demande(CDemandeFenetre);
        const QByteArray Lu = Socket->peek(Demande.size() + 1);
        if (Lu.size() < Demande.size() && Demande.startsWith(Lu)) return;
        if (Lu == Demande) ARamener();
        Socket->abort();
      });
    }
  });
  return Ecoute;
}

void PresenterApplicationIHM(const String& ATitre) {
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ChargerGraphiqueRessource(u"VLTSERVEUR"))));
  QGuiApplication::setApplicationDisplayName(QString::fromStdString(StringVersUtf8(ATitre)));
}

void LancerMiseAJourAutomatiqueIHM() {
  // Nothing without the service's address, or when the operator asked not to be told.
  auto* AttenteLancement = new QTimer(qApp);
  AttenteLancement->setInterval(50);
  QObject::connect(AttenteLancement, &QTimer::timeout, qApp, [AttenteLancement] {
    if (!Application().Running) return;
    AttenteLancement->stop();
    AttenteLancement->deleteLater();
    if (const TRef<IInformationApplication> Info = ExtensionMemorisee<IInformationApplication>())
      if (TMajLogicielSW::MAJAuto(true, true, Info->GetVersion(), MajOR_VersionSuperieure)) Application().Terminate();
  });
  AttenteLancement->start();
}

namespace {
// The administrator's authentication through the login dialog.
class TAdminServeurAuthentificationIHM : public TAdminServeurAuthentification {
 public:
  bool AuthentifierAdministrateur() override { return ConnecterAdministrateur(); }
};
}  // namespace

void PublierAuthentificationIHM() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IAdministrationAuthentification::IID,
      TRef<IInterface>(static_cast<IAdministrationAuthentification*>(Creer<TAdminServeurAuthentificationIHM>().get())));
}

void PublierDefinitionImpressionIHM() { PublierDefinitionImpression(GererEnvoiDUneBaseALAssistance); }

void PublierAdminImportExportIHM() { PublierAdminImportExportFenetre(); }
void RetirerAdminImportExportIHM() { RetirerAdminImportExportDonnees(); }

bool ConnecterSuperviseurIHM() {
#ifndef NDEBUG
  if (std::getenv("QV_IHM_ESSAI_CONNEXION")) {
    const TFicheModale::TPilote Precedent = InstallerConnexionEssai();
    const bool Connecte = ConnecterAdministrateur();
    TFicheModale::DefinirPilote(Precedent);
    return Connecte;
  }
#endif
  return ConnecterAdministrateur();
}

TFormServeurPrincipal* CreerFenetreServeurIHM(std::function<void()> ATerminer) {
  auto* Fenetre = new TFormServeurPrincipal(nullptr);
  AppliquerSkinFiche(*Fenetre->PanelServeur, 0);
  Fenetre->AbonnerEvenements(true);
  Fenetre->SurFermeture = std::move(ATerminer);
  if (!TFicheGlobale::Instance()) new TFicheGlobale(qApp);
  Fenetre->show();
#ifndef NDEBUG
  CapturerFenetreEssai(Fenetre);
#endif
  return Fenetre;
}

void InactiviteFenetreServeurIHM(TFormServeurPrincipal* AFenetre) { AFenetre->SurInactivite(); }

void NomBaseFenetreServeurIHM(TFormServeurPrincipal* AFenetre, const String& ANomFichier) { AFenetre->AfficherNomBase(ANomFichier); }

void RamenerFenetreServeurIHM(TFormServeurPrincipal* AFenetre) {
  AFenetre->setWindowState(AFenetre->windowState() & ~Qt::WindowMinimized);
  AFenetre->show();
  AFenetre->raise();
  AFenetre->activateWindow();
#ifndef NDEBUG
  if (std::getenv("QV_IHM_ESSAI_CAPTURE")) {
    std::fprintf(stderr, "fenêtre principale ramenée, minimisée : %d\n", AFenetre->isMinimized() ? 1 : 0);
    std::fflush(stderr);
  }
#endif
}

void LibererFenetreServeurIHM(TFormServeurPrincipal* AFenetre) {
  AFenetre->AbonnerEvenements(false);
  delete AFenetre;
}

int ExecuterServeurIHM(int argc, char** argv, const TFabriqueApplication& AFabrique) {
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
  // The homework-book entries left without course are attached on their screen (the selection
  // screen is made at its first use, once for the program).
  InstallerChoixCahiersDeTextesFenetre();
#ifndef NDEBUG
  InstallerConfirmationEssai();
  InstallerFermetureBoitesEssai();
#endif
  const int Code = ExecuterProgramme(std::move(Parametres), AFabrique);
  DefinirFabriqueFenetreMiseAJour(FenetrePrecedente);
  DefinirAfficheurMAJClassePostImport({});
  DefinirChoixCahiersDeTextes(nullptr);
  LibererFicheSelection();
  DefinirDemandeParametresSmtp(DemandePrecedente);
  DefinirFabriqueIHMGestionFichier(std::move(FabriquePrecedente));
  DefinirCreateurProgression(std::move(Precedent));
  RetirerAfficheursQt();
  DefinirDialogueAssertion(nullptr);
  ArreterAffichageQt();
  return Code;
}

}  // namespace qv
