/*
 * Keeps one data object per thread and decides what becomes of it when the thread ends or the
 * store is destroyed. GetDonnees finds the calling thread's pair by its token, or creates it.
 * Nettoyer takes out the pairs of ended threads and passes their objects to a virtual release
 * step, which for owning object lists first moves the contents to the calling thread. The mutex
 * guards the pairs, not what the objects contain.
 */
#include "app/StockageDonnees.h"

#include <algorithm>

namespace qv {

// ---------------------------------------------------------------------------------------------
// Lists

TListeObjets::~TListeObjets() {
  if (!OwnsObjects) return;
  // The items are swapped out before any is released, so an object whose release looks at this
  // list finds it empty, not half freed.
  std::vector<TObjetInterfacable*> Objets;
  Objets.swap(FItems);
  for (TObjetInterfacable* O : Objets)
    if (O) O->Liberer();
}

Integer TListeObjets::IndexOf(const TObjetInterfacable* AObjet) const {
  const auto It = std::find(FItems.begin(), FItems.end(), AObjet);
  return It == FItems.end() ? -1 : static_cast<Integer>(It - FItems.begin());
}

TObjetInterfacable* TListeObjets::Extract(const TObjetInterfacable* AObjet) {
  const auto It = std::find(FItems.begin(), FItems.end(), AObjet);
  if (It == FItems.end()) return nullptr;
  TObjetInterfacable* O = *It;
  FItems.erase(It);
  return O;
}

Integer TListeInterfaces::IndexOf(IInterface* AInterface) const {
  for (size_t I = 0; I < FItems.size(); ++I)
    if (FItems[I].get() == AInterface) return static_cast<Integer>(I);
  return -1;
}

Integer TListeInterfaces::Remove(IInterface* AInterface) {
  const Integer Index = IndexOf(AInterface);
  if (Index >= 0) FItems.erase(FItems.begin() + Index);
  return Index;
}

// ---------------------------------------------------------------------------------------------
// Threads

namespace {
struct TJetonThread {
  // The character is never read. Identities hold weak references, which expire when the thread's
  // exit destroys this sole lasting strong one.
  std::shared_ptr<const char> Vie = std::make_shared<const char>('\0');
};
thread_local TJetonThread GJetonThread;
}  // namespace

TIdentiteThread TIdentiteThread::Courant() {
  TIdentiteThread R;
  R.FVie = GJetonThread.Vie;
  return R;
}

bool TIdentiteThread::EstCourant() const {
  const std::shared_ptr<const char>& Courant = GJetonThread.Vie;
  // Two pointers of which neither is ordered before the other share one control block, hence one
  // thread. The expiry test comes first, so an ended or empty identity matches no thread.
  return !FVie.expired() && !FVie.owner_before(Courant) && !Courant.owner_before(FVie);
}

// ---------------------------------------------------------------------------------------------
// Per-thread stores

TStockageParThread::~TStockageParThread() { LibererTout(); }

TDonneesStockage* TStockageParThread::GetDonnees() {
  std::lock_guard Verrou(FVerrou);
  for (const TObjetDeThread& P : FObjetsParThread)
    if (P.EstThreadCourant()) return P.Objet;
  TDonneesStockage* Objet = CreerDonnees();
  FObjetsParThread.emplace_back(TIdentiteThread::Courant(), Objet);
  return Objet;
}

void TStockageParThread::Nettoyer() {
  std::vector<TDonneesStockage*> Termines;
  {
    std::lock_guard Verrou(FVerrou);
    for (const TObjetDeThread& P : FObjetsParThread)
      if (P.EstThreadTermine()) Termines.push_back(P.Objet);
    std::erase_if(FObjetsParThread, [](const TObjetDeThread& P) { return P.EstThreadTermine(); });
  }
  // Called once the lock is dropped: the override for owning lists calls GetDonnees, which locks
  // the same non-recursive mutex and would block here.
  if (!Termines.empty()) LibererDonneesThreadsTermines(Termines);
}

Integer TStockageParThread::NombreThreads() {
  std::lock_guard Verrou(FVerrou);
  return static_cast<Integer>(FObjetsParThread.size());
}

void TStockageParThread::LibererDonnees(TDonneesStockage* AObjet, bool, bool) { delete AObjet; }

void TStockageParThread::LibererDonneesThreadsTermines(std::vector<TDonneesStockage*>& AListe) {
  for (TDonneesStockage* O : AListe) LibererDonnees(O, false, true);
  AListe.clear();
}

void TStockageParThread::LibererTout() {
  std::lock_guard Verrou(FVerrou);
  std::vector<TObjetDeThread> Paires;
  Paires.swap(FObjetsParThread);
  // The flags let an override treat a list whose thread is still running elsewhere differently
  // from one nobody uses any more.
  for (const TObjetDeThread& P : Paires) LibererDonnees(P.Objet, P.EstThreadCourant(), P.EstThreadTermine());
}

void TStockageObjetsParThread::LibererDonnees(TDonneesStockage* AObjet, bool AThreadCourant, bool AThreadTermine) {
  auto* Liste = dynamic_cast<TListeObjets*>(AObjet);
  if (Liste && !AThreadCourant && !AThreadTermine) Liste->OwnsObjects = false;
  delete AObjet;
}

void TStockageObjetsParThread::LibererDonneesThreadsTermines(std::vector<TDonneesStockage*>& AListe) {
  if (FOwnsObjects && !AListe.empty()) {
    auto* Propre = dynamic_cast<TListeObjets*>(GetDonnees());
    for (TDonneesStockage* D : AListe) {
      auto* Liste = dynamic_cast<TListeObjets*>(D);
      if (!Liste) continue;
      for (Integer I = 0; I < Liste->Count(); ++I) {
        TObjetInterfacable* O = Liste->Items(I);
        // An object listed by two ended threads is added once only; a second entry would make the
        // owning list free it twice.
        if (Propre && Propre->IndexOf(O) < 0) Propre->Add(O);
      }
      // The objects now belong to the calling thread's list, so the base call below deletes just
      // the emptied-of-ownership list.
      Liste->OwnsObjects = false;
    }
  }
  TStockageParThread::LibererDonneesThreadsTermines(AListe);
}

}  // namespace qv
