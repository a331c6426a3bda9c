/*
 * Runs registered background services by kind and priority, and tells listeners about activation
 * changes and returned errors. TServicesApplication::Invoquer walks the lists and calls each
 * active service, whose own Invoquer cleans its store, runs ExecuterService and fires the error
 * event. The registry and the events manager are process-wide pointers that may be null, so code
 * here tests them before use. A service can change the registry while it runs, and the loops are
 * written to allow for that.
 */
#include "app/ServiceQuorvale.h"
#include "core/config/JournalEvenements.h"

#include <algorithm>
#include <memory>

namespace qv {

namespace {
std::unique_ptr<TMulticastEventsManager> GEvenementsServices;
TServicesApplication::TListes* GListes = nullptr;
}  // namespace

TMulticastEventsManager* EvenementsServices() { return GEvenementsServices.get(); }

void CreerEvenementsServices() {
  if (!GEvenementsServices) GEvenementsServices = std::make_unique<TMulticastEventsManager>();
}

void LibererEvenementsServices() { GEvenementsServices.reset(); }

// ---------------------------------------------------------------------------------------------
// TServiceQuorvale

TServiceQuorvale::TServiceQuorvale(const String& ANom, TStockageDonnees* AStockage)
    : TObjetInterfacable(false), FNom(ANom), FStockage(AStockage) {}

TServiceQuorvale::~TServiceQuorvale() {
  try {
    SetServiceActif(false);
  } catch (...) {
    // A destructor never raises.
    JournaliserExceptionIgnoree(u"TServiceQuorvale::~TServiceQuorvale");
  }
  // A store with another owner, or none, is left alone; CreerServiceSingleton makes the service
  // the owner only after construction.
  if (FStockage && FStockage->Proprietaire() == this) delete FStockage;
}

void TServiceQuorvale::SetServiceActif(bool AServiceActif) {
  // Setting the same value again fires nothing. The flag changes before the event, so handlers
  // read the new state.
  if (FServiceActif == AServiceActif) return;
  FServiceActif = AServiceActif;
  if (TMulticastEventsManager* E = EvenementsServices())
    E->Event<TActivationServiceEvent>().Declencher(TRef<IServiceQuorvale>(this));
}

void TServiceQuorvale::Invoquer(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FEnCours) return;
  FEnCours = true;
  if (FStockage) FStockage->Nettoyer();
  ExecuterService(AErreur);
  // FEnCours is still true here, so a handler that invokes this service again gets nil at once
  // instead of recursing.
  if (AErreur)
    if (TMulticastEventsManager* E = EvenementsServices())
      E->Event<TErreurServiceEvent>().Declencher(TRef<IServiceQuorvale>(this), AErreur);
  FEnCours = false;
  // Applies after a returned error too. The service stays registered and can be switched on again.
  if (FInvoquerUneSeuleFois) SetServiceActif(false);
}

// ---------------------------------------------------------------------------------------------
// Object and interface services

TListeObjets* TServiceObjets::Liste() {
  // The cast gives nullptr when the store holds another type of object; callers then answer false
  // or -1.
  return Stockage() ? dynamic_cast<TListeObjets*>(Stockage()->GetDonnees()) : nullptr;
}

bool TServiceObjets::Ajouter(TObjetInterfacable* AObjet) {
  TListeObjets* L = Liste();
  if (!L || L->IndexOf(AObjet) >= 0) return false;
  L->Add(AObjet);
  return true;
}

bool TServiceObjets::Enlever(TObjetInterfacable* AObjet) {
  TListeObjets* L = Liste();
  return L && L->Extract(AObjet) != nullptr;
}

Integer TServiceObjets::Chercher(TObjetInterfacable* AObjet) {
  TListeObjets* L = Liste();
  return L ? L->IndexOf(AObjet) : -1;
}

