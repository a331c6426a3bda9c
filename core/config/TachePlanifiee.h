// Scheduled tasks: work run at a start date and then every period, or once; and the task that
// saves a list of items.
//
// A task is driven in one of two ways, chosen at its creation:
//  - timer mode: it owns a timer of the main thread, armed for its next due time (5 % late, at
//    most one minute late, so that the due time has surely passed when the task looks);
//  - service mode: it is in the task list of the thread that created it, and the task service
//    (an idle-time application service, app/TachePlanifiee.h) asks it at each idle pass whether
//    it is due.
// A task that is found due runs once and gets as next due time the first multiple of its period
// after now: runs missed while the program was stopped or busy are not caught up. A zero period
// runs the task once.
//
// Dates are TDateTime values read from Now(); periods are TypeDuree values. The tasks live in
// core so that the store's compaction task can build on the backup task.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/objets/Duree.h"
#include "core/serial/Erreur.h"
#include "core/base/Format.h"
#include "core/base/MulticastEvents.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/Timer.h"

namespace qv {

// Service-mode tasks are listed by the idle-time task service of the application layer, which
// installs these two operations at the program's start-up, before any task can exist
// (InstallerInscriptionTachesParService, app/TachePlanifiee.h);
// without them a service-mode task is listed nowhere and never runs.
struct TInscriptionTachesParService {
  bool (*Ajouter)(TObjetInterfacable* ATache) = nullptr;
  bool (*Enlever)(TObjetInterfacable* ATache) = nullptr;
};
void DefinirInscriptionTachesParService(const TInscriptionTachesParService& AInscription);

struct ITachePlanifiee : virtual IInterface {
  static constexpr TGUID IID = GUID("{F1DF3CB4-DF40-464E-8101-F9A0A39EEBBA}");
  virtual void Traiter(TRef<IErreur>& AErreur) = 0;
  virtual TDateTime GetDateDebut() = 0;
  virtual void SetDateDebut(TDateTime ADate) = 0;
  virtual bool GetActive() = 0;
  virtual void SetActive(bool AValeur) = 0;
  virtual bool GetLancementImmediat() = 0;
  virtual void SetLancementImmediat(bool AValeur) = 0;
  virtual bool GetExecutionUnique() = 0;
  virtual void SetExecutionUnique(bool AValeur) = 0;
  virtual TypeDuree GetPeriode() = 0;
  virtual void SetPeriode(TypeDuree APeriode) = 0;
  virtual void Executer(TRef<IErreur>& AErreur) = 0;
};

// Raised by a timer-mode task whose run returned an error.
using TErreurTachePlanifiee = TGestionnaireEvenement<void(const TRef<ITachePlanifiee>&, const TRef<IErreur>&),
                                                     struct TErreurTachePlanifiee_>;

class TCustomTachePlanifiee : public TObjetInterfacable, public virtual ITachePlanifiee {
  QV_INTERFACES(TObjetInterfacable, ITachePlanifiee)
 public:
  // Without an events manager the task makes its own. In service mode the task joins the task
  // list of the calling thread (through the installed listing); in timer mode it creates its
  // timer, disabled.
  TCustomTachePlanifiee(bool ALiberationAutomatique, TMulticastEventsManager* AGestionnaireEvenements,
                        bool AGereParService);
  ~TCustomTachePlanifiee() override;

  // Runs the task when it is active and due (see the top of the file).
  void Traiter(TRef<IErreur>& AErreur) override;
  TDateTime GetDateDebut() override { return FDateDebut; }
  // Sets the start and the next due time; does not re-arm the timer.
  void SetDateDebut(TDateTime ADate) override;
  bool GetActive() override { return FActive; }
  // True arms the timer (Programmer); false disables it.
  void SetActive(bool AValeur) override;
  bool GetLancementImmediat() override { return FLancementImmediat; }
  // True: active, run once, starting now.
  void SetLancementImmediat(bool AValeur) override;
  bool GetExecutionUnique() override { return FExecutionUnique; }
  // True: a zero period, then active.
  void SetExecutionUnique(bool AValeur) override;
  TypeDuree GetPeriode() override { return FPeriode; }
  // Does not re-arm the timer.
  void SetPeriode(TypeDuree APeriode) override { FPeriode = APeriode; }
  void Executer(TRef<IErreur>& AErreur) override = 0;

  // The multicast event of TErreurTachePlanifiee on the task's events manager.
  TMulticastEvent<TErreurTachePlanifiee>& GetEvenementErreurTachePlanifiee();
  TDateTime DateProchaineExecution() const { return FDateProchaineExecution; }
  bool GereParService() const { return FGereParService; }
  // The task's timer (timer mode only, else nullptr).
  TTimer* Timer() const { return FTimer.get(); }

 protected:
  // An exception of the task's work (the program goes on).
  virtual void SurException(const Exception& E);
  // Arms the timer for the next due time (timer mode, active, with a start date).
  void Programmer();
  // The timer's event: Traiter, Programmer, then the error event when Traiter gave an error.
  void SurTimer();

