/*
 * Takes the program from its command line to its shutdown, and holds the helpers this needs.
 * Executer lets TraiterLigneDeCommande act first; a zero answer leads on to Initialiser, Demarrer,
 * BoucleMessages and Finaliser. FCompteurInitialiser links the two ends, so that nested calls set
 * up and tear down once. The registered application is shared through GApplicationCourante, and
 * the user's folder names are built from it, so registration comes before them. The service
 * identity lives in TServiceNTQuorvale: the command-line switches fill it, then the install or
 * uninstall reads it.
 */
#include "app/ApplicationQuorvale.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/CmdLine.h"
#include "app/InformationApplication.h"
#include "app/ServiceNTQuorvale.h"
#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/config/IntercepteurAssertion.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVPath.h"
#include "core/systeme/VerrousInstances.h"
#include "core/config/Registre.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/objets/Version.h"
#include "core/config/Xml.h"

namespace qv {

namespace fs = std::filesystem;

// Texte fills the %s and %d placeholders from the values its caller lists, so a reworded text must
// keep the same placeholders in the same order.
QV_RESOURCESTRING(SApplicationNonInitialisee, u"Quorvale : Application non initialisée")
QV_RESOURCESTRING(STranstypageIncorrect, u"Transtypage de classe incorrect")
QV_RESOURCESTRING(SErreurBaseDeDonnees, u"Erreur Base de données")
QV_RESOURCESTRING(SDetailResultat, u"Détail :")
QV_RESOURCESTRING(SUneSeuleInstance, u"Cette application ne peut être lancée qu'une seule fois sur ce poste.")
QV_RESOURCESTRING(SNInstances, u"Cette application ne peut être lancée que %d fois sur ce poste.")
QV_RESOURCESTRING(SBibliothequeXmlIntrouvable,
                  u"La bibliothèque XML (libxml2) est introuvable ou trop ancienne.\r\n"
                  u"Veuillez installer les mises à jour du système, ou une version plus récente de libxml2.")
QV_RESOURCESTRING(SParametreManquant, u"Paramètre \"%s\" manquant")
QV_RESOURCESTRING(SSeraServiceWindows, u"Au prochain démarrage de l'ordinateur %s sera exécuté comme un service Windows.")
QV_RESOURCESTRING(SNeSeraPlusServiceWindows,
                  u"Au prochain démarrage de l'ordinateur %s ne sera plus exécuté comme un service Windows.")
QV_RESOURCESTRING(SRenouvelerPlusTard, u"Veuillez renouveler l'opération plus tard.")

// ---------------------------------------------------------------------------------------------
// The current application

namespace {
// Not owned: nothing here deletes the application, and the pointer has to be cleared with
// OublierApplicationCourante before the object goes away.
TApplicationQuorvale* GApplicationCourante = nullptr;
}  // namespace

TApplicationQuorvale* GetApplicationCourante() {
  if (!GApplicationCourante) throw Exception(Texte(SApplicationNonInitialisee));
  return GApplicationCourante;
}

// A second registration is silently ignored until OublierApplicationCourante has run, so an
// application created later cannot replace the one in use.
void EnregistrerApplicationCourante(TApplicationQuorvale* AApplication) {
  if (!GApplicationCourante) GApplicationCourante = AApplication;
}

void OublierApplicationCourante() { GApplicationCourante = nullptr; }

TApplicationCommuneQuorvale* GetApplicationCommune() {
  // With no registered application, GetApplicationCourante raises its own error first; the cast
  // error therefore means that one exists but belongs to another class.
  auto* A = dynamic_cast<TApplicationCommuneQuorvale*>(GetApplicationCourante());
  if (!A) throw EInvalidCast(Texte(STranstypageIncorrect));
  return A;
}

// Both conditions count: a service object may exist in a program started normally, and only
// EstLance tells that it runs as a service.
bool EstEnModeService() {
  const TServiceNTQuorvale* S = TServiceNTQuorvale::Instance();
  return S && S->EstLance();
}

bool ServiceNTEstInstalle() { return EtatServiceNT() != 0; }

// Zero stands for a service that is not installed, and is also the answer when the process has no
// service object; ServiceNTEstInstalle relies on this.
Cardinal EtatServiceNT() {
  const TServiceNTQuorvale* S = TServiceNTQuorvale::Instance();
  return S ? TServiceControlManager::EtatDuServiceNT(S->Identifiant()) : 0;
}

// ---------------------------------------------------------------------------------------------
// Folders

namespace {
// Creates a single level, so the parent must exist already; a folder that is already there is no
// error. As failures are dropped, a caller learns of one only when it uses the folder.
void CreerNiveau(const String& ADossier) {
  std::error_code Erreur;
  fs::create_directory(detail::CheminSysteme(ADossier), Erreur);  // a failure is not reported
}

// Raises when no application is registered, before any folder is created. Without application
// information the version is a default TypeVersion, and the path is still built.
String RepertoireSous(const String& ABase) {
  const TApplicationQuorvale* A = GetApplicationCourante();
  const TRef<IInformationApplication> Info = GetInformationApplication();
  const TypeVersion Version = Info ? Info->GetVersion() : TypeVersion{};
  // The user's data folder itself may not exist yet on a new account.
  std::error_code Erreur;
  fs::create_directories(detail::CheminSysteme(ABase), Erreur);
  String D = IncludeTrailingPathDelimiter(ABase) + u"Quorvale";
  CreerNiveau(D);
  // The major version and the class name are part of the folder name, so two major versions, or
  // two application classes of one program, do not share files. Program "Serveur" in version 3.2
  // with class TApplicationCommuneQuorvale gives "Serveur-3-TApplicationCommuneQuorvale".
  D = IncludeTrailingPathDelimiter(D) + A->NomApplication() + u"-" + VersionEnChaine(TronquerVersion(Version, 1), u".") +
      u"-" + A->ClasseObjet().NomClasse();
  CreerNiveau(D);
  return IncludeTrailingPathDelimiter(D);
}
}  // namespace

String GetRepertoireDonnees() {
  const String Base = TDirectory::SpecialFolder(CSIDL_APPDATA);
  // The fallback is the program's folder itself: no Quorvale subfolder is added or created there.
  if (Base.empty()) return RepertoireApplication();
  return RepertoireSous(Base);
}

String GetRepertoireTemporaire() { return RepertoireSous(TPath::RepertoireTemporaire()); }

// ---------------------------------------------------------------------------------------------
// Results

void ConcatenerMessagesResultat(const TRef<IResultat>& AResultat, bool AAvecTitres, const String& ASeparateur,
                                String& AMessage) {
  // The previous content of AMessage is replaced, not extended, and a null result leaves it empty.
  // Only direct sub-results are added, each preceded by the separator: message "A", one sub-result
  // "B" titled "T" and separator "; " give "A; T", a line break, then "B".
  AMessage = AResultat ? AResultat->GetMessage() : String();
  if (!AResultat) return;
  for (const TRef<IResultat>& R : AResultat->GetResultats()) {
    AMessage += ASeparateur;
    if (AAvecTitres)
      if (const TRef<IResultatAvecTitre> T = Supports<IResultatAvecTitre>(R))
        if (!T->GetTitre().empty()) AMessage += T->GetTitre() + u"\r\n";
    AMessage += R->GetMessage();
  }
}

void ConcatenerSousResultats(const TRef<IResultat>& AResultat, bool AAvecTitres, const String& ASeparateur,
                             String& AMessage) {
  // Puts each sub-result on its own line by adding a line break before the separator: "A", "B" and
  // separator "- " give "A", then "- B" on the next line.
  ConcatenerMessagesResultat(AResultat, AAvecTitres, u"\r\n" + ASeparateur, AMessage);
}

String ConstruireDetailResultat(const TRef<IResultat>& AResultat) {
  if (!AResultat) return {};
  String M = AResultat->GetMessage();
  // The detail heading appears only when there are sub-results; otherwise the message is returned
  // as it is, with no final line break. With sub-results, every one of them ends with a line
  // break, including the last.
  if (AResultat->NbResultats() > 0) {
    M += u"\r\n\r\n" + Texte(SDetailResultat) + u"\r\n";
    for (const TRef<IResultat>& R : AResultat->GetResultats()) M += R->GetMessage() + u"\r\n";
  }
  return M;
}

void AfficherResultat(const TRef<IResultat>& AResultat, const String& ATitre, bool AIgnorerAnnulation) {
  // Nothing is shown for a null result, nor for a cancellation when the caller asks to ignore
  // those; otherwise a cancellation is displayed like another result.
  if (!AResultat || (AIgnorerAnnulation && AResultat->EstAnnulation())) return;
  AfficherMessageTexte(ATitre, ConstruireDetailResultat(AResultat),
                       AResultat->EstErreur() ? TypeGenreMessage::Erreur : TypeGenreMessage::Information);
}

// ---------------------------------------------------------------------------------------------
// Service switches

namespace {
String NomApplicationInformation() {
  const TRef<IInformationApplication> Info = GetInformationApplication();
  return Info ? Info->GetTitreApplication() : String();
}

void InstallerEtInformerService(const String& ANomApplication) {
  TServiceNTQuorvale* S = TServiceNTQuorvale::Instance();
  // A missing service object counts as a failure and leads to the "try later" text, as a refused
  // installation does.
  const bool Ok = S && TServiceControlManager::InstallerServiceNT(*S);
  const String Message = Ok ? Texte(SSeraServiceWindows, {ANomApplication}) : Texte(SRenouvelerPlusTard);
  // The install switch keeps this quiet on success and on failure alike, so an unattended run is
  // not held by a message.
  if (!TCmdLine::Present(u"install")) AfficherMessageTexte({}, Message, TypeGenreMessage::Information);
}

void DesinstallerEtInformerService(const String& ANomApplication) {
  TServiceNTQuorvale* S = TServiceNTQuorvale::Instance();
  const bool Ok = S && TServiceControlManager::DesinstallerServiceNT(*S);
  const String Message = Ok ? Texte(SNeSeraPlusServiceWindows, {ANomApplication}) : Texte(SRenouvelerPlusTard);
  if (!TCmdLine::Present(u"uninstall")) AfficherMessageTexte({}, Message, TypeGenreMessage::Information);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// TApplicationQuorvale

QV_DEFINIR_CLASSE(TApplicationQuorvale, TObjetInterfacable)
QV_DEFINIR_CLASSE(TApplicationDBQuorvale, TApplicationQuorvale)
QV_DEFINIR_CLASSE(TApplicationCommuneQuorvale, TApplicationDBQuorvale)

TApplicationQuorvale::TApplicationQuorvale()
    : TObjetInterfacable(false), FEvenements(std::make_unique<TMulticastEventsManager>()) {
  String Programme = TCmdLine::ParamStr(0);
  if (Programme.empty()) Programme = RepertoireApplication();
  // Keeps the bare name, which also names the user's folders: "/opt/quorvale/Serveur.bin" becomes
  // "Serveur". Renaming the program file therefore changes the folder where its data is looked
  // for.
  FNomApplication = ChangeFileExt(ExtractFileName(Programme), u"");
  DefinirIdentiteService();
}

TApplicationQuorvale::~TApplicationQuorvale() = default;

// The service accessors below keep no copy in the application. Without a service object the
// getters answer an empty string and the setters drop the value without an error.
String TApplicationQuorvale::IdentifiantService() const {
  const auto* S = TServiceNTQuorvale::Instance();
  return S ? S->Identifiant() : String();
}
void TApplicationQuorvale::SetIdentifiantService(const String& A) {
  if (auto* S = TServiceNTQuorvale::Instance()) S->SetIdentifiant(A);
}
String TApplicationQuorvale::TitreService() const {
  const auto* S = TServiceNTQuorvale::Instance();
  return S ? S->Titre() : String();
}
void TApplicationQuorvale::SetTitreService(const String& A) {
  if (auto* S = TServiceNTQuorvale::Instance()) S->SetTitre(A);
}
String TApplicationQuorvale::DescriptionService() const {
  const auto* S = TServiceNTQuorvale::Instance();
  return S ? S->Description() : String();
}
void TApplicationQuorvale::SetDescriptionService(const String& A) {
  if (auto* S = TServiceNTQuorvale::Instance()) S->SetDescription(A);
}
String TApplicationQuorvale::ParametresService() const {
  const auto* S = TServiceNTQuorvale::Instance();
  return S ? S->ParametresLigneDeCommande() : String();
}
void TApplicationQuorvale::SetParametresService(const String& A) {
  if (auto* S = TServiceNTQuorvale::Instance()) S->SetParametresLigneDeCommande(A);
}
String TApplicationQuorvale::GroupeService() const {
  const auto* S = TServiceNTQuorvale::Instance();
  return S ? S->Groupe() : String();
}
void TApplicationQuorvale::SetGroupeService(const String& A) {
  if (auto* S = TServiceNTQuorvale::Instance()) S->SetGroupe(A);
}
// The qv:: qualifier is needed: without it the name would resolve to this method, which would call
// itself endlessly.
bool TApplicationQuorvale::EstEnModeService() const { return qv::EstEnModeService(); }

// The title is ignored at this level; TApplicationCommuneQuorvale overrides this method and the
// next one to pass it on.
void TApplicationQuorvale::AfficherErreur(const String&, const String& AMessage) {
  AfficherMessageTexte({}, AMessage, TypeGenreMessage::Erreur);
}

void TApplicationQuorvale::AfficherCompteRendu(const String&, const String& AMessage) {
  AfficherMessageTexte({}, AMessage, TypeGenreMessage::Information);
}

void TApplicationQuorvale::InstallerServiceNT() { InstallerEtInformerService(NomApplicationInformation()); }

void TApplicationQuorvale::DesinstallerServiceNT() { DesinstallerEtInformerService(NomApplicationInformation()); }

void TApplicationQuorvale::Executer() {
  try {
    // An action done from the command line leaves here, before Initialiser, so there is nothing to
    // finalise.
    if (TraiterLigneDeCommande() != 0) return;
    try {
      try {
        Initialiser();
        Demarrer();
      } catch (const EAbort&) {
        // An abort ends the run with exit code 1 and no message. Terminate does not skip the rest:
        // BoucleMessages is still entered, finds the termination request, runs the default
        // services a last time and stops them, then Finaliser follows.
        Application().ExitCode = 1;
        Application().Terminate();
      } catch (const Exception& E) {
        Application().ExitCode = 1;
        if (!E.Message().empty()) AfficherErreur({}, E.Message());
        Application().Terminate();
      }
      BoucleMessages();
    } catch (...) {
      // Reached by what the inner handlers do not catch: another type of exception during the
      // start, or one leaving BoucleMessages. Finaliser runs here and the rethrow bypasses the
      // normal call below, so it is not run twice.
      Application().ExitCode = 1;
      Finaliser();
      throw;
    }
    Finaliser();
  } catch (...) {
    // Nothing escapes the run; the program halts.
  }
}

void TApplicationQuorvale::Initialiser() {
  // The counter goes up before any work, so a failure further down leaves it at 1 and Finaliser
  // still undoes what was set up. A nested call only moves it from 1 to 2 and returns.
  if (FCompteurInitialiser++ != 0) return;
  TApplicationPlateforme& Plateforme = Application();
  Plateforme.AnnulerTerminaison();
  InstallerIntercepteurAssertion();
  // The earlier idle handler is saved before being replaced, because SurInactivite calls it first;
  // in the reverse order it would be lost.
  FInactivitePrecedente = Plateforme.OnIdle;
  Plateforme.OnIdle = [this](bool& ADone) { SurInactivite(ADone); };
  if (EstEnModeService()) TServiceNTQuorvale::Instance()->Demarrer();
  // The end of the terminal's session never stops the program; SIGINT and SIGTERM stop it in
  // order through the loop.
  FSighupPrecedent = std::signal(SIGHUP, SIG_IGN);
  // Records whether the change of handler succeeded: Finaliser must not install SIG_ERR as if it
  // were a handler.
  FSighupDetourne = FSighupPrecedent != SIG_ERR;
  FSignaux = std::make_unique<asio::signal_set>(Plateforme.Contexte(), SIGINT, SIGTERM);
  AttendreSignal();
  Plateforme.Initialize();
}

// One async_wait covers one signal only, so SurSignal calls this again after each. The handler
// runs from the platform's asio context and not inside the system's signal handler, so it may call
// ordinary code.
void TApplicationQuorvale::AttendreSignal() {
  if (FSignaux)
    FSignaux->async_wait([this](const std::error_code& E, int ASignal) {
      // A cancelled wait completes after the signal set is gone, maybe after the application:
      // it touches nothing.
      if (!E) SurSignal(E, ASignal);
    });
}

void TApplicationQuorvale::SurSignal(const std::error_code& AErreur, int) {
  if (AErreur) return;  // the wait was cancelled
  if (EstEnModeService())
    TServiceNTQuorvale::Instance()->CtrlHandler(SERVICE_CONTROL_STOP);
  else
    Application().Terminate();
  // Armed again so that a further signal during a slow stop is still received here. When FSignaux
  // has been released, AttendreSignal does nothing.
  AttendreSignal();
}

void TApplicationQuorvale::Finaliser() {
  if (FCompteurInitialiser == 1) {
    // Subscribers hear of the closing first, while the service, the idle handler and the
    // components are still in place for them to use.
    FEvenements->Event<TNotifFermetureApplication>().Declencher();
    if (EstEnModeService()) TServiceNTQuorvale::Instance()->Arreter();
    // The idle handler captured this object, so it is detached before the application can be
    // destroyed.
    Application().OnIdle = nullptr;
    // Destroying the set cancels the pending wait, whose handler then receives an error and leaves
    // this object alone.
    FSignaux.reset();
    if (FSighupDetourne) std::signal(SIGHUP, FSighupPrecedent);
    FSighupDetourne = false;
    Application().DetruireComposants();
    RetirerIntercepteurAssertion();
  }
  // The test keeps the counter at zero when Finaliser is called without a matching Initialiser; a
  // negative value would prevent the next Initialiser from acting.
  if (FCompteurInitialiser > 0) --FCompteurInitialiser;
  if (TServiceNTQuorvale* S = TServiceNTQuorvale::Instance()) S->ArreterThreadService();
}

void TApplicationQuorvale::BoucleMessages() {
  TApplicationPlateforme& Plateforme = Application();
  Plateforme.Running = true;
  // Clears Running on every way out of the method, including an exception from the service calls
  // that follow the loop.
  struct TFinBoucle {
    ~TFinBoucle() { Application().Running = false; }
  } FinBoucle;
  while (!Plateforme.Terminated()) {
    try {
      // A ready message is handled at once; when none is waiting the TServicesApplication::S_Defaut services run
      // first, then the loop handles (or waits for) one.
      if (!Plateforme.ProcessMessage()) {
        TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
        Plateforme.HandleMessage();
      }
      if (!FPremierPassageFait) {
        // Set before the event fires: if a subscriber raises, the loop reports the exception and
        // goes on, and the event is not fired again on the next pass.
        FPremierPassageFait = true;
        FSurPremierPassage.Declencher(this);
      }
    } catch (...) {
      // An exception costs one pass, not the loop: it goes to the platform's handler and the
      // termination request is tested again.
      Plateforme.HandleException(std::current_exception());
    }
  }
  // A last pass of the default services comes before Arreter, so work queued by the final messages
  // gets its turn. Both calls are outside the loop's try: an exception here reaches Executer,
  // which still finalises.
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  TServicesApplication::Arreter();
}

// ADone is handed only to the earlier handler; the two later steps have no say in it.
void TApplicationQuorvale::SurInactivite(bool& ADone) {
  if (FInactivitePrecedente) FInactivitePrecedente(ADone);
  if (GestionnaireInactivite) GestionnaireInactivite();
  TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
}

// ---------------------------------------------------------------------------------------------
// TApplicationDBQuorvale

TApplicationDBQuorvale::TApplicationDBQuorvale() {
  // The manager is remembered so that the destructor can tell whether it is still the current one.
  // The member pointers name virtual methods, so an override such as
  // TApplicationCommuneQuorvale::SurErreurVerification is the one called.
  FEvenementsAbonnes = EvenementsServices();
  if (FEvenementsAbonnes) {
    FEvenementsAbonnes->Event<TErreurVerificationEvent>().Add(
        TErreurVerificationEvent(this, &TApplicationDBQuorvale::SurErreurVerification));
    FEvenementsAbonnes->Event<TActivationServiceEvent>().Add(
        TActivationServiceEvent(this, &TApplicationDBQuorvale::SurActivationService));
  }
}

TApplicationDBQuorvale::~TApplicationDBQuorvale() {
  // Unsubscribes only while the remembered manager is still the current one, since a replaced
  // manager may no longer exist. The handlers are rebuilt from the same object and method as in
  // the constructor; the two lists must stay in step, or the manager would keep a handler to a
  // destroyed object.
  if (FEvenementsAbonnes && FEvenementsAbonnes == EvenementsServices()) {
    FEvenementsAbonnes->Event<TErreurVerificationEvent>().Remove(
        TErreurVerificationEvent(this, &TApplicationDBQuorvale::SurErreurVerification));
    FEvenementsAbonnes->Event<TActivationServiceEvent>().Remove(
        TActivationServiceEvent(this, &TApplicationDBQuorvale::SurActivationService));
  }
}


// ---------------------------------------------------------------------------------------------
// TApplicationCommuneQuorvale

void TApplicationCommuneQuorvale::AfficherErreur(const String& ATitre, const String& AMessage) {
  AfficherMessageTexte(ATitre, AMessage, TypeGenreMessage::Information);
}

void TApplicationCommuneQuorvale::AfficherCompteRendu(const String& ATitre, const String& AMessage) {
  AfficherMessageTexte(ATitre, AMessage + u"\r\n", TypeGenreMessage::CompteRendu);
}

void TApplicationCommuneQuorvale::SurErreurVerification(const TRef<IErreur>& AErreur) {
  AfficherCompteRendu(Texte(SErreurBaseDeDonnees), ConstruireDetailResultat(TRef<IResultat>(AErreur.get())));
}

Integer TApplicationCommuneQuorvale::TraiterLigneDeCommande() {
  Integer Reponse = TApplicationDBQuorvale::TraiterLigneDeCommande();
  if (Reponse != 0) return Reponse;
  Integer Action = 0;
  // The first match wins, so with several switches the removal of all matching services comes
  // before the removal of one, and that before an installation.
  if (TCmdLine::Present(u"DesinstallerServicesNTQuorvale"))
    Action = 3;
  else if (TCmdLine::Present(u"DesinstallerServiceNT"))
    Action = 2;
  else if (TCmdLine::Present(u"InstallerServiceNT"))
    Action = 1;
  else
    return 0;
  // Set before the try so that a missing parameter, once its message is shown, also ends the run
  // instead of starting the application.
  Reponse = 1;
  try {
    String Valeur, NomApplication, Critere;
    // Answers whether the switch had a value. When it is absent, an obligatory one raises with its
    // name, and an optional one leaves the destination untouched.
    auto Lire = [&](const char16_t* ASwitch, bool AObligatoire, String& ADestination) {
      if (TCmdLine::ValeurParam(ASwitch, Valeur))
        ADestination = Valeur;
      else if (AObligatoire)
        throw Exception(Texte(SParametreManquant, {ASwitch}));
      else
        return false;
      return true;
    };
    String Champ;
    // An installation requires Identifiant, Titre, Descriptif and NomApplication, a removal only
    // Identifiant and NomApplication. Optional values that are absent leave the identity as it
    // was, except the group, which is cleared.
    if (Lire(u"Identifiant", Action == 1 || Action == 2, Champ)) SetIdentifiantService(Champ);
    if (Lire(u"Titre", Action == 1, Champ)) SetTitreService(Champ);
    if (Lire(u"Descriptif", Action == 1, Champ)) SetDescriptionService(Champ);
    if (Lire(u"Groupe", false, Champ))
      SetGroupeService(Champ);
    else
      SetGroupeService({});
    Lire(u"NomApplication", Action == 1 || Action == 2, NomApplication);
    Lire(u"Critere", Action == 3, Critere);

    String Parametres;
    static const char16_t* const CAvecValeur[] = {u"Identifiant", u"Titre", u"Descriptif", u"Groupe",
                                                  u"NomApplication", u"Critere"};
    // Collects the arguments the service will be started with, leaving out those that only
    // describe the installation. From DesinstallerServiceNT, Identifiant, Srv, NomApplication,
    // App, Base, x it keeps "Base" and "x", each quoted and preceded by a space.
    for (Integer I = 1; I <= TCmdLine::ParamCount(); ++I) {
      if (TCmdLine::IemeParametreEst(I, u"InstallerServiceNT") || TCmdLine::IemeParametreEst(I, u"DesinstallerServiceNT"))
        continue;
      bool AvecValeur = false;
      for (const char16_t* S : CAvecValeur) AvecValeur = AvecValeur || TCmdLine::IemeParametreEst(I, S);
      if (AvecValeur) {
        // Skips the value as well as its switch; otherwise the value would be taken for a start
        // argument.
        ++I;
        continue;
      }
      Parametres += u" \"" + TCmdLine::ParamStr(I) + u"\"";
    }
    // Must come before the action below, which hands over the service object with the identity it
    // holds at that moment.
    SetParametresService(Parametres);

    if (Action == 1)
      InstallerEtInformer(NomApplication);
    else if (Action == 2)
      DesinstallerEtInformer(NomApplication);
    else
      DesinstallerServicesEtInformer(Critere);
  } catch (const Exception& E) {
    AfficherMessageTexte({}, E.Message(), TypeGenreMessage::Erreur);
  }
  return Reponse;
}

void TApplicationCommuneQuorvale::InstallerEtInformer(const String& ANomApplication) {
  InstallerEtInformerService(ANomApplication);
}

void TApplicationCommuneQuorvale::DesinstallerEtInformer(const String& ANomApplication) {
  DesinstallerEtInformerService(ANomApplication);
}

void TApplicationCommuneQuorvale::DesinstallerServicesEtInformer(const String& ACritere) {
  String Message;
  TServiceControlManager::DesinstallerServicesQuorvale(ACritere, Message);
  // The message is filled by the removal itself; an empty one shows nothing.
  if (!Message.empty()) AfficherMessageTexte({}, Message, TypeGenreMessage::Information);
}

// There is no elevated relaunch on this system: the service is registered directly, and the
// unit folder's rights decide (an operator without them runs the program with sudo).
void TApplicationCommuneQuorvale::InstallerServiceNT() { TApplicationDBQuorvale::InstallerServiceNT(); }
void TApplicationCommuneQuorvale::DesinstallerServiceNT() { TApplicationDBQuorvale::DesinstallerServiceNT(); }
void TApplicationCommuneQuorvale::LancerDesinstallationServicesQuorvale(const String& ACritere) {
  DesinstallerServicesEtInformer(ACritere);
}

void TApplicationCommuneQuorvale::Initialiser() {
  TApplicationDBQuorvale::Initialiser();
  // The inherited call has already counted this level, so the outermost one reads 1 here. Nested
  // calls stop, and the checks and the registration happen once.
  if (!EstNiveauExterne()) return;
  VerifierVersionWindows();
  VerifierMSXML();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                     TRef<IInterface>(Creer<TGestionnaireInterlocuteurs>().get()));
}

void TApplicationCommuneQuorvale::Demarrer() {
  TApplicationDBQuorvale::Demarrer();
  // A commit mode that is already registered is kept, so a layer can provide its own before this
  // call, and a repeated Demarrer adds nothing.
  if (!TSingletonDictionnaireExtensions::GetExtension(IModeCommit::IID))
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID,
                                                       TRef<IInterface>(Creer<TModeCommitApplication>().get()));
}

void TApplicationCommuneQuorvale::Finaliser() {
  // Read before the inherited Finaliser, which lowers the counter from 1 to 0; tested afterwards,
  // the level would no longer look like the outermost and the locks would stay held.
  const bool Externe = EstNiveauExterne();
  if (Externe) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
  }
  TApplicationDBQuorvale::Finaliser();
  // Released last, so that another instance waiting for the slot cannot start while this one is
  // still closing.
  if (Externe) LibererVerrousInstances();  // the instance slots, and their lock files
}

