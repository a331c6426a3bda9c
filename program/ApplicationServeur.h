// The product's application layers and the server application, the last class of the chain
// (ApplicationQuorvale.h) and the one the program creates.
//
// The server's start is a fixed sequence of steps. It creates the network server (inactive) with
// its interlocutors, opens the users base, publishes the connected user, asks the supervisor's
// password outside service mode, loads the start-up base and puts the server in service with
// it, and starts the administration console when its settings ask for it; the window steps (the
// program's icon, the update at launch, the main window and its idle procedure) and the
// synchronisation verifier are virtual steps that do nothing here: the windowed program
// (program/ihm) fills the window steps. The program limits itself to one instance per machine, runs its loop with the idle-time services
// and scheduled tasks, and stops in order: the server stopped, the served base saved and
// closed, the users base closed.
#pragma once

#include <memory>

#include "admin/AdministrationHttpVeltracServeur.h"
#include "app/ApplicationQuorvale.h"
#include "admin/served/ParametresServeur.h"
#include "verify/files/VerificateurNetFichiers.h"

namespace qv {

class TModuleVLTServeurDonnees;
class TTimer;
struct IAdministrationGestionPublication;
class TParametreSecuriteClientServeur;
class TJournalHttpPeriodiqueSimple;

// The event journal's layer.
class TApplicationVeltrac : public TApplicationCommuneQuorvale {
  QV_CLASSE(TApplicationVeltrac)
 public:
  void Initialiser() override;
  void Demarrer() override;
  void Finaliser() override;
};

// The product's base layer: the settings store.
class TApplicationVeltracBase : public TApplicationVeltrac {
  QV_CLASSE(TApplicationVeltracBase)
 public:
  void Initialiser() override;
  void Demarrer() override;
  void Finaliser() override;

 protected:
  // Called last by Demarrer, for the layers above.
  virtual void DemarrageProduit() {}
};

class TApplicationServeur : public TApplicationVeltracBase {
  QV_CLASSE(TApplicationServeur)
 public:
  TApplicationServeur();
  ~TApplicationServeur() override;

  void DefinirIdentiteService() override;
  // Besides the service switches: "install" and "uninstall", with "porttcp", "portudp", "base"
  // and "portsoap", store the settings, register or unregister the service silently and stop.
  Integer TraiterLigneDeCommande() override;
  void Initialiser() override;
  void Demarrer() override;
  void Finaliser() override;
  void SuspendreNotifications(bool ASuspendre) override;

  // The platform's handler of unhandled exceptions: one journal line, nothing shown.
  void SurExceptionApplication(std::exception_ptr AException);

  const TypeParametresConnexionServeur& ParametresConnexion() const { return FParametresConnexion; }
  // The server data module; none before the start and after the stop.
  TModuleVLTServeurDonnees* ModuleServeur() const { return FModuleServeur.get(); }

