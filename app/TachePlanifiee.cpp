/*
 * Runs the scheduled tasks listed for the calling thread in turn and groups their errors into
 * AErreur. Tasks enter through Ajouter, directly or by the callbacks installed at start-up. The
 * store remembers each thread's list in a thread-local cache marked with the store's generation,
 * so repeated requests avoid the lock and the search.
 */
#include "app/TachePlanifiee.h"

#include <atomic>

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(STacheNonITachePlanifiee, u"Tâche n'implémentant pas ITachePlanifiee")
QV_RESOURCESTRING(SErreurServiceTachesPlanifiees, u"Erreur de TServiceTachesPlanifiees")

// ---------------------------------------------------------------------------------------------
// The task service

namespace {
// Incremented before use, so the first store gets 1 and the 0 of a fresh cache matches none. A
// cache left at 1 is likewise refused by store 2, even if that store sits at the same address.
std::atomic<uint64_t> GGenerationsStockage{0};
struct TCacheListeTaches {
  uint64_t Generation = 0;
  TDonneesStockage* Liste = nullptr;
};
thread_local TCacheListeTaches GCacheListeTaches;
}  // namespace

TStockageTachesPlanifieesParThread::TStockageTachesPlanifieesParThread(TServiceQuorvale* AProprietaire,
                                                                       bool AOwnsObjects)
    : TStockageObjetsParThread(AProprietaire, AOwnsObjects), FGeneration(++GGenerationsStockage) {}

TStockageTachesPlanifieesParThread::~TStockageTachesPlanifieesParThread() {
  // From here GetDonnees bypasses the cache, so a list about to be freed is not remembered again.
  FEnDestruction = true;
  // Only the destroying thread's cache can be reached. Those of other threads keep a dead pointer,
  // but its generation matches no later store.
  if (GCacheListeTaches.Generation == FGeneration) GCacheListeTaches = {};
  LibererTout();
}

TDonneesStockage* TStockageTachesPlanifieesParThread::GetDonnees() {
  if (FEnDestruction) return TStockageObjetsParThread::GetDonnees();
  if (GCacheListeTaches.Generation != FGeneration)
    GCacheListeTaches = {FGeneration, TStockageObjetsParThread::GetDonnees()};
  return GCacheListeTaches.Liste;
}

bool TServiceTachesPlanifiees::Ajouter(TObjetInterfacable* AObjet) {
  if (!Supports<ITachePlanifiee>(AObjet)) return false;
  return TServiceObjets::Ajouter(AObjet);
}

bool TServiceTachesPlanifiees::Enlever(TObjetInterfacable* AObjet) {
  if (!Supports<ITachePlanifiee>(AObjet)) return false;
  return TServiceObjets::Enlever(AObjet);
}

void TServiceTachesPlanifiees::ExecuterService(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TListeObjets* Taches = Liste();
  if (!Taches) return;
  // The starting count caps the run, so tasks that add others cannot prolong it. The live count
  // covers removals: if 2 of 5 tasks are removed, the loop stops at 3.
  const Integer Nombre = Taches->Count();
  for (Integer I = 0; I < Nombre && I < Taches->Count(); ++I) {
    TRef<IErreur> Erreur;
    if (const TRef<ITachePlanifiee> Tache = Supports<ITachePlanifiee>(Taches->Items(I)))
      Tache->Traiter(Erreur);
    else
      Erreur = Creer<TErreur>(true, Texte(STacheNonITachePlanifiee));
    // An error is grouped and the loop goes on, so one failing task does not hold back the next.
    if (Erreur) RegrouperErreurSousTitre(Erreur, AErreur, Texte(SErreurServiceTachesPlanifiees));
  }
}

TServiceQuorvale* TSingletonTachesPlanifiees::CreerService() {
  return CreerServiceSingleton<TServiceTachesPlanifiees>(
      u"TSingletonTachesPlanifiees", new TStockageTachesPlanifieesParThread(nullptr, false), TServicesApplication::S_Defaut, PS_2, true);
}

void InstallerInscriptionTachesParService() {
  DefinirInscriptionTachesParService({[](TObjetInterfacable* ATache) { return TSingletonTachesPlanifiees::Ajouter(ATache); },
                                      [](TObjetInterfacable* ATache) { return TSingletonTachesPlanifiees::Enlever(ATache); }});
}

// An empty value replaces both callbacks at once.
void RetirerInscriptionTachesParService() { DefinirInscriptionTachesParService({}); }

}  // namespace qv