TServiceInterfaces::TServiceInterfaces(const String& ANom, TStockageDonnees* AStockage)
    : TServiceQuorvale(ANom, AStockage ? AStockage : new TStockageInterfaces(nullptr)) {
  if (!AStockage) Stockage()->SetProprietaire(this);
}

// Needs no null test on the store, since the constructor guarantees one.
TListeInterfaces* TServiceInterfaces::Liste() { return dynamic_cast<TListeInterfaces*>(Stockage()->GetDonnees()); }

bool TServiceInterfaces::Ajouter(const TRef<IInterface>& AInterface) {
  TListeInterfaces* L = Liste();
  if (!L || L->IndexOf(AInterface.get()) >= 0) return false;
  L->Add(AInterface);
  return true;
}

bool TServiceInterfaces::Enlever(const TRef<IInterface>& AInterface) {
  TListeInterfaces* L = Liste();
  return L && L->Remove(AInterface.get()) >= 0;
}

// ---------------------------------------------------------------------------------------------
// TServicesApplication

TServicesApplication::TListes& TServicesApplication::Listes() {
  if (!GListes) {
    GListes = new TListes();
    DemanderFinalisation(&TServicesApplication::Finaliser);
  }
  return *GListes;
}

void TServicesApplication::Finaliser() {
  // The global is cleared first, so code reached while the references are released finds no
  // registry rather than a half-destroyed one.
  TListes* Listes = GListes;
  GListes = nullptr;
  delete Listes;
}

bool TServicesApplication::Ajouter(const TRef<IServiceQuorvale>& AServiceQuorvale, TypeGenreService AGenreService,
                                   TypePriorite APriorite, bool AActiverService) {
  Listes();
  // Removing first keeps a service in a single list: one moved from S_Defaut/PS_1 to S_OnIdle/PS_3
  // leaves the former, and the result is false.
  const bool Nouveau = !Enlever(AServiceQuorvale);
  Listes()[AGenreService][APriorite].push_back(AServiceQuorvale);
  if (AActiverService) AServiceQuorvale->SetServiceActif(true);
  return Nouveau;
}

bool TServicesApplication::Enlever(const TRef<IServiceQuorvale>& AServiceQuorvale) {
  if (!GListes) return false;
  bool Trouve = false;
  for (auto& Genre : *GListes) {
    for (auto& Liste : Genre) {
      const auto It = std::find(Liste.begin(), Liste.end(), AServiceQuorvale);
      if (It != Liste.end()) {
        Liste.erase(It);
        Trouve = true;
        // Leaves only the priority loop; the search goes on with the next kind.
        break;
      }
    }
  }
  return Trouve;
}

void TServicesApplication::Invoquer(TypeGenreService AGenreService) {
  Listes();
  for (TypePriorite P : {PS_1, PS_2, PS_3}) {
    if (!GListes) return;
    // Services appended during the pass wait for the next call. The live size is tested too: with
    // three services, if the first removes the last, the loop ends after I = 1.
    const size_t Nombre = (*GListes)[AGenreService][P].size();
    for (size_t I = 0; I < Nombre && GListes && I < (*GListes)[AGenreService][P].size(); ++I) {
      // A copy, because an Ajouter made by the running service may reallocate the vector.
      const TRef<IServiceQuorvale> Service = (*GListes)[AGenreService][P][I];
      if (Service->GetServiceActif()) {
        TRef<IErreur> Erreur;
        Service->Invoquer(Erreur);
      }
    }
  }
}

void TServicesApplication::Arreter() {
  if (!GListes) return;
  for (auto& Genre : *GListes)
    for (auto& Liste : Genre) {
      // Iterates over a copy, since activation handlers may alter this list.
      const std::vector<TRef<IServiceQuorvale>> Copie = Liste;
      for (const auto& S : Copie) S->SetServiceActif(false);
    }
}

Integer TServicesApplication::Nombre(TypeGenreService AGenreService, TypePriorite APriorite) {
  return GListes ? static_cast<Integer>((*GListes)[AGenreService][APriorite].size()) : 0;
}

}  // namespace qv