 private:
  TMulticastEventsManager* FGestionnaireEvenements;
  std::unique_ptr<TMulticastEventsManager> FGestionnairePropre;
  TDateTime FDateDebut = 0;
  TDateTime FDateProchaineExecution = 0;
  bool FActive = false;
  bool FLancementImmediat = false;
  bool FExecutionUnique = false;
  TypeDuree FPeriode{};
  std::unique_ptr<TTimer> FTimer;
  bool FGereParService;
};

// An item that a backup task saves.
struct ISauvegardable : virtual IInterface {
  static constexpr TGUID IID = GUID("{4387CE47-7CEF-4FB0-A376-91D92DF5A671}");
  // Told the message of an exception that its own save raised.
  virtual void SignalerEchec(const String& AMessage) = 0;
  virtual void Sauvegarder(TRef<IErreur>& AErreur) = 0;
};

struct ITachePlanifieeSauvegarde : virtual ITachePlanifiee {
  static constexpr TGUID IID = GUID("{8A85139F-A79C-44A6-822C-35EC495268D9}");
  virtual bool ASauvegarder() = 0;
};

// The task that saves its items in turn. When it may not save yet (PeutSauvegarder), a
// timer-mode task retries every 10,000 ms; a service-mode task waits for its next period.
class TTacheSauvegarde : public TCustomTachePlanifiee, public virtual ITachePlanifieeSauvegarde {
  QV_INTERFACES(TCustomTachePlanifiee, ITachePlanifieeSauvegarde)
 public:
  static constexpr Cardinal CIntervalleReessai = 10000;

  TTacheSauvegarde(bool ALiberationAutomatique, TMulticastEventsManager* AGestionnaireEvenements,
                   bool AGereParService);

  // False when the item is already listed.
  bool AjouterSauvegardable(const TRef<ISauvegardable>& AItem);
  bool EnleverSauvegardable(const TRef<ISauvegardable>& AItem);
  Integer NombreSauvegardes() const { return FNombreSauvegardes; }
  void SetNombreSauvegardes(Integer AValeur) { FNombreSauvegardes = AValeur; }
  void ArreterReessai();
  // False also stops the retries.
  void SetActive(bool AValeur) override;
  // Runs a backup pass; never gives an error (the pass hands its errors to
  // TraiterErreurSauvegarde).
  void Executer(TRef<IErreur>& AErreur) override;
  bool ASauvegarder() override { return !FSauvegardables.empty(); }
  // Service mode: Traiter now; timer mode: a pass now when a retry is waiting.
  virtual void ForcerSauvegarde();
  // The message of the error, then, when it has children, an empty line, "Détail :" and each
  // child's message on its own line.
  static void ConstruireMessageErreur(const TRef<IErreur>& AErreur, String& AMessage);
  TTimer* TimerReessai() const { return FTimerReessai.get(); }

 protected:
  // The pass: the retry when PeutSauvegarder is false, else each item in turn; an exception of
  // an item is told to it and stops the pass.
  void Sauvegarder();
  virtual void TraiterErreurSauvegarde(const TRef<IErreur>& AErreur);
  virtual bool PeutSauvegarder() { return true; }

 private:
  std::vector<TRef<ISauvegardable>> FSauvegardables;
  Integer FNombreSauvegardes = 0;
  std::unique_ptr<TTimer> FTimerReessai;
};

// Adds AElement (ignored when nil) under AGroupe, first made a new TErreur titled ATitre when
// nil.
void RegrouperErreurSousTitre(const TRef<IErreur>& AElement, TRef<IErreur>& AGroupe, const String& ATitre);
void RegrouperErreurSousTitre(const TRef<IErreur>& AElement, TRef<IResultat>& AGroupe, const String& ATitre);
void RegrouperErreurSousTitre(const TRef<IInterface>& AElement, TRef<IErreur>& AGroupe, const String& ATitre);
void RegrouperErreurSousTitre(const TRef<IResultat>& AElement, TRef<IResultat>& AGroupe, const String& ATitre);
// The same, the title of a new group being Format(ATitre, AArguments) (formatted only then).
void RegrouperErreurSousTitreFmt(const TRef<IErreur>& AElement, TRef<IErreur>& AGroupe, const String& ATitre,
                                 std::initializer_list<TVarRec> AArguments);
void RegrouperErreurSousTitreFmt(const TRef<IErreur>& AElement, TRef<IResultat>& AGroupe, const String& ATitre,
                                 std::initializer_list<TVarRec> AArguments);
void RegrouperErreurSousTitreFmt(const TRef<IInterface>& AElement, TRef<IErreur>& AGroupe, const String& ATitre,
                                 std::initializer_list<TVarRec> AArguments);
void RegrouperErreurSousTitreFmt(const TRef<IResultat>& AElement, TRef<IResultat>& AGroupe, const String& ATitre,
                                 std::initializer_list<TVarRec> AArguments);

}  // namespace qv
