// Application services: background work run on the main thread between messages.
//
// A service has a name, an active flag and a run-only-once flag, and keeps its data in a store
// (StockageDonnees.h). TServicesApplication keeps the registered services in six lists, by kind
// (TServicesApplication::S_Defaut: called whenever the message loop finds no message waiting; TServicesApplication::S_OnIdle: called from
// the loop's idle event) and by priority (PS_1, PS_2, PS_3, called in that order). Each concrete
// service has a singleton class that creates it on first use and registers it.
//
// Two process-wide events, on the events manager EvenementsServices(), report the activation
// changes of a service and the errors that a service's work returns.
#pragma once

#include <array>
#include <vector>

#include "app/StockageDonnees.h"
#include "core/serial/Erreur.h"
#include "core/base/MulticastEvents.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct IServiceQuorvale : virtual IInterface {
  static constexpr TGUID IID = GUID("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
  virtual String GetNom() = 0;
  virtual bool GetServiceActif() = 0;
  virtual void SetServiceActif(bool AServiceActif) = 0;
  virtual bool GetInvoquerUneSeuleFois() = 0;
  virtual void SetInvoquerUneSeuleFois(bool AUneSeuleFois) = 0;
  virtual void Invoquer(TRef<IErreur>& AErreur) = 0;
};

struct IServiceObjets : virtual IServiceQuorvale {
  static constexpr TGUID IID = GUID("{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}");
  virtual bool Ajouter(TObjetInterfacable* AObjet) = 0;
  virtual bool Enlever(TObjetInterfacable* AObjet) = 0;
  virtual Integer Chercher(TObjetInterfacable* AObjet) = 0;
};

struct IServiceInterfaces : virtual IServiceQuorvale {
  static constexpr TGUID IID = GUID("{F8BCB4C7-9BA5-4079-A002-0A0301413796}");
  virtual bool Ajouter(const TRef<IInterface>& AInterface) = 0;
  virtual bool Enlever(const TRef<IInterface>& AInterface) = 0;
};

// Fired whenever a service's active flag changes.
using TActivationServiceEvent =
    TGestionnaireEvenement<void(const TRef<IServiceQuorvale>&), struct TActivationServiceEvent_>;
// Fired when a service's work returns an error.
using TErreurServiceEvent = TGestionnaireEvenement<void(const TRef<IServiceQuorvale>&, const TRef<IErreur>&),
                                                   struct TErreurServiceEvent_>;
// Fired, on the same manager, by the verifications of a base when they find errors.
using TErreurVerificationEvent = TGestionnaireEvenement<void(const TRef<IErreur>&), struct TErreurVerificationEvent_>;

// The process-wide events manager of the services: nullptr outside the module's life (created
// by the module start-up, freed by its end).
TMulticastEventsManager* EvenementsServices();
void CreerEvenementsServices();
void LibererEvenementsServices();

// Created without self-destruction: its singleton frees it.
class TServiceQuorvale : public TObjetInterfacable, public virtual IServiceQuorvale {
  QV_INTERFACES(TObjetInterfacable, IServiceQuorvale)
 public:
  // The service owns the store when it is the store's owner.
  TServiceQuorvale(const String& ANom, TStockageDonnees* AStockage);
  // Switches the service off (firing the event when it was active), frees an owned store.
  ~TServiceQuorvale() override;

  String GetNom() override { return FNom; }
  bool GetServiceActif() override { return FServiceActif; }
  void SetServiceActif(bool AServiceActif) override;
  bool GetInvoquerUneSeuleFois() override { return FInvoquerUneSeuleFois; }
  void SetInvoquerUneSeuleFois(bool AUneSeuleFois) override { FInvoquerUneSeuleFois = AUneSeuleFois; }
  // Runs the work unless it is already running (a re-entrant call answers nil). An exception of
  // the work leaves at once and leaves the service marked as running, so that it never runs
  // again.
  void Invoquer(TRef<IErreur>& AErreur) override;

  bool EnCours() const { return FEnCours; }
  TStockageDonnees* Stockage() const { return FStockage; }

 protected:
  virtual void ExecuterService(TRef<IErreur>& AErreur) = 0;

 private:
  String FNom;
  bool FInvoquerUneSeuleFois = false;
  bool FEnCours = false;
  bool FServiceActif = false;
  TStockageDonnees* FStockage;
};

// Its store's object is, for the calling thread, an object list.
class TServiceObjets : public TServiceQuorvale, public virtual IServiceObjets {
  QV_INTERFACES(TServiceQuorvale, IServiceObjets)
 public:
  using TServiceQuorvale::TServiceQuorvale;
  // Adds to the calling thread's list when not there; true when added.
  bool Ajouter(TObjetInterfacable* AObjet) override;
  // Takes the first occurrence out (without freeing it); true when found.
  bool Enlever(TObjetInterfacable* AObjet) override;
  Integer Chercher(TObjetInterfacable* AObjet) override;

 protected:
  TListeObjets* Liste();
};

// Its store's object is an interface list; without a store it makes its own, for all threads.
class TServiceInterfaces : public TServiceQuorvale, public virtual IServiceInterfaces {
  QV_INTERFACES(TServiceQuorvale, IServiceInterfaces)
 public:
  TServiceInterfaces(const String& ANom, TStockageDonnees* AStockage);
  bool Ajouter(const TRef<IInterface>& AInterface) override;
  bool Enlever(const TRef<IInterface>& AInterface) override;

