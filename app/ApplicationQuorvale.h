// The application object and its run sequence.
//
// One application object runs the program. Its class chain, from the root: TApplicationQuorvale
// (the run sequence, the message loop with the idle-time services, the service identity, the
// per-user folders), TApplicationDBQuorvale (listens to the application services' events),
// TApplicationCommuneQuorvale (checks, the limit on instances, the service switches of the
// command line, the interlocutors by client kind, the commit mode), then the product's layers
// and the server's (ApplicationServeur.h). Every layer calls the inherited Initialiser and
// Demarrer first and the inherited Finaliser last.
//
// Executer: the command-line actions (one performed ends the run), then Initialiser and
// Demarrer, the message loop, and Finaliser, which runs whenever Initialiser was entered.
//
// The loop runs on the main thread (ApplicationPlateforme.h). SIGINT and SIGTERM ask it to end
// (in service mode through the service's stop request), so the program stops in order;
// SIGHUP, the end of the terminal's session, is ignored while the application runs.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

#include "core/base/ApplicationPlateforme.h"
#include "app/ServiceQuorvale.h"
#include "core/base/Asio.h"
#include "core/base/Classe.h"
#include "core/serial/Erreur.h"
#include "core/base/Exception.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/base/MulticastEvents.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/I_ModeCommit.h"
#include "core/systeme/VerrousInstances.h"

namespace qv {


// The sender of a notification.
using TNotifyEvent = TGestionnaireEvenement<void(TObjetInterfacable* ASender), struct TNotifyEvent_>;

class TApplicationQuorvale : public TObjetInterfacable {
  QV_CLASSE(TApplicationQuorvale)
 public:
  // Not self-destroying: the program's end frees it.
  TApplicationQuorvale();
  ~TApplicationQuorvale() override;

  TMulticastEventsManager& Evenements() { return *FEvenements; }
  // The program file's name without folder and extension.
  const String& NomApplication() const { return FNomApplication; }
  // An extra idle handler (the main window's).
  std::function<void()> GestionnaireInactivite;
  // Fired once, after the first message the loop handled.
  TMulticastEvent<TNotifyEvent>& SurPremierPassage() { return FSurPremierPassage; }

  // The service identity, kept by the process-wide TServiceNTQuorvale.
  String IdentifiantService() const;
  void SetIdentifiantService(const String& A);
  String TitreService() const;
  void SetTitreService(const String& A);
  String DescriptionService() const;
  void SetDescriptionService(const String& A);
  String ParametresService() const;
  void SetParametresService(const String& A);
  String GroupeService() const;
  void SetGroupeService(const String& A);
  bool EstEnModeService() const;

  virtual void DefinirIdentiteService() {}
  virtual void AfficherErreur(const String& ATitre, const String& AMessage);
  virtual void AfficherCompteRendu(const String& ATitre, const String& AMessage);
  // Non-zero when an action was performed (the program then stops).
  virtual Integer TraiterLigneDeCommande() { return 0; }
  // Creates a form owned by the platform application object.
  template <class T>
  void CreerFiche(T*& AReference) {
    AReference = Application().CreerComposant<T>();
  }
  void Executer();
  virtual void Initialiser();
  virtual void Demarrer() {}
  virtual void Finaliser();
  virtual void BoucleMessages();
  virtual void InstallerServiceNT();
  virtual void DesinstallerServiceNT();

  Integer CompteurInitialisation() const { return FCompteurInitialiser; }
  // Initialiser and Finaliser nest: only the outermost pair acts. A layer tests this after the
  // inherited Initialiser and before the inherited Finaliser.
  bool EstNiveauExterne() const { return FCompteurInitialiser == 1; }

 protected:
  // The platform's idle event: the handler installed before, GestionnaireInactivite, then the
  // TServicesApplication::S_OnIdle services.
  void SurInactivite(bool& ADone);
  void SurSignal(const std::error_code& AErreur, int ASignal);
  void AttendreSignal();