// Every Linux system this program builds on is recent enough.
void TApplicationCommuneQuorvale::VerifierVersionWindows() {}

// Tests the library by use: a small document is built and written, and the element must appear in
// the bytes. The exception thrown inside only leads to the handler, which turns every failure into
// the one message for the user.
void TApplicationCommuneQuorvale::VerifierMSXML() {
  try {
    TDocumentXml Document(u"racine");
    Document.Racine().AjouterElement(u"noeud");
    if (Document.VersOctets().find("<noeud") == std::string::npos) throw Exception();
  } catch (...) {
    throw Exception(Texte(SBibliothequeXmlIntrouvable));
  }
}

// ---------------------------------------------------------------------------------------------
// Instances

void TApplicationCommuneQuorvale::LimiterInstances(bool AAvecMessage, const String& ANom, Integer ANombre,
                                                   const String&) {
  const String Titre = Application().Title;
  const size_t Separateur = Titre.find_last_of(u"\\:/");
  // Keeps what follows the last separator of the title, which may be a path:
  // "/opt/quorvale/Serveur" gives "Serveur".
  const String T = Separateur == String::npos ? Titre : Titre.substr(Separateur + 1);
  // Tries the slot names in order and keeps the first free one. With ANom "Serveur" and ANombre 3
  // they are "Serveur", "Serveur2" and "Serveur3"; an empty ANom uses the title instead. Programs
  // that share a limit must therefore pass the same name. With ANombre at zero or below no slot is
  // tried and the method raises.
  for (Integer K = 1; K <= ANombre; ++K) {
    String Nom = ANom;
    if (K > 1) Nom = (ANom.empty() ? T : ANom) + IntToStr(K);
    if (Nom.empty()) Nom = T;
    // No window to bring forward: the other instance runs without one.
    if (PrendreVerrouInstance(Nom)) return;
  }
  if (!AAvecMessage) throw Exception();
  throw Exception(ANombre == 1 ? Texte(SUneSeuleInstance) : Texte(SNInstances, {ANombre}));
}

}  // namespace qv