 protected:
  TListeInterfaces* Liste();
};

enum TypePriorite : Byte { PS_1, PS_2, PS_3 };

// The registry of the services.
class TServicesApplication : public TClasseFinalisable {
 public:
  // The kind of a service: run by Invoquer(S_Defaut) or at each idle time (S_OnIdle).
  enum TypeGenreService : Byte { S_Defaut, S_OnIdle };

  // Moves the service to the list of its kind and priority (taking it out of any other list),
  // switches it on when asked; true when it was not registered before.
  static bool Ajouter(const TRef<IServiceQuorvale>& AServiceQuorvale, TypeGenreService AGenreService,
                      TypePriorite APriorite, bool AActiverService);
  // True when the service was in a list.
  static bool Enlever(const TRef<IServiceQuorvale>& AServiceQuorvale);
  // Each active service of the kind, priority by priority, in list order.
  static void Invoquer(TypeGenreService AGenreService);
  // Switches every service off; they stay registered.
  static void Arreter();
  // Frees the lists (at program end); a later call creates them again.
  static void Finaliser();
  static Integer Nombre(TypeGenreService AGenreService, TypePriorite APriorite);

  using TListes = std::array<std::array<std::vector<TRef<IServiceQuorvale>>, 3>, 2>;

 private:
  static TListes& Listes();
};

// The access to one concrete service, created on first use. D gives
//   static TServiceQuorvale* CreerService();
// which creates the store and the service and registers the service (CreerServiceSingleton).
template <class D>
class TSingletonService : public TClasseFinalisable {
 public:
  // Creates the service when asked and it does not exist; nil when it does not exist.
  static TRef<IServiceQuorvale> GetService(bool ACreer) {
    if (ACreer && !FService) {
      FService = D::CreerService();
      TClasseFinalisable::DemanderFinalisation(&TSingletonService::Finaliser);
    }
    return TRef<IServiceQuorvale>(FService);
  }
  static String GetNom() { return GetService(true)->GetNom(); }
  static bool GetServiceActif() {
    const TRef<IServiceQuorvale> S = GetService(false);
    return S && S->GetServiceActif();
  }
  static void SetServiceActif(bool AServiceActif) {
    if (const TRef<IServiceQuorvale> S = GetService(AServiceActif)) S->SetServiceActif(AServiceActif);
  }
  static bool GetInvoquerUneSeuleFois() {
    const TRef<IServiceQuorvale> S = GetService(false);
    return S && S->GetInvoquerUneSeuleFois();
  }
  static void SetInvoquerUneSeuleFois(bool AUneSeuleFois) {
    if (const TRef<IServiceQuorvale> S = GetService(AUneSeuleFois)) S->SetInvoquerUneSeuleFois(AUneSeuleFois);
  }
  static TRef<IErreur> Invoquer() {
    TRef<IErreur> Erreur;
    GetService(true)->Invoquer(Erreur);
    return Erreur;
  }
  // Takes the service out of the registry, then frees it.
  static void Finaliser() {
    TServiceQuorvale* Service = FService;
    if (!Service) return;
    FService = nullptr;
    TServicesApplication::Enlever(TRef<IServiceQuorvale>(Service));
    Service->Liberer();
  }

 protected:
  static inline TServiceQuorvale* FService = nullptr;
};

template <class D>
class TSingletonServiceObjets : public TSingletonService<D> {
 public:
  static bool Ajouter(TObjetInterfacable* AObjet) {
    return Supports<IServiceObjets>(TSingletonService<D>::GetService(true))->Ajouter(AObjet);
  }
  static bool Enlever(TObjetInterfacable* AObjet) {
    const TRef<IServiceObjets> S = Supports<IServiceObjets>(TSingletonService<D>::GetService(false));
    return S && S->Enlever(AObjet);
  }
  static Integer Chercher(TObjetInterfacable* AObjet) {
    const TRef<IServiceObjets> S = Supports<IServiceObjets>(TSingletonService<D>::GetService(false));
    return S ? S->Chercher(AObjet) : -1;
  }
};

template <class D>
class TSingletonServiceInterfaces : public TSingletonService<D> {
 public:
  static bool Ajouter(const TRef<IInterface>& AInterface) {
    return Supports<IServiceInterfaces>(TSingletonService<D>::GetService(true))->Ajouter(AInterface);
  }
  static bool Enlever(const TRef<IInterface>& AInterface) {
    const TRef<IServiceInterfaces> S = Supports<IServiceInterfaces>(TSingletonService<D>::GetService(false));
    return S && S->Enlever(AInterface);
  }
};

// What each concrete singleton's creation does: the store with no owner, the service named
// ANom over it, the service made the store's owner, the service registered.
template <class TService>
TServiceQuorvale* CreerServiceSingleton(const String& ANom, TStockageDonnees* AStockage, TServicesApplication::TypeGenreService AGenre,
                                        TypePriorite APriorite, bool AActif) {
  TService* Service = Construire<TService>(ANom, AStockage);
  AStockage->SetProprietaire(Service);
  TServicesApplication::Ajouter(TRef<IServiceQuorvale>(Service), AGenre, APriorite, AActif);
  return Service;
}

}  // namespace qv