 private:
  std::unique_ptr<TMulticastEventsManager> FEvenements;
  String FNomApplication;
  Integer FCompteurInitialiser = 0;
  std::function<void(bool&)> FInactivitePrecedente;
  TMulticastEvent<TNotifyEvent> FSurPremierPassage;
  bool FPremierPassageFait = false;
  std::unique_ptr<asio::signal_set> FSignaux;
  bool FSighupDetourne = false;
  void (*FSighupPrecedent)(int) = nullptr;
};

class TApplicationDBQuorvale : public TApplicationQuorvale {
  QV_CLASSE(TApplicationDBQuorvale)
 public:
  // Listens to TErreurVerificationEvent and TActivationServiceEvent of EvenementsServices().
  TApplicationDBQuorvale();
  ~TApplicationDBQuorvale() override;

  virtual void SurErreurVerification(const TRef<IErreur>& AErreur) { (void)AErreur; }
  virtual void SurActivationService(const TRef<IServiceQuorvale>& AServiceQuorvale) { (void)AServiceQuorvale; }

 private:
  TMulticastEventsManager* FEvenementsAbonnes = nullptr;
};

// The application's commit mode: commands are always produced.
class TModeCommitApplication : public TObjetInterfacable, public virtual IModeCommit {
  QV_INTERFACES(TObjetInterfacable, IModeCommit)
 public:
  explicit TModeCommitApplication(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  bool CommandesInhibees() override { return false; }
};

class TApplicationCommuneQuorvale : public TApplicationDBQuorvale {
  QV_CLASSE(TApplicationCommuneQuorvale)
 public:
  void AfficherErreur(const String& ATitre, const String& AMessage) override;
  void AfficherCompteRendu(const String& ATitre, const String& AMessage) override;
  // The service switches (InstallerServiceNT, DesinstallerServiceNT,
  // DesinstallerServicesNTQuorvale with their values).
  Integer TraiterLigneDeCommande() override;
  void InstallerServiceNT() override;
  void DesinstallerServiceNT() override;
  void Initialiser() override;
  void Demarrer() override;
  void Finaliser() override;
  void SurErreurVerification(const TRef<IErreur>& AErreur) override;

  virtual void VerifierVersionWindows();
  virtual void VerifierMSXML();
  virtual void SuspendreNotifications(bool ASuspendre) { (void)ASuspendre; }

  // Takes one of ANombre instance slots of this machine, or raises: the single-instance message
  // when AAvecMessage, an empty message otherwise.
  void LimiterInstances(bool AAvecMessage, const String& ANom, Integer ANombre, const String& AClasseFenetre);
  void LancerDesinstallationServicesQuorvale(const String& ACritere);

  void InstallerEtInformer(const String& ANomApplication);
  void DesinstallerEtInformer(const String& ANomApplication);
  void DesinstallerServicesEtInformer(const String& ACritere);
};

// The process-wide application: raises "Quorvale : Application non initialisée" when none is
// registered; the first registration wins.
TApplicationQuorvale* GetApplicationCourante();
void EnregistrerApplicationCourante(TApplicationQuorvale* AApplication);
// Forgets the registered application (the program's end).
void OublierApplicationCourante();
// Raises EInvalidCast when the application is not of that class.
TApplicationCommuneQuorvale* GetApplicationCommune();

// The data and temporary folders of the user, with a final delimiter:
// <data>/Quorvale/<program>-<major>-<application class>/ where <data> is the user's
// application-data folder ($XDG_DATA_HOME, else ~/.local/share; the program's folder when there
// is none), and the same under the temporary folder ($TMPDIR, else /tmp).
String GetRepertoireDonnees();
String GetRepertoireTemporaire();
bool EstEnModeService();
bool ServiceNTEstInstalle();
Cardinal EtatServiceNT();

// Texts of a result and its sub-results.
void ConcatenerMessagesResultat(const TRef<IResultat>& AResultat, bool AAvecTitres, const String& ASeparateur,
                                String& AMessage);
void ConcatenerSousResultats(const TRef<IResultat>& AResultat, bool AAvecTitres, const String& ASeparateur,
                             String& AMessage);
String ConstruireDetailResultat(const TRef<IResultat>& AResultat);
void AfficherResultat(const TRef<IResultat>& AResultat, const String& ATitre, bool AIgnorerAnnulation);


}  // namespace qv