 protected:
  virtual void PublierServices();
  // The skin manager (ranks 0 and 1, the server's pictures), published as IGestionSkin; its
  // pictures come from the loader the display's start installed (none without a display).
  virtual void PublierSkin();
  // The platform application's title, from the application information.
  virtual void PresenterApplication();
  // One instance per machine: the slot NomInstancesServeur(), its message outside service mode.
  virtual void LimiterInstancesServeur();
  // The start-up steps of the windows (see the top of the file).
  virtual void MiseAJourAutomatique() {}         // outside service mode, the update at launch
  // The users base: its store published under IGestionBaseUtilisateurs and
  // IGestionNetBaseUtilisateurs, its file "Vlt2011.profils" in the data folder loaded (created
  // when missing) and saved; a file that cannot be had stops the start ("Problème fichier
  // profils").
  virtual void OuvrirBaseUtilisateurs();
  // The server data module with its server component (inactive), published as IServeur and
  // IServeurDonnees, the stored connection settings applied to it.
  virtual void CreerModuleServeur();
  // The diffusion interlocutors of kinds 1, 2, 8 and 4 over the server component, registered
  // before the users base is opened, so that its publication reaches the kind-8 one.
  virtual void ConstruireInterlocuteurs();
  // The connected-user manager over the users base, reset, published.
  virtual void CreerGestionUtilisateurConnecte();
  // Outside service mode, when the supervisor "SPR" has a password: asked under "Connexion de
  // l'administrateur"; a wrong one, or no terminal to ask it on, raises "Pas de connexion".
  virtual void ConnecterSuperviseur();
  // The password typed on the controlling terminal, without echo, is AAttendu; false without
  // a terminal.
  virtual bool DemanderMotDePasse(const String& AAttendu);
  virtual void CreerFenetrePrincipale() {}       // the main window and its idle procedure
  // The network server told the identifier of the server profile the users base uses now.
  virtual void DonnerProfilServeur();
  // The synchronisation verifier over the network server (the base verifiers' debugging aid,
  // which checks the base's files around each request): freed with the main window at stop.
  virtual void CreerVerificateurSynchro() {}
  // The start-up base of the settings (ChargementBase, NomBase) opened as the served base; the
  // network server put in service (MettreEnService) when it is loaded and the supervisor's
  // password has 8 characters or more (a developer build's debug option waives that), else
  // stopped. A failure is journalled and the program goes on.
  virtual void ChargerBaseDemarrage();
  // The HTTP console over the embedded web files of "AdministrationServeur": configured (the
  // command line's "Port", else 8000, under the stored settings) and started when the settings
  // make it administrable; a start that fails is journalled and the program goes on. The web
  // files are checked (VerifierFichiersWeb).
  virtual void DemarrerConsoleAdministration();
  // A declaration with missing or altered files: its message journalled and said, then the
  // program stops unless the libraries' debug option is set.
  void VerifierFichiersWeb(TDeclarationFichiersInternet& ADeclaration);
  // The network server stopped, then the served base saved and closed (a failure journalled).
  virtual void FermerBaseCourante();
  // The users base closed and its store removed.
  virtual void FermerBases();
  // The network server stopped when active.
  void ArreterServeur();
  // The network server put in service at start. A port that cannot be listened on is tried
  // again on the loop, after 1 s, then twice as long each time (30 s at most), a bounded number
  // of times (QV_REPRISES_ACTIVATION, else 8); each failure is journalled and, in service mode,
  // given as the service's status. The tries spent, a service stops with exit code 1 (systemd
  // restarts it); in the foreground the program goes on without its network server.
  void MettreEnServiceAuDemarrage(IAdministrationGestionPublication& APublication);
  // The connected user unpublished; the server stopped, its interlocutors removed, the server
  // unpublished and freed with its module.
  void LibererModuleServeur();
  // Says, one line each, what the program reads and writes: its settings file, its data
  // folder, the base it serves, its ports and where its journal goes. On the standard output
  // outside service mode, on the standard error in service mode when it is a terminal, and in
  // the event journal.
  void AnnoncerDemarrage();
  // The line said when the program stops, after the start was announced.
  void AnnoncerArret();
  // What -install or -uninstall wrote or removed (the settings file, the unit) and the systemctl
  // command that follows; AUniteAvant: the unit existed before.
  void DireInstallation(bool AInstaller, bool AUniteAvant, const TRef<IPersistanceParametresApplicatif>& APersistance);

 private:
  TypeParametresConnexionServeur FParametresConnexion;
  std::unique_ptr<TModuleVLTServeurDonnees> FModuleServeur;
  std::unique_ptr<TVerificateurSynchroServeur> FVerificateurSynchro;
  // Attached to the server's black-lister and presence limiter: freed before the server.
  std::unique_ptr<TParametreSecuriteClientServeur> FParametresSecurite;
  // The journal of web data entry, written by name ("SaisieHttp"), on from start to stop.
  std::unique_ptr<TJournalHttpPeriodiqueSimple> FJournalSaisieHttp;
  // The console and the declaration of its files (which outlives it).
  std::unique_ptr<TDeclarationFichiersHttp> FDeclarationFichiersConsole;
  std::unique_ptr<TAdministrationHttpVeltracServeur> FConsole;
  // The messages' display before the application's, which journals them too.
  TAfficheurMessages FAfficheurPrecedent;
  bool FDemarrageAnnonce = false;
  // The failed tries to put the network server in service at start, and the next try's timer.
  Integer FEchecsActivation = 0;
  std::unique_ptr<TTimer> FTimerRepriseActivation;

  // One start or stop line: see AnnoncerDemarrage.
  void Annoncer(const String& ALigne) const;
};

// The server application's own information.
TApplicationServeur* GetApplicationServeur();

class TGestionBaseUtilisateurs;
class TMulticastEventsManager;

// The application information published (IInformationApplication, IInformationApplicationVT).
void PublierInformationApplication();
// The name of the server's instance slot ("VELTRAC Serveur 21").
String NomInstancesServeur();
// The users base "Vlt2011.profils" of the data folder, published, loaded (created when
// missing); "Problème fichier profils" when it cannot be had. Closed and unpublished by
// FermerBaseUtilisateursServeur.
// AFichier names another file of that base (empty: the data folder's).
TRef<TGestionBaseUtilisateurs> OuvrirBaseUtilisateursServeur(TMulticastEventsManager* AEvenements,
                                                             const String& AFichier = {});
String NomFichierBaseUtilisateursServeur();
void FermerBaseUtilisateursServeur();
// For the administration commands that work on a stopped base: the data folder's users base
// opened when it exists (never created); false, with nothing left open, when there is none or it
// cannot be read.
bool OuvrirBaseUtilisateursServeurExistante();
// The data module brings the current base's copies of the users base's users in step at each
// change of the users base (IServiceCopieUtilisateur.Synchroniser; a failure journalled).
void InstallerSynchronisationCopiesServeur(TModuleVLTServeurDonnees& AModule);
// The end of a client connection drops its stream transfers (the published transfer manager's)
// and its downloads of the served base's external files.
void InstallerFinConnexionServeur(TModuleVLTServeurDonnees& AModule);

}  // namespace qv
